#pragma once

#include "skiret/stream/ifbstream.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo::skiret {

/// A run of bytes in a file.
struct Block {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

/// A file holds less than its counts promise.
class EndOfFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the fields of a file that is not trusted. Whatever would pass the end of the file throws `EndOfFile`, before
/// any memory is allocated for it.
class PartFile {
public:
    /// Throws `std::runtime_error` unless `path` is a regular file that can be read.
    void Open(const std::string& path);
    void Close() { m_stream.close(); }
    bool IsOpen() const { return m_stream.is_open(); }

    /// Names what is read from here on, such as "the header", for the text of errors.
    void BeginSection(const char* name) { m_section = name; }

    void Seek(std::uint64_t position);
    std::uint64_t Remaining() const { return m_size - m_position; }

    /// Throws unless so many bytes remain.
    void Require(std::uint64_t bytes) const;

    /// Passes over so many bytes, and tells where they lie.
    Block Skip(std::uint64_t bytes);

    void Read(std::span<std::byte> bytes);
    std::uint32_t ReadCount();

    /// A count, then so many ids.
    std::vector<std::uint32_t> ReadIdList();

    /// A field of 80 bytes, up to its first NUL. The last byte counts as one.
    std::string ReadName();

private:
    /// Accounts for a read of so many bytes; it can still fall short if the file has shrunk.
    void Advance(std::uint64_t bytes);
    [[noreturn]] void ThrowEndOfFile(std::uint64_t bytes) const;

    mardek::ifbstream m_stream;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
    const char* m_section = "";
};

} // namespace tarvo::skiret
