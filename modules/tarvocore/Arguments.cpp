/*
 * Checks and converts ids, handles and names on their way between Python and the grid library.
 */
#include "modules/tarvocore/Arguments.hpp"

#include "mardek/bindings/Conversion.hpp"
#include "mardek/bindings/Sizes.hpp"

#include <utility>

namespace bp = boost::python;
using namespace mardek::bindings;

namespace tarvo::bindings {

core::handle_t to_id(const bp::object& value)
{
    const std::ptrdiff_t id = clamped_integer(value);
    // std::in_range compares by value, so -1 is refused; a bare cast would turn it into
    // 4294967295.
    if (!std::in_range<core::handle_t>(id))
        raise_error(PyExc_ValueError, "ids and indices must be from 0 to 4294967295");
    return static_cast<core::handle_t>(id);
}

core::AnyHandle to_handle(const bp::object& value)
{
    // Whatever is not a sequence is tried as an index. A sequence must have two items: (5, 2)
    // becomes the handle of face 2 of cell 5.
    if (!PySequence_Check(value.ptr()))
        return to_id(value);
    if (length(value) != 2)
        raise_error(PyExc_TypeError, "a handle is an index or a (cell, face) pair");
    return core::Handle2{to_id(item(value, bp::object(0))), to_id(item(value, bp::object(1)))};
}

bp::object name_to_python(const std::string& bytes)
{
    if (PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), std::ssize(bytes), nullptr))
        return adopt(text);
    // The failed decoding has left a Python error set, which must be cleared before more Python
    // code runs. A lone byte 0xE9, for example, is not valid UTF-8 but is an accented e in code
    // page 1252.
    PyErr_Clear();
    return decode(bytes, "cp1252");
}

} // namespace tarvo::bindings
