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
        m_room = initialRoom;
    }
    m_count = 0;
}

void ConjugateResiduals::MakeRoom(double residualNorm, bool isNearRounding)
{
    if (m_count == 0)
        m_roundNorm = residualNorm;
    if (m_count < m_room)
        return;
    if (m_room < largestRoom && !isNearRounding && !(residualNorm < slowRound * m_roundNorm)) {
        m_room = std::min(2 * m_room, largestRoom);
    } else {
        m_count = 0;
        m_roundNorm = residualNorm;
    }
}

double ConjugateResiduals::Add(std::span<double> z, std::span<double> q, double residualNorm, bool isNearRounding)
{
    MakeRoom(residualNorm, isNearRounding);
    // Classical Gram-Schmidt takes every projection from q as it is, in two passes over the directions; where that
    // cancels most of q, its rounding shows, and a second time sets it right.
    double norm = ScaleFreeNorm(q);
    for (int pass = 0; pass < 2 && m_count > 0 && norm > 0 && std::isfinite(norm); ++pass) {
        Project(z, q);
        const double before = norm;
        norm = ScaleFreeNorm(q);
        if (!(norm < reorthogonalisedShare * before))
            break;
    }
    if (!(norm > 0) || !std::isfinite(norm))
        return norm;
    for (std::size_t i = 0; i < m_size; ++i) {
        z[i] /= norm;
        q[i] /= norm;
    }
    if (m_count == m_z.size()) {
        m_z.emplace_back(m_size);
        m_q.emplace_back(m_size);
    }
    std::ranges::copy(z, m_z[m_count].begin());
    std::ranges::copy(q, m_q[m_count].begin());
    ++m_count;
    return norm;
}

void ConjugateResiduals::Project(std::span<double> z, std::span<double> q)
{
    // In blocks of rows, so that the block of q stays in the cache while each direction passes.
    m_projections.assign(m_count, 0.0);
    for (std::size_t first = 0; first < m_size; first += blockRows) {
        const std::size_t last = std::min(first + blockRows, m_size);
        for (std::size_t k = 0; k < m_count; ++k) {
            const double* keptQ = m_q[k].data();
            double sum = 0;
            for (std::size_t i = first; i < last; ++i)
                sum += q[i] * keptQ[i];
            m_projections[k] += sum;
        }
    }
    for (std::size_t first = 0; first < m_size; first += blockRows) {
        const std::size_t last = std::min(first + blockRows, m_size);
        for (std::size_t k = 0; k < m_count; ++k) {
            const double projection = m_projections[k];
            const double* keptQ = m_q[k].data();
            const double* keptZ = m_z[k].data();
            for (std::size_t i = first; i < last; ++i) {
                q[i] -= projection * keptQ[i];
                z[i] -= projection * keptZ[i];
            }
        }
    }
}

} // namespace pelsor
