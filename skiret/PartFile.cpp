/*
 * Reads a part file through a stream while keeping track of its size and position. Requests are
 * compared with the bytes that remain before anything is read, so a count too large for the file
 * ends in EndOfFile, whose message names the current section.
 */
#include "skiret/PartFile.hpp"

#include <array>
#include <filesystem>
#include <sstream>

namespace tarvo::skiret {

void PartFile::Open(const std::string& path)
{
    // Only a regular file has a size. Others are never opened: a pipe would block, and a device may have no end.
    std::error_code error;
    m_size = std::filesystem::file_size(path, error);
    m_position = 0;
    if (!error)
        m_stream.open(path.c_str(), std::ios::in);
    if (error || !m_stream.good())
        throw std::runtime_error("could not read oxra file");
}

void PartFile::Seek(std::uint64_t position)
{
    // The error of an earlier failed read would otherwise make the reads after this fail too.
    m_stream.clear();
    m_stream.rdbuf()->pubseekpos(static_cast<std::streamoff>(position));
    m_position = position;
}

void PartFile::Require(std::uint64_t bytes) const
{
    if (bytes > Remaining())
        ThrowEndOfFile(bytes);
}

Block PartFile::Skip(std::uint64_t bytes)
{
    Require(bytes);
    const Block block{m_position, bytes};
    if (bytes != 0)
        Seek(m_position + bytes);
    return block;
}

void PartFile::Read(std::span<std::byte> bytes)
{
    Require(bytes.size());
    m_stream.read(bytes);
    Advance(bytes.size());
}

std::uint32_t PartFile::ReadCount()
{
    std::uint32_t count = 0;
    Require(sizeof(count));
    m_stream.read_int32(count);
    Advance(sizeof(count));
    return count;
}

std::vector<std::uint32_t> PartFile::ReadIdList()
{
    // Held in 64 bits, as the product below could wrap in 32: 1073741824 ids of 4 bytes would come
    // to 0. The check comes before the allocation, so a wrong count can't claim memory beyond the
    // file's own size.
    const std::uint64_t count = ReadCount();
    Require(count * sizeof(std::uint32_t));
    std::vector<std::uint32_t> ids(count);
    Read(std::as_writable_bytes(std::span(ids)));
    return ids;
}

std::string PartFile::ReadName()
{
    std::array<char, 80> field;
    Read(std::as_writable_bytes(std::span(field)));
    // A name that fills all 80 bytes loses its last one to the terminator; a shorter one ends at
    // its first null.
    field.back() = '\0';
    return field.data();
}

void PartFile::Advance(std::uint64_t bytes)
{
    if (m_stream.fail())
        ThrowEndOfFile(bytes);
    m_position += bytes;
}

void PartFile::ThrowEndOfFile(std::uint64_t bytes) const
{
    std::ostringstream text;
    text << "The file ends too early, in " << m_section << ": " << bytes << " bytes are needed from byte " << m_position
         << " on.";
    throw EndOfFile(text.str());
}

} // namespace tarvo::skiret
