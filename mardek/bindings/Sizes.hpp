#pragma once

#include <boost/python/object.hpp>

#include <cstddef>

namespace mardek::bindings {

/// An index or a count that Python gave. One beyond the result's range becomes its nearest end, which every check
/// refuses in its own words. May run any Python code.
std::ptrdiff_t clamped_integer(const boost::python::object& value);

/// The position that `index` means among `size` elements, a negative one counting from the end. Throws
/// `std::out_of_range`, which is IndexError in Python.
std::size_t normalize_index(std::ptrdiff_t index, std::size_t size);

/// `size + change`, as the length of a vector. Throws `std::length_error` if that is negative, beyond 32 bits, or more
/// than the machine's memory holds: such a request might be granted, and end the process when the memory is used.
std::size_t checked_length(std::size_t size, std::ptrdiff_t change, std::size_t elementSize);

} // namespace mardek::bindings
