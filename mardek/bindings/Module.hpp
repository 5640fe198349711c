#pragma once

#include <boost/python/module_init.hpp>

namespace mardek::bindings {

/// Takes the module that Boost.Python's initialisation returns. Boost returns it even when the body failed, and Python
/// would then replace the failure by a SystemError; such a module is dropped here, so that the import raises the error
/// itself.
inline PyObject* finish_module(PyObject* module)
{
    if (module && PyErr_Occurred()) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}

} // namespace mardek::bindings

/// Defines the Python extension module `name`, as BOOST_PYTHON_MODULE does, with the body that follows; an error that
/// leaves the body, such as an ImportError of a module that this one needs, is what the import raises.
#define MARDEK_PYTHON_MODULE(name)                                                                                     \
    static void init_module_##name();                                                                                  \
    extern "C" BOOST_SYMBOL_EXPORT PyObject* PyInit_##name()                                                           \
    {                                                                                                                  \
        static PyMethodDef methods[] = {{nullptr, nullptr, 0, nullptr}};                                               \
        static PyModuleDef definition = {                                                                              \
            PyModuleDef_HEAD_INIT, #name, nullptr, -1, methods, nullptr, nullptr, nullptr, nullptr};                   \
        return ::mardek::bindings::finish_module(                                                                      \
            ::boost::python::detail::init_module(definition, &init_module_##name));                                    \
    }                                                                                                                  \
    static void init_module_##name()
