#include "simulator/multigrid/ConjugateResiduals.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace pelsor {

namespace {

/// The Euclidean norm, taken of the values scaled by a power of two that brings the largest near 1. So it neither
/// overflows nor underflows, and values scaled by a power of two have their norm scaled by exactly that: a solve of a
/// system in other units takes the same steps.
double ScaleFreeNorm(std::span<const double> values)
{
    double largest = 0;
    for (const double value : values) {
        if (std::abs(value) > largest)
            largest = std::abs(value);
        else if (std::isnan(value))
            return value;
    }
    if (largest == 0 || std::isinf(largest))
        return largest;
    // Two factors, since the one of the smallest subnormal numbers is beyond the range.
    const int exponent = std::ilogb(largest);
    const double first = std::ldexp(1.0, -exponent / 2), second = std::ldexp(1.0, -exponent - -exponent / 2);
    const double sumOfSquares =
        std::transform_reduce(values.begin(), values.end(), 0.0, std::plus{}, [&](double value) {
            const double scaled = value * first * second;
            return scaled * scaled;
        });
    return std::ldexp(std::sqrt(sumOfSquares), exponent);
}

} // namespace

void ConjugateResiduals::Restart(std::size_t size)
{
    if (size != m_size) {
        m_z.clear();
        m_q.clear();
        m_size = size;
    }
    m_added = 0;
}

double ConjugateResiduals::Add(std::span<double> z, std::span<double> q)
{
    // Once the room is used, the newest direction takes the place of the oldest.
    const std::size_t slot = m_added % m_capacity;
    const std::size_t kept = std::min(m_added, m_capacity);
    // Modified Gram-Schmidt: each projection is taken from what the ones before it left.
    for (std::size_t k = 0; k < kept; ++k) {
        if (k == slot && m_added >= m_capacity)
            continue;
        const std::vector<double>& keptZ = m_z[k];
        const std::vector<double>& keptQ = m_q[k];
        const double projection = std::transform_reduce(q.begin(), q.end(), keptQ.begin(), 0.0);
        for (std::size_t i = 0; i < m_size; ++i) {
            q[i] -= projection * keptQ[i];
            z[i] -= projection * keptZ[i];
        }
    }
    const double norm = ScaleFreeNorm(q);
    if (!(norm > 0) || !std::isfinite(norm))
        return norm;
    for (std::size_t i = 0; i < m_size; ++i) {
        z[i] /= norm;
        q[i] /= norm;
    }
    if (slot == m_z.size()) {
        m_z.emplace_back(m_size);
        m_q.emplace_back(m_size);
    }
    std::ranges::copy(z, m_z[slot].begin());
    std::ranges::copy(q, m_q[slot].begin());
    ++m_added;
    return norm;
}

} // namespace pelsor
