#pragma once

#include "core/TypeName.hpp"
#include "mardek/IPreconditionException.hpp"

#include <boost/shared_ptr.hpp>

namespace tarvo::core {

/// A dynamic pointer cast that refuses an object of another class, in the name of the caller's `file` and `line`.
/// An empty pointer stays empty.
template <class To, class From>
boost::shared_ptr<To> checked_pointer_cast(const boost::shared_ptr<From>& pointer, const char* file, int line)
{
    auto result = boost::dynamic_pointer_cast<To>(pointer);
    if (const From* object = pointer.get(); object && !result) {
        const auto quoted = [](const std::type_info& type) { return '"' + name_of(type) + '"'; };
        const std::string message = "Invalid pointer cast when trying to cast from " + quoted(typeid(From)) + " to " +
                                    quoted(typeid(To)) + ".\nReal type: " + quoted(typeid(*object)) + ".\n";
        throw mardek::IPreconditionException("", message, file, line);
    }
    return result;
}

} // namespace tarvo::core
