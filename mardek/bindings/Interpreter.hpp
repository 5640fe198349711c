#pragma once

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <pthread.h>

namespace mardek::bindings {

/// Leaves the running call with a Python exception of the class `type`, such as `PyExc_TypeError`.
[[noreturn]] void raise_error(PyObject* type, const char* message);

/// Takes over a new reference that Python's C interface returned; for a null one, passes on the error it stands for.
boost::python::object adopt(PyObject* newReference);

[[noreturn]] void sleep_for_ever(void*);

/// Calls a function of Python's C interface that may run a script's code. Python ends a daemon thread that is in there
/// when the interpreter exits, by an unwinding that C++ frames turn into an abort. Here the thread sleeps instead.
template <class Result, class... Parameters>
Result run_script_code(Result (*function)(Parameters...), auto... arguments)
{
    Result result{};
    pthread_cleanup_push(&sleep_for_ever, nullptr);
    result = function(arguments...);
    pthread_cleanup_pop(/*execute=*/false);
    return result;
}

/// The way to call a script's callable, or a method that may let other threads run.
boost::python::object call(const boost::python::object& callable, const auto&... arguments)
{
    return adopt(run_script_code(PyObject_CallObject, callable.ptr(), boost::python::make_tuple(arguments...).ptr()));
}

/// Python's `isinstance(value, module.className)`. Imports the module.
bool is_instance(const boost::python::object& value, const char* module, const char* className);

} // namespace mardek::bindings
