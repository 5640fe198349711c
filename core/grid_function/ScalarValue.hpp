#pragma once

#include "core/array/ScalarType.hpp"

#include <variant>

namespace tarvo::core {

/// One scalar together with its type.
struct ScalarValue {
    ScalarType type;
    boost::mp11::mp_rename<ScalarTypes, std::variant> value;
};

} // namespace tarvo::core
