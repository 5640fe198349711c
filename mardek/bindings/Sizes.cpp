/*
 * Turns numbers from Python into positions and lengths for C++ containers. Clamping comes first,
 * so the checks after it have to cope with the extreme values it can give.
 */
#include "mardek/bindings/Sizes.hpp"

#include "mardek/bindings/Interpreter.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace mardek::bindings {
namespace {

std::ptrdiff_t max_length(std::size_t elementSize)
{
    static const std::size_t memory = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    // With 8-byte elements and 16 GiB of memory the limit is 2^31 elements, below the 32-bit cap.
    return std::min<std::size_t>(memory / elementSize, std::numeric_limits<std::uint32_t>::max());
}

} // namespace

std::ptrdiff_t clamped_integer(const boost::python::object& value)
{
    // The null exception argument asks Python to clamp instead of raising an overflow error.
    const Py_ssize_t integer = run_script_code(PyNumber_AsSsize_t, value.ptr(), nullptr);
    // -1 is also a valid integer, so only a pending error marks a failure.
    if (integer == -1 && PyErr_Occurred())
        throw boost::python::error_already_set();
    return integer;
}

std::size_t normalize_index(std::ptrdiff_t index, std::size_t size)
{
    const auto end = static_cast<std::ptrdiff_t>(size);
    if (index < -end || index >= end)
        throw std::out_of_range("index out of range");
    return index < 0 ? index + end : index;
}

std::size_t checked_length(std::size_t size, std::ptrdiff_t change, std::size_t elementSize)
{
    const auto length = static_cast<std::ptrdiff_t>(size);
    // Subtracting here avoids the overflow that `length + change` risks with a clamped `change`.
    // Size 3 with change -4 throws.
    if (change < -length || change > max_length(elementSize) - length)
        throw std::length_error("vector<T> too long");
    return length + change;
}

} // namespace mardek::bindings
