#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <span>

namespace pelsor {

/// The Euclidean norm of the `count` terms `term(i)`, whose squares summed in plain arithmetic gave `sumOfSquares`.
/// Its square root is the norm unless a square overflowed, or the squares came so near the bottom of the range that
/// their rounding shows; the terms are then summed again, each scaled by the largest so far, as BLAS `nrm2` does.
template <class Term>
double NormOfSquares(double sumOfSquares, std::size_t count, Term term)
{
    constexpr double leastExactSum = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    if (!(sumOfSquares == std::numeric_limits<double>::infinity() || sumOfSquares < leastExactSum))
        return std::sqrt(sumOfSquares);

    // The norm is scale × √scaledSum. A NaN would have made the plain sum NaN, so none is met here.
    double scale = 0, scaledSum = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double size = std::abs(term(i));
        if (std::isinf(size))
            return size;
        if (size > scale) {
            scaledSum = 1 + scaledSum * (scale / size) * (scale / size);
            scale = size;
        } else if (size > 0) {
            scaledSum += (size / scale) * (size / scale);
        }
    }
    return scale * std::sqrt(scaledSum);
}

/// The Euclidean norm, for any finite values.
inline double Norm(std::span<const double> values)
{
    return NormOfSquares(std::transform_reduce(values.begin(), values.end(), values.begin(), 0.0), values.size(),
                         [&](std::size_t i) { return values[i]; });
}

/// What rounding leaves in the residual of a solve whose solution is x, ε ‖diag(A) x‖, from ‖diag(A) x‖.
inline double RoundingError(double diagonalNorm)
{
    return std::numeric_limits<double>::epsilon() * diagonalNorm;
}

} // namespace pelsor
