#pragma once

#include <boost/python/converter/return_from_python.hpp>
#include <boost/python/object.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace mardek::bindings {

/// Converts between bytes in an encoding and `str`. No byte is lost either way: one that means nothing in the encoding
/// crosses as a lone surrogate. `encode` takes a `bytes` object as it is, and raises TypeError for what isn't text.
boost::python::object decode(std::string_view bytes, const char* encoding);
std::string encode(const boost::python::object& text, const char* encoding);

/// A `str`, `bytes` or `os.PathLike` as a path in the file system's encoding. Raises TypeError for anything else, and
/// ValueError for a path that holds a NUL. May run any Python code.
std::string path_from_python(const boost::python::object& path);

/// The number that a container's element of an integral or floating type is made from. An `int`, a `float` or an
/// instance of a subclass stays as it is, for Boost.Python's converters to take as they take a binding's argument of
/// that type. Of another number, an integral element takes what `operator.index` gives, and a floating one what
/// `float()` gives of a number with an `__index__` or a `numbers.Real`, such as a NumPy scalar. Anything else stays as
/// it is, for Boost.Python to refuse. May run any Python code.
boost::python::object plain_integer(const boost::python::object& value);
boost::python::object plain_real(const boost::python::object& value);

/// How a container's elements cross to Python and back, by value. Either way may run any Python code, so
/// neither is given a reference into the container.
template <class T>
struct Conversion {
    static boost::python::object to_python(T value) { return boost::python::object(value); }

    static T from_python(const boost::python::object& value)
    {
        const boost::python::object source = plain(value);
        // Does the work of `extract<T>`, about which GCC warns falsely when `T` is a shared pointer.
        return boost::python::converter::return_from_python<T>()(boost::python::incref(source.ptr()));
    }

private:
    static boost::python::object plain(const boost::python::object& value)
    {
        if constexpr (std::is_integral_v<T>)
            return plain_integer(value);
        else if constexpr (std::is_floating_point_v<T>)
            return plain_real(value);
        else
            return value;
    }
};

/// Strings that hold bytes in `Encoding`, the name of a Python codec, and are `str` in Python.
template <const char* Encoding>
struct TextConversion {
    static boost::python::object to_python(std::string bytes) { return decode(bytes, Encoding); }
    static std::string from_python(const boost::python::object& text) { return encode(text, Encoding); }
};

inline constexpr char utf8[] = "utf-8";
inline constexpr char latin1[] = "latin-1";

template <>
struct Conversion<std::string> : TextConversion<utf8> {};

/// A `char` is the string of one character whose code is its byte value.
template <>
struct Conversion<char> {
    static boost::python::object to_python(char value);
    static char from_python(const boost::python::object& value);
};

} // namespace mardek::bindings
