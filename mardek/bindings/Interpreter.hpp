#pragma once

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

namespace mardek::bindings {

/// Leaves the running call with a Python exception of the class `type`, such as `PyExc_TypeError`.
[[noreturn]] void raise_error(PyObject* type, const char* message);

/// Takes over a new reference that Python's C interface returned; for a null one, passes on the error it stands for.
boost::python::object adopt(PyObject* newReference);

/// `callable(*arguments)`. Python ends a daemon thread that is inside a call when the interpreter exits, by an
/// unwinding that C++ frames turn into an abort. Here the thread sleeps instead, until the process is gone.
boost::python::object call_with(const boost::python::object& callable, const boost::python::tuple& arguments);

/// The way to call a script's callable, or a method that may let other threads run.
boost::python::object call(const boost::python::object& callable, const auto&... arguments)
{
    return call_with(callable, boost::python::make_tuple(arguments...));
}

/// Python's `isinstance(value, module.className)`. Imports the module.
bool is_instance(const boost::python::object& value, const char* module, const char* className);

} // namespace mardek::bindings
