#pragma once

#include "mardek/bindings/Arguments.hpp"
#include "mardek/bindings/CheckedSelf.hpp"
#include "mardek/bindings/Conversion.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "mardek/bindings/MapIterator.hpp"

#include <boost/make_shared.hpp>
#include <boost/python/class.hpp>
#include <boost/python/list.hpp>
#include <boost/python/tuple.hpp>

#include <map>

namespace mardek::bindings {

/// Stores a Python value under a Python key. If either doesn't convert, the map stays as it was.
template <class KeyConversion, class Map>
void store_entry(Map& map, const boost::python::object& key, const boost::python::object& value)
{
    auto converted = KeyConversion::from_python(key);
    map.insert_or_assign(std::move(converted), Conversion<typename Map::mapped_type>::from_python(value));
}

/// A new map with the entries of `dict`. Raises TypeError for a key or value that doesn't convert.
template <class Map, class KeyConversion = Conversion<typename Map::key_type>>
boost::shared_ptr<Map> map_from_dict(const Dict& dict)
{
    auto map = boost::make_shared<Map>();
    const boost::python::object keys = adopt(PyDict_Keys(dict.ptr()));
    for (std::ptrdiff_t i = 0; i < boost::python::len(keys); ++i) {
        const boost::python::object key = keys[i];
        store_entry<KeyConversion>(*map, key, item(dict, key));
    }
    return map;
}

/// `std::map<Key, Value>` as a dict-like Python class. Keys and values cross by value; `Value` needs `==`. String keys
/// in another encoding than UTF-8 take a `TextConversion` as `KeyConversion`.
template <class Key, class Value, class KeyConversion = Conversion<Key>>
class MapWrapper {
public:
    using Map = std::map<Key, Value>;

    /// Adds the iterator class and then the map class to the module being imported. From then on every module of the
    /// process can exchange a `Map` with Python.
    static void expose(const char* name)
    {
        namespace bp = boost::python;
        const CheckedSelf<Map> checkedSelf;
        Iterator::expose();
        bp::class_<Map>(name, "A dict-like C++ map, in the order of its keys.", bp::init<>()[checkedSelf])
            .def("__init__", bp::make_constructor(&map_from_dict<Map, KeyConversion>, checkedSelf))
            .def("clear", &clear)
            .def("size", &size)
            .def("__len__", &size)
            .def("__getitem__", &get_item, "A copy of the value; TypeError for an absent key.")
            .def("__setitem__", &store_entry<KeyConversion, Map>)
            .def("__nonzero__", &has_entries)
            .def("__bool__", &has_entries)
            .def("__contains__", &has_key)
            .def("has_key", &has_key)
            .def("__iter__", &iterate)
            .def("keys", &list_of<key_of>)
            .def("values", &list_of<value_of>)
            .def("items", &list_of<item_of>)
            .def("__eq__", &equal)
            .def("__ne__", &unequal);
    }

private:
    using Entry = typename Map::value_type;
    using Iterator = MapIterator<Map, KeyConversion>;
    using Object = boost::python::object;

    static void clear(Map& map) { map.clear(); }
    static std::size_t size(const Map& map) { return map.size(); }
    static bool has_entries(const Map& map) { return !map.empty(); }
    static bool has_key(const Map& map, const Object& key) { return map.contains(KeyConversion::from_python(key)); }
    static bool equal(const Map& left, const Map& right) { return left == right; }
    static bool unequal(const Map& left, const Map& right) { return left != right; }
    static Iterator iterate(boost::python::back_reference<Map&> map) { return Iterator(map); }

    static Object get_item(const Map& map, const Object& key)
    {
        const Key wanted = KeyConversion::from_python(key);
        const auto entry = map.find(wanted);
        if (entry == map.end()) {
            PyErr_Format(PyExc_TypeError, "invalid key:%S", KeyConversion::to_python(wanted).ptr());
            throw boost::python::error_already_set();
        }
        return value_of(*entry);
    }

    static Object key_of(const Entry& entry) { return KeyConversion::to_python(entry.first); }
    static Object value_of(const Entry& entry) { return Conversion<Value>::to_python(entry.second); }
    static Object item_of(const Entry& entry) { return boost::python::make_tuple(key_of(entry), value_of(entry)); }

    /// Walks a copy: making a Python object can start the garbage collector, whose finalisers may change the map.
    template <Object (*PartOf)(const Entry&)>
    static boost::python::list list_of(const Map& map)
    {
        boost::python::list parts;
        for (const Entry& entry : Map(map))
            parts.append(PartOf(entry));
        return parts;
    }
};

} // namespace mardek::bindings
