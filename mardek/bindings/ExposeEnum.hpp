#pragma once

#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/converter/registered.hpp>
#include <boost/python/enum.hpp>
#include <boost/python/make_function.hpp>

namespace mardek::bindings {

/// The `__new__` of an enumeration. It takes an `int` because Boost.Python keeps a pointer where the digits of a larger
/// number would go.
inline boost::python::object new_enumerator(const boost::python::object& type, int value)
{
    return adopt(PyObject_CallMethod(reinterpret_cast<PyObject*>(&PyLong_Type), "__new__", "Oi", type.ptr(), value));
}

/// Whether an argument is an enumerator of `Enum`. Boost.Python's own test would ask a script's `__class__`, unguarded,
/// and let through an object that only claims to be an enumerator, whose value it then can't read.
template <class Enum>
void* enumerator_or_null(PyObject* value)
{
    PyTypeObject* const type = boost::python::converter::registered<Enum>::converters.m_class_object;
    return PyObject_TypeCheck(value, type) ? value : nullptr;
}

/// Adds an enumeration, as yet without enumerators, to the module or class being defined.
template <class Enum>
boost::python::enum_<Enum> expose_enum(const char* name, const char* doc = nullptr)
{
    boost::python::enum_<Enum> enumeration(name, doc);
    enumeration.attr("__new__") = boost::python::make_function(&new_enumerator);
    // Boost.Python's converter, which `enum_` has just put first, keeps its way of making the value.
    boost::python::converter::registered<Enum>::converters.rvalue_chain->convertible = &enumerator_or_null<Enum>;
    return enumeration;
}

} // namespace mardek::bindings
