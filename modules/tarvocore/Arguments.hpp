#pragma once

#include "core/handle/AnyHandle.hpp"
#include "mardek/bindings/Interpreter.hpp"

#include <boost/shared_ptr.hpp>

#include <string>

namespace tarvo::bindings {

/// An integer as an id or index. Raises ValueError unless 32 unsigned bits hold it.
core::handle_t to_id(const boost::python::object& value);

/// An index, or a (cell, face) pair.
core::AnyHandle to_handle(const boost::python::object& value);

/// Boost.Python passes None as an empty pointer; this raises TypeError for it.
template <class T>
boost::shared_ptr<T> not_none(boost::shared_ptr<T> pointer, const char* message)
{
    if (!pointer)
        mardek::bindings::raise_error(PyExc_TypeError, message);
    return pointer;
}

/// A name, or a text that holds one, as `str`. Scripts give names in UTF-8; what is not valid as such was named by a
/// simulator, in code page 1252.
boost::python::object name_to_python(const std::string& bytes);

} // namespace tarvo::bindings
