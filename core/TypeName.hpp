#pragma once

#include <boost/core/demangle.hpp>

#include <string>
#include <typeinfo>

namespace tarvo::core {

/// The name of a type, as people write it.
inline std::string name_of(const std::type_info& type)
{
    return boost::core::demangle(type.name());
}

} // namespace tarvo::core
