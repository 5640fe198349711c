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

namespace {

/// Known by the type alone. Boost.Python reads the digits of an `int` subclass without running its code, and the
/// converters of `guard_number_conversions` take a script's subclasses of `int` and `float` for a real number by
/// `float()`, under the guard.
bool is_int_or_float(const bp::object& value)
{
    return PyLong_Check(value.ptr()) || PyFloat_Check(value.ptr());
}

} // namespace

bp::object plain_integer(const bp::object& value)
{
    if (!is_int_or_float(value) && PyIndex_Check(value.ptr()))
        return adopt(run_script_code(PyNumber_Index, value.ptr()));
    return value;
}

bp::object plain_real(const bp::object& value)
{
    if (is_int_or_float(value))
        return value;
    if (PyIndex_Check(value.ptr()) || is_instance(value, "numbers", "Real"))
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
