#pragma once

#include <functional>
#include <numeric>
#include <span>

namespace pelsor {

inline bool AreFinite(std::span<const double> values)
{
    // Zero times an infinity or a NaN is NaN, and a sum is much quicker than a test of each value.
    return std::transform_reduce(values.begin(), values.end(), 0.0, std::plus(), [](double x) { return 0 * x; }) == 0;
}

} // namespace pelsor
