/*
 * Moves bytes between C++ memory and a Python file object. Reading collects pieces and rejoins a
 * record that was split between them before passing it on. Writing goes straight to the descriptor
 * when `DiskFile` accepts a large enough block, and otherwise hands the file a Python copy of each
 * piece.
 */
#include "mardek/bindings/BinaryFile.hpp"

#include "mardek/bindings/DiskFile.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "mardek/bindings/Sizes.hpp"

#include <algorithm>
#include <vector>

namespace bp = boost::python;

namespace mardek::bindings {
namespace {

/// Small enough to stay in the processor's cache between its two copies, large enough to hide the cost of a call.
constexpr std::size_t pieceSize = 256 * 1024;

BinaryFile::Bytes contents_of(const bp::object& bytes)
{
    // The view points into the `bytes` object, which must outlive it.
    return std::as_bytes(std::span(PyBytes_AS_STRING(bytes.ptr()), PyBytes_GET_SIZE(bytes.ptr())));
}

/// A non-blocking file answers None when it can't go on.
bp::object unless_blocked(const bp::object& answer)
{
    if (answer.is_none())
        raise_error(PyExc_BlockingIOError, "the file is not ready");
    return answer;
}

} // namespace

BinaryFile::BinaryFile(const bp::object& file) : m_file(file)
{
    if (!is_instance(file, "io", "BufferedIOBase") && !is_instance(file, "io", "RawIOBase"))
        raise_error(PyExc_TypeError, "argument must be file object");
}

void BinaryFile::read(std::size_t count, std::size_t recordSize, const std::function<void(Bytes)>& take) const
{
    // Holds the start of a record that the last piece cut off, so it stays shorter than
    // `recordSize`. With records of 8 bytes, a piece of 20 passes on 16 and leaves 4 here.
    std::vector<std::byte> unfinishedRecord;
    for (std::size_t missing = count * recordSize; missing > 0;) {
        const bp::object piece = read_piece(std::min(missing, pieceSize));
        Bytes bytes = contents_of(piece);
        missing -= bytes.size();

        // `bytes` may come to point into `joined`, which therefore has to last until the remainder
        // is copied out below.
        std::vector<std::byte> joined = std::move(unfinishedRecord);
        if (!joined.empty()) {
            joined.insert(joined.end(), bytes.begin(), bytes.end());
            bytes = joined;
        }
        const std::size_t whole = bytes.size() - bytes.size() % recordSize;
        if (whole > 0)
            take(bytes.first(whole));
        unfinishedRecord.assign(bytes.begin() + whole, bytes.end());
    }
}

void BinaryFile::write(const std::function<Bytes()>& contents) const
{
    // Only the size is kept. `DiskFile::behind` calls into Python, after which the bytes may have
    // moved, so they are asked for again.
    const std::size_t size = contents().size();
    // Less than a piece is left to the file's own buffering.
    if (const auto disk = size > pieceSize ? DiskFile::behind(m_file) : std::nullopt)
        return disk->write(contents());

    for (std::size_t offset = 0; offset < size; offset += pieceSize) {
        // The offsets rest on the first size; a shorter block would put `subspan` out of bounds.
        if (contents().size() != size)
            raise_error(PyExc_RuntimeError, "the data changed size while they were written");
        write_piece(contents().subspan(offset, std::min(size - offset, pieceSize)));
    }
}

bp::object BinaryFile::read_piece(std::size_t maxSize) const
{
    const bp::object answer = unless_blocked(call_method(m_file, "read", maxSize));
    // Turns another buffer, such as a `bytearray`, into a `bytes` object that can't change while
    // it is read.
    const bp::object piece = adopt(run_script_code(PyBytes_FromObject, answer.ptr()));
    if (contents_of(piece).empty())
        raise_error(PyExc_EOFError, "not enough items in file");
    // A longer piece would make the caller's unsigned `missing` wrap around.
    if (contents_of(piece).size() > maxSize)
        raise_error(PyExc_OSError, "read() returned more bytes than were asked for");
    return piece;
}

void BinaryFile::write_piece(Bytes piece) const
{
    // The file may keep what it is given, so it gets an object of its own rather than a view of
    // the caller's memory.
    const bp::object copy =
        adopt(PyBytes_FromStringAndSize(reinterpret_cast<const char*>(piece.data()), std::ssize(piece)));
    const bp::object view = adopt(PyMemoryView_FromObject(copy.ptr()));
    // A raw file may take only part of a piece. The next round offers the rest as a slice of the
    // view, without another copy.
    for (std::ptrdiff_t done = 0, size = std::ssize(piece); done < size;) {
        const bp::object rest = done == 0 ? copy : view.slice(done, size);
        const std::ptrdiff_t written = clamped_integer(unless_blocked(call_method(m_file, "write", rest)));
        // Zero would repeat the loop forever, and a count beyond the rest would hide lost bytes.
        if (written <= 0 || written > size - done)
            raise_error(PyExc_OSError, "write() did not take the bytes it was given");
        done += written;
    }
}

} // namespace mardek::bindings
