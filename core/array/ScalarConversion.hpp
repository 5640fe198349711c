#pragma once

#include "mardek/Check.hpp"

#include <cmath>
#include <limits>
#include <type_traits>

namespace tarvo::core {

/// Whether `static_cast<T>(value)` is defined.
template <class T>
bool fits(double value)
{
    if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
        return true;
    } else {
        // Unlike the largest integer itself, the power of two above it is always a double.
        constexpr double above_max = 2.0 * (std::numeric_limits<T>::max() / 2 + 1);
        return std::trunc(value) >= static_cast<double>(std::numeric_limits<T>::min()) && value < above_max;
    }
}

/// Converts toward zero. Beyond an integer's range it gives the nearer end, and 0 for NaN.
template <class T>
T saturating_cast(double value)
{
    if (fits<T>(value))
        return static_cast<T>(value);
    if (std::isnan(value))
        return 0;
    return value < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

/// Converts toward zero, and refuses a value that the type cannot hold.
template <class T>
T refusing_cast(double value)
{
    MARDEK_PRECONDITION(fits<T>(value), "The value " << value << " is outside the range of the integer type.");
    const T result = static_cast<T>(value);
    if constexpr (std::is_same_v<T, float>)
        MARDEK_PRECONDITION(std::isinf(result) == std::isinf(value),
                            "The value " << value << " is outside the range of float.");
    return result;
}

} // namespace tarvo::core
