#pragma once

#include "mardek/bindings/Conversion.hpp"
#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/back_reference.hpp>
#include <boost/python/class.hpp>
#include <boost/shared_ptr.hpp>

#include <optional>

namespace mardek::bindings {

/// A Python iterator over the keys of a map, which it keeps alive. It remembers the last key it gave instead of a
/// position, so the map may change under it: it goes on with the next greater key that the map has by then.
template <class Map, class KeyConversion = Conversion<typename Map::key_type>>
class MapIterator {
public:
    explicit MapIterator(boost::python::back_reference<Map&> map) : m_owner(map.source()), m_map(&map.get()) {}

    /// Adds the class to the module being imported, where it replaces an earlier one of its name.
    static void expose()
    {
        namespace bp = boost::python;
        bp::class_<MapIterator, boost::shared_ptr<MapIterator>>("MapIterator", "Walks a map's keys.", bp::no_init)
            .def("next", &MapIterator::next)
            .def("__next__", &MapIterator::next)
            .def("__iter__", &itself);
    }

    /// Raises StopIteration at the end, and ever after.
    boost::python::object next()
    {
        if (m_map) {
            const auto entry = m_lastKey ? m_map->upper_bound(*m_lastKey) : m_map->begin();
            if (entry != m_map->end())
                return KeyConversion::to_python(m_lastKey.emplace(entry->first));
            m_map = nullptr;
        }
        raise_error(PyExc_StopIteration, "");
    }

private:
    static boost::python::object itself(boost::python::back_reference<MapIterator&> self) { return self.source(); }

    boost::python::object m_owner;
    const Map* m_map; ///< Null once the end was reached.
    std::optional<typename Map::key_type> m_lastKey;
};

} // namespace mardek::bindings
