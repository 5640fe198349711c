/*
 * Gives Python two ways to the same two fields of a pair: indexing first turns the index into a
 * choice of field, then uses the getter or setter behind the named attribute. Values pass through
 * the conversion of the field's own type. The class defines no iterator, so Python walks a pair by
 * asking for index 0, 1 and 2, and the IndexError for 2 ends the walk.
 */
#pragma once

#include "mardek/bindings/CheckedSelf.hpp"
#include "mardek/bindings/Conversion.hpp"
#include "mardek/bindings/Sizes.hpp"
#include "mardek/bindings/TextForm.hpp"

#include <boost/make_shared.hpp>
#include <boost/python/class.hpp>

#include <sstream>
#include <utility>

namespace mardek::bindings {

/// `std::pair<First, Second>` as a Python sequence of two elements that are also the attributes `first` and `second`.
template <class First, class Second>
class PairWrapper {
public:
    using Pair = std::pair<First, Second>;

    /// Adds the class to the module being imported. From then on every module of the process can exchange a `Pair`
    /// with Python.
    static void expose(const char* name)
    {
        namespace bp = boost::python;
        const CheckedSelf<Pair> checkedSelf;
        bp::class_<Pair>(name, "A C++ pair, as a sequence of two.", bp::init<>()[checkedSelf])
            .def("__init__", bp::make_constructor(&from_fields, checkedSelf))
            .def("__getitem__", &get_item)
            .def("__setitem__", &set_item)
            .def("__len__", &size)
            .def("__repr__", &repr)
            .add_property("first", &get_field<0>, &set_field<0>)
            .add_property("second", &get_field<1>, &set_field<1>);
    }

private:
    using Object = boost::python::object;

    template <std::size_t Field>
    using FieldConversion = Conversion<std::tuple_element_t<Field, Pair>>;

    // Converts both arguments before the shared pair is allocated, `first` ahead of `second`, so a
    // failed conversion creates no Python-visible pair.
    static boost::shared_ptr<Pair> from_fields(const Object& first, const Object& second)
    {
        return boost::make_shared<Pair>(
            Pair{Conversion<First>::from_python(first), Conversion<Second>::from_python(second)});
    }

    template <std::size_t Field>
    static Object get_field(const Pair& pair)
    {
        return FieldConversion<Field>::to_python(std::get<Field>(pair));
    }

    template <std::size_t Field>
    static void set_field(Pair& pair, const Object& value)
    {
        // A value that doesn't convert throws before the assignment, so the field keeps its old
        // value.
        std::get<Field>(pair) = FieldConversion<Field>::from_python(value);
    }

    static std::size_t size(const Pair&) { return 2; }
    // Indices 0 and -2 mean the first field, 1 and -1 the second; others throw.
    static bool means_first(const Object& index) { return normalize_index(clamped_integer(index), 2) == 0; }

    static Object get_item(const Pair& pair, const Object& index)
    {
        return means_first(index) ? get_field<0>(pair) : get_field<1>(pair);
    }

    static void set_item(Pair& pair, const Object& index, const Object& value)
    {
        // The index is checked before the value is converted, so a bad index is what gets reported
        // when both are wrong.
        means_first(index) ? set_field<0>(pair, value) : set_field<1>(pair, value);
    }

    static std::string repr(const Pair& pair)
    {
        std::ostringstream text;
        write_text(text, pair);
        return text.str();
    }
};

} // namespace mardek::bindings
