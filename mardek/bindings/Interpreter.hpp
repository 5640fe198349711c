#pragma once

#include <boost/python/object.hpp>

namespace mardek::bindings {

/// Leaves the running call with a Python exception of the class `type`, such as `PyExc_TypeError`.
[[noreturn]] void raise_error(PyObject* type, const char* message);

/// Takes over a new reference that Python's C interface returned; for a null one, passes on the error it stands for.
boost::python::object adopt(PyObject* newReference);

/// Python's `isinstance(value, module.className)`. Imports the module.
bool is_instance(const boost::python::object& value, const char* module, const char* className);

} // namespace mardek::bindings
