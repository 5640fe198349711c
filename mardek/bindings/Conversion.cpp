#include "mardek/bindings/Conversion.hpp"

#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/extract.hpp>

namespace bp = boost::python;

namespace mardek::bindings {
namespace {

constexpr char keepEveryByte[] = "surrogateescape";

} // namespace

bp::object decode(std::string_view bytes, const char* encoding)
{
    return adopt(run_script_code(PyUnicode_Decode, bytes.data(), std::ssize(bytes), encoding, keepEveryByte));
}

std::string encode(const bp::object& text, const char* encoding)
{
    if (PyUnicode_Check(text.ptr()))
        return bp::extract<std::string>(
            adopt(run_script_code(PyUnicode_AsEncodedString, text.ptr(), encoding, keepEveryByte)));
    return bp::extract<std::string>(text);
}

std::string path_from_python(const bp::object& path)
{
    PyObject* bytes = nullptr;
    if (!run_script_code(PyUnicode_FSConverter, path.ptr(), &bytes))
        throw bp::error_already_set();
    return bp::extract<std::string>(adopt(bytes));
}

bp::object plain_number(const bp::object& value)
{
    // A class that a script made may give its instances a `__float__` or `__index__` of their own.
    const bool isBuiltIn = !PyType_HasFeature(Py_TYPE(value.ptr()), Py_TPFLAGS_HEAPTYPE);
    if (isBuiltIn && (PyLong_Check(value.ptr()) || PyFloat_Check(value.ptr())))
        return value;
    if (PyIndex_Check(value.ptr()))
        return adopt(run_script_code(PyNumber_Index, value.ptr()));
    if (is_instance(value, "numbers", "Real"))
        return adopt(run_script_code(PyNumber_Float, value.ptr()));
    return value;
}

bp::object Conversion<char>::to_python(char value)
{
    return decode({&value, 1}, latin1);
}

char Conversion<char>::from_python(const bp::object& value)
{
    const std::string bytes = encode(value, latin1);
    if (bytes.size() != 1)
        raise_error(PyExc_TypeError, "a string of one character is required");
    return bytes.front();
}

} // namespace mardek::bindings
