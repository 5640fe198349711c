#pragma once

#include <boost/python/object.hpp>

#include <cstddef>
#include <optional>
#include <span>

namespace mardek::bindings {

/// The descriptor behind a Python file object, for writing to it without a copy.
class DiskFile {
public:
    /// Flushes `file` and gives its descriptor, if it is a regular file as `open` returns it for writing. Nothing for
    /// any other: a subclass or a compressed file decides itself what reaches its descriptor, and a pipe may block.
    static std::optional<DiskFile> behind(const boost::python::object& file);

    /// Writes at the file's position and advances it, or raises OSError. No Python code and no other Python thread
    /// runs while `bytes` is in use.
    void write(std::span<const std::byte> bytes) const;

private:
    DiskFile(const boost::python::object& file, int descriptor) : m_file(file), m_descriptor(descriptor) {}

    boost::python::object m_file;
    int m_descriptor;
};

} // namespace mardek::bindings
