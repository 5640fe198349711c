#pragma once

#include <boost/python/dict.hpp>

namespace mardek::bindings {

/// Puts a converter in front of Boost.Python's own for each number type whose conversion can run a script's code: a
/// `bool` from an `int` subclass with a `__bool__` of its own, a `float` or `double` from an `int` or `float` subclass
/// with a `__float__` of its own. It converts what Boost.Python would, under the guard of `run_script_code`, and leaves
/// built-in numbers to Boost.Python. Every module calls it when it is imported; the converters serve all of them.
void guard_number_conversions();

/// A `dict` parameter, which takes a `dict` or an instance of a subclass. Boost.Python's own test of a `dict` argument
/// would ask a script's `__class__`, unguarded, and let through an object that only claims to be a `dict`.
class Dict : public boost::python::dict {
public:
    BOOST_PYTHON_FORWARD_OBJECT_CONSTRUCTORS(Dict, boost::python::dict)
};

} // namespace mardek::bindings

template <>
struct boost::python::converter::object_manager_traits<mardek::bindings::Dict>
    : pytype_object_manager_traits<&PyDict_Type, mardek::bindings::Dict> {
    static bool check(PyObject* value) { return PyDict_Check(value); }
};
