#pragma once

#include <boost/python/object.hpp>

#include <cstddef>
#include <functional>
#include <span>

namespace mardek::bindings {

/// A binary file object of Python's `io`, read and written at its own position.
///
/// Its methods may run any Python code, let other threads run, and keep what they are given. So they never see the
/// caller's memory: the bytes cross in copies, a piece at a time, unless a `DiskFile` can take them directly.
class BinaryFile {
public:
    using Bytes = std::span<const std::byte>;

    /// Raises TypeError for anything but a binary file object.
    explicit BinaryFile(const boost::python::object& file);

    /// Reads `count` records and hands them to `take` as they arrive, whole ones only. Raises EOFError if the file
    /// ends before the last.
    void read(std::size_t count, std::size_t recordSize, const std::function<void(Bytes)>& take) const;

    /// Writes all that `contents` gives, asking it again before each piece because the bytes may have moved. Raises
    /// if their number changes between pieces, or if the file doesn't take them all.
    void write(const std::function<Bytes()>& contents) const;

private:
    boost::python::object read_piece(std::size_t maxSize) const;
    void write_piece(Bytes piece) const;

    boost::python::object m_file;
};

} // namespace mardek::bindings
