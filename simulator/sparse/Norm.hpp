#pragma once

#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace pelsor {

/// The Euclidean norm.
inline double Norm(std::span<const double> values)
{
    return std::sqrt(std::transform_reduce(values.begin(), values.end(), values.begin(), 0.0));
}

/// What rounding leaves in the residual of a solve whose solution is x, ε ‖diag(A) x‖, from ‖diag(A) x‖.
inline double RoundingError(double diagonalNorm)
{
    return std::numeric_limits<double>::epsilon() * diagonalNorm;
}

} // namespace pelsor
