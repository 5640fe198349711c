#pragma once

#include "mardek/HugePages.hpp"
#include "mardek/bindings/BinaryFile.hpp"
#include "mardek/bindings/CheckedSelf.hpp"
#include "mardek/bindings/Conversion.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "mardek/bindings/SizedIterator.hpp"
#include "mardek/bindings/Sizes.hpp"
#include "mardek/bindings/TextForm.hpp"

#include <boost/make_shared.hpp>
#include <boost/python/class.hpp>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

namespace mardek::bindings {

/// Whether the bytes of a `T` are its value, so that it can be kept in a raw file.
template <class T>
inline constexpr bool isPlainData = std::is_arithmetic_v<T>;

template <class T>
inline constexpr bool isPlainData<std::pair<T, T>> = isPlainData<T>;

/// `std::vector<T>` as a list-like Python class with raw binary file input and output. Elements cross by value.
///
/// Converting an argument, walking an iterable, using a file and releasing an element can each run Python code that
/// changes the vector, so no position or size is kept across any of them.
template <class T>
class VectorWrapper {
public:
    using Vector = std::vector<T>;

    /// Adds the class to the module being imported and returns it. From then on every module of the process can
    /// exchange a `Vector` with Python.
    static boost::python::object expose(const char* name)
    {
        namespace bp = boost::python;
        const CheckedSelf<Vector> checkedSelf;
        // Overloads are tried last to first, so the copy comes after the constructor that takes anything.
        return bp::class_<Vector, boost::shared_ptr<Vector>>(name, "A list-like C++ vector.", bp::init<>()[checkedSelf])
            .def("__init__", bp::make_constructor(&from_sequence, checkedSelf))
            .def(bp::init<const Vector&>()[checkedSelf])
            .def("push_back", &append)
            .def("append", &append)
            .def("size", &size)
            .def("__len__", &size)
            .def("__getitem__", &get_item)
            .def("__setitem__", &set_item)
            .def("__repr__", &repr)
            .def("extend", &extend, "Appends the items of an iterable that has a length.")
            .def("reserve", &reserve, "Makes room for n elements; the contents stay.")
            .def("resize", &resize, "Shrinks to n elements, or pads with zero or empty ones.")
            .def("fromfile", &fromfile, "Appends n elements read from a binary file; EOFError if it has fewer.")
            .def("tofile", &tofile, "Writes the elements' bytes to a binary file, with no header.")
            .def("__eq__", &equal)
            .def("__ne__", &unequal);
    }

private:
    using Object = boost::python::object;

    static boost::shared_ptr<Vector> from_sequence(const Object& sequence)
    {
        auto vector = boost::make_shared<Vector>();
        extend(*vector, sequence);
        return vector;
    }

    static void append(Vector& vector, const Object& value) { vector.push_back(Conversion<T>::from_python(value)); }
    static std::size_t size(const Vector& vector) { return vector.size(); }
    static bool equal(const Vector& left, const Vector& right) { return left == right; }
    static bool unequal(const Vector& left, const Vector& right) { return left != right; }

    static T& element(Vector& vector, const Object& index)
    {
        const std::ptrdiff_t i = clamped_integer(index);
        return vector[normalize_index(i, vector.size())];
    }

    static Object get_item(Vector& vector, const Object& index)
    {
        return Conversion<T>::to_python(element(vector, index));
    }

    static void set_item(Vector& vector, const Object& index, const Object& value)
    {
        T converted = Conversion<T>::from_python(value);
        std::swap(element(vector, index), converted);
    }

    static Object repr(const Vector& vector)
    {
        std::ostringstream text;
        text << "vector([";
        for (const char* separator = ""; const T& value : vector)
            write_text(text << std::exchange(separator, ", "), value);
        text << "])";
        // Elements of one byte show as one character each, whatever their value.
        return decode(text.view(), sizeof(T) == 1 ? latin1 : utf8);
    }

    static void extend(Vector& vector, const Object& sequence)
    {
        SizedIterator items(sequence);
        make_room(vector, items.remaining());

        // The items are gathered apart because the sequence may be the vector itself.
        Vector gathered;
        const auto appendGathered = [&] { std::ranges::move(gathered, std::back_inserter(vector)); };
        while (const auto item = items.next()) {
            try {
                append(gathered, *item);
            } catch (...) {
                appendGathered();
                throw;
            }
        }
        appendGathered();
    }

    static std::size_t to_length(const Object& count) { return checked_length(0, clamped_integer(count), sizeof(T)); }
    static void reserve(Vector& vector, const Object& count) { reserve_length(vector, to_length(count)); }

    static void resize(Vector& vector, const Object& count)
    {
        const std::size_t length = to_length(count);
        Vector releasedLast;
        if (!isPlainData<T> && length < vector.size())
            std::move(vector.begin() + length, vector.end(), std::back_inserter(releasedLast));
        vector.resize(length);
    }

    static void reserve_length(Vector& vector, std::size_t length)
    {
        vector.reserve(length);
        prefer_huge_pages(vector.data(), vector.capacity() * sizeof(T));
    }

    /// Grows geometrically, so that many small additions take linear time.
    static void make_room(Vector& vector, std::ptrdiff_t count)
    {
        const std::size_t length = checked_length(vector.size(), count, sizeof(T));
        if (length > vector.capacity())
            reserve_length(vector, std::max(length, 2 * vector.size()));
    }

    static BinaryFile raw_file(const Object& file)
    {
        const BinaryFile binaryFile(file);
        if (!isPlainData<T>)
            raise_error(PyExc_TypeError, "the elements of this vector can't be kept in a raw file");
        return binaryFile;
    }

    static void fromfile(Vector& vector, const Object& file, const Object& count)
    {
        const BinaryFile source = raw_file(file);
        const std::ptrdiff_t wanted = clamped_integer(count);
        make_room(vector, wanted);
        if constexpr (isPlainData<T>) {
            source.read(std::max<std::ptrdiff_t>(wanted, 0), sizeof(T), [&](BinaryFile::Bytes bytes) {
                const std::size_t start = vector.size();
                vector.resize(start + bytes.size() / sizeof(T));
                std::memcpy(static_cast<void*>(&vector[start]), bytes.data(), bytes.size());
            });
        }
    }

    static void tofile(const Vector& vector, const Object& file)
    {
        raw_file(file).write([&] { return std::as_bytes(std::span(vector)); });
    }
};

} // namespace mardek::bindings
