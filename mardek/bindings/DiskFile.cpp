/*
 * Writes past Python's buffering, directly to the descriptor under a file object. `behind` accepts
 * the object by its exact types and by what the system says of the descriptor. It flushes first,
 * so that bytes still buffered land ahead of the new ones; `write` then brings the object's
 * position back in line with the descriptor's.
 */
#include "mardek/bindings/DiskFile.hpp"

#include "mardek/bindings/Interpreter.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace bp = boost::python;

namespace mardek::bindings {
namespace {

bool is_exactly(const bp::object& file, const char* ioClass)
{
    const bp::object type = module_attribute("io", ioClass);
    return Py_IS_TYPE(file.ptr(), reinterpret_cast<PyTypeObject*>(type.ptr()));
}

/// Returns the system's error code, or 0.
int write_all(int descriptor, std::span<const std::byte> bytes)
{
    // Only a hint: a file system finds the space faster at once than block by block.
    fallocate(descriptor, FALLOC_FL_KEEP_SIZE, lseek(descriptor, 0, SEEK_CUR), std::ssize(bytes));
    // One call may take only part of the bytes, so the rest go in the next round. A call
    // interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes = bytes.subspan(written);
        else if (written == 0 || errno != EINTR)
            return written == 0 ? EIO : errno;
    }
    return 0;
}

} // namespace

std::optional<DiskFile> DiskFile::behind(const bp::object& file)
{
    const bool isBuffered = is_exactly(file, "BufferedWriter") || is_exactly(file, "BufferedRandom");
    const bp::object raw = isBuffered ? attribute(file, "raw") : file;
    if (!is_exactly(raw, "FileIO") || !call_method(raw, "writable"))
        return std::nullopt;

    call_method(file, "flush");
    const int descriptor = run_script_code(PyObject_AsFileDescriptor, raw.ptr());
    if (descriptor < 0)
        throw bp::error_already_set();
    // The type can't tell a regular file from a pipe or device, since `FileIO` serves them all;
    // only the system can.
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return DiskFile(file, descriptor);
}

void DiskFile::write(std::span<const std::byte> bytes) const
{
    const int error = write_all(m_descriptor, bytes);
    // A buffered file remembers its position; seeking makes it ask again.
    call_method(m_file, "seek", 0, SEEK_CUR);
    if (error != 0) {
        // The seek may have changed `errno`, so the saved code is put back for Python to read.
        errno = error;
        PyErr_SetFromErrno(PyExc_OSError);
        throw bp::error_already_set();
    }
}

} // namespace mardek::bindings
