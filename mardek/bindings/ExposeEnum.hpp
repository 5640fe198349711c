#pragma once

#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/enum.hpp>
#include <boost/python/make_function.hpp>

namespace mardek::bindings {

/// The `__new__` of an enumeration. It takes an `int` because Boost.Python keeps a pointer where the digits of a larger
/// number would go.
inline boost::python::object new_enumerator(const boost::python::object& type, int value)
{
    return adopt(PyObject_CallMethod(reinterpret_cast<PyObject*>(&PyLong_Type), "__new__", "Oi", type.ptr(), value));
}

/// Adds an enumeration, as yet without enumerators, to the module or class being defined.
template <class Enum>
boost::python::enum_<Enum> expose_enum(const char* name, const char* doc = nullptr)
{
    boost::python::enum_<Enum> enumeration(name, doc);
    enumeration.attr("__new__") = boost::python::make_function(&new_enumerator);
    return enumeration;
}

} // namespace mardek::bindings
