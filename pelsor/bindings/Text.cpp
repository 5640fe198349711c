/*
 * Turns a Python object into a name to look up, or into nothing if it can't be encoded.
 */
#include "pelsor/bindings/Text.hpp"

namespace pelsor::bindings {

std::optional<std::string> NameToFind(const boost::python::object& name)
{
    try {
        return Text::from_python(name);
    } catch (const boost::python::error_already_set&) {
        if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError))
            throw;
        // Otherwise the error would still be pending after a normal return.
        PyErr_Clear();
        return {};
    }
}

} // namespace pelsor::bindings
