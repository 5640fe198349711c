#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/import.hpp>

#include <unistd.h>

namespace bp = boost::python;

namespace mardek::bindings {

void raise_error(PyObject* type, const char* message)
{
    PyErr_SetString(type, message);
    throw bp::error_already_set();
}

bp::object adopt(PyObject* newReference)
{
    return bp::object(bp::handle<>(newReference));
}

void sleep_for_ever(void*)
{
    for (;;)
        pause();
}

bool is_instance(const bp::object& value, const char* module, const char* className)
{
    const bp::object type = bp::import(module).attr(className);
    const int answer = PyObject_IsInstance(value.ptr(), type.ptr());
    if (answer < 0)
        throw bp::error_already_set();
    return answer != 0;
}

} // namespace mardek::bindings
