#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace tarvo::core {

/// A copy of one value of any type, together with its shape.
struct ShapedValue {
    boost::shared_ptr<void> data;
    std::uint32_t count = 1;
    std::uint8_t rows = 1;
    std::uint8_t columns = 1;
    std::uint8_t flags : 2 = 0; ///< Reserved.
};

} // namespace tarvo::core
