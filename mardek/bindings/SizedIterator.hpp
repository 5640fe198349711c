#pragma once

#include <boost/python/object.hpp>

#include <cstddef>
#include <optional>

namespace mardek::bindings {

/// Walks a Python iterable that has a length, and never further than that length, so that an endless one is an error.
class SizedIterator {
public:
    /// Raises TypeError for what is not iterable or has no length.
    explicit SizedIterator(const boost::python::object& iterable);

    std::ptrdiff_t remaining() const { return m_remaining; }

    /// The next item, or nothing at the end. Raises ValueError for an item beyond the length.
    std::optional<boost::python::object> next();

private:
    boost::python::object m_iterator;
    std::ptrdiff_t m_remaining;
};

} // namespace mardek::bindings
