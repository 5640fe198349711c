#pragma once

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <pthread.h>

#include <cstddef>
#include <type_traits>

namespace mardek::bindings {

/// Leaves the running call with a Python exception of the class `type`, such as `PyExc_TypeError`.
[[noreturn]] void raise_error(PyObject* type, const char* message);

/// Takes over a new reference that Python's C interface returned; for a null one, passes on the error it stands for.
boost::python::object adopt(PyObject* newReference);

[[noreturn]] void sleep_for_ever(void*);

/// Calls a function of Python's C interface that may run a script's code or let another thread take the interpreter.
/// When the interpreter exits, Python ends a daemon thread that is in there by an unwinding, which C++ frames would
/// turn into an abort, or into releases of Python objects without the interpreter. Here the thread sleeps instead, and
/// the process ends around it.
template <class Result, class... Parameters>
Result run_script_code(Result (*function)(Parameters...), auto... arguments)
{
    std::conditional_t<std::is_void_v<Result>, int, Result> result{};
    pthread_cleanup_push(&sleep_for_ever, nullptr);
    if constexpr (std::is_void_v<Result>)
        function(arguments...);
    else
        result = function(arguments...);
    pthread_cleanup_pop(/*execute=*/false);
    return Result(result);
}

/// The way to call a script's callable, or a method that may let other threads run.
boost::python::object call(const boost::python::object& callable, const auto&... arguments)
{
    return adopt(run_script_code(PyObject_CallObject, callable.ptr(), boost::python::make_tuple(arguments...).ptr()));
}

/// Python's `getattr(object, name)`, `len(object)` and `container[key]`.
boost::python::object attribute(const boost::python::object& object, const char* name);
std::ptrdiff_t length(const boost::python::object& object);
boost::python::object item(const boost::python::object& container, const boost::python::object& key);

/// Python's `object.name(arguments...)`.
boost::python::object call_method(const boost::python::object& object, const char* name, const auto&... arguments)
{
    return call(attribute(object, name), arguments...);
}

/// Python's `import module`, which runs import hooks and `builtins.__import__`.
boost::python::object import_module(const char* module);

/// Python's `module.name`. Imports the module.
boost::python::object module_attribute(const char* module, const char* name);

/// Python's `isinstance(value, module.className)`. Imports the module.
bool is_instance(const boost::python::object& value, const char* module, const char* className);

/// Lets another Python thread that is waiting for the interpreter have it for a while, as Python's own loop does. For a
/// long computation, at moments when other threads may use its objects.
void let_other_threads_run();

} // namespace mardek::bindings
