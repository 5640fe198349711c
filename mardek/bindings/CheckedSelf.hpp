#pragma once

#include <boost/python/converter/registered.hpp>
#include <boost/python/default_call_policies.hpp>
#include <boost/python/make_constructor.hpp>

namespace mardek::bindings {

/// The call policy for every constructor of the Python class of `T`: `init<>()[CheckedSelf<T>()]`, or
/// `make_constructor(factory, CheckedSelf<T>())`. Boost.Python builds the C++ object inside whatever `__init__` is
/// given as `self`, so without it `Class.__init__(None)` corrupts memory; with it that is the usual TypeError.
template <class T>
struct CheckedSelf : boost::python::default_call_policies {
    static bool precall(PyObject* arguments)
    {
        PyTypeObject* type = boost::python::converter::registered<T>::converters.get_class_object();
        return PyObject_TypeCheck(PyTuple_GetItem(arguments, 0), type);
    }

    /// `make_constructor` passes a view of the arguments that skips `self`.
    template <class ArgumentsAfterSelf>
    static bool precall(const ArgumentsAfterSelf& arguments)
    {
        return precall(arguments.base);
    }
};

} // namespace mardek::bindings
