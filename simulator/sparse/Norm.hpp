#pragma once

#include <cmath>
#include <numeric>
#include <span>

namespace pelsor {

/// The Euclidean norm.
inline double Norm(std::span<const double> values)
{
    return std::sqrt(std::transform_reduce(values.begin(), values.end(), values.begin(), 0.0));
}

} // namespace pelsor
