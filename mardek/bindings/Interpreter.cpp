#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/dict.hpp>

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

bp::object attribute(const bp::object& object, const char* name)
{
    return adopt(run_script_code(PyObject_GetAttrString, object.ptr(), name));
}

std::ptrdiff_t length(const bp::object& object)
{
    const Py_ssize_t size = run_script_code(PyObject_Size, object.ptr());
    if (size < 0)
        throw bp::error_already_set();
    return size;
}

bp::object item(const bp::object& container, const bp::object& key)
{
    return adopt(run_script_code(PyObject_GetItem, container.ptr(), key.ptr()));
}

bp::object import_module(const char* module)
{
    return adopt(run_script_code(PyImport_ImportModule, module));
}

bp::object module_attribute(const char* module, const char* name)
{
    return attribute(import_module(module), name);
}

bool is_instance(const bp::object& value, const char* module, const char* className)
{
    const bp::object type = module_attribute(module, className);
    const int answer = run_script_code(PyObject_IsInstance, value.ptr(), type.ptr());
    if (answer < 0)
        throw bp::error_already_set();
    return answer != 0;
}

void let_other_threads_run()
{
    // Python's loop hands the interpreter over at the start of a function when another thread has waited for it a
    // while. A release and at once a new request here would wake that thread each time, and restart its wait instead.
    static PyObject* doNothing = nullptr; // never released, since Python may end before its last user
    if (!doNothing) {
        const bp::object none = adopt(Py_CompileString("None", "<let other threads run>", Py_eval_input));
        const bp::object made = adopt(PyFunction_New(none.ptr(), bp::dict().ptr()));
        // Making it may start the garbage collector, whose finalisers may let another thread make one first.
        if (!doNothing)
            doNothing = bp::incref(made.ptr());
    }
    call(bp::object(bp::borrowed(doNothing)));
}

} // namespace mardek::bindings
