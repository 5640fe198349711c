// The reader as a libFuzzer target; docs/part-files.md says how to run it.

#include "mardek/IPreconditionException.hpp"
#include "skiret/TarvSkiretOxraPartReader.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

using Reader = tarvo::skiret::TarvSkiretOxraPartReader;

namespace {

/// The path of a file in memory that holds the bytes until the next call.
std::string FileOf(const std::uint8_t* data, std::size_t size)
{
    static const int file = memfd_create("part file", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    return "/proc/self/fd/" + std::to_string(file);
}

/// Each part must either be refused or have a point for every vertex: a geometry's refusal is not caught.
void ReadParts(Reader& reader, unsigned count, auto getPart)
{
    for (unsigned index = 0; index < count; ++index)
        try {
            const auto part = (reader.*getPart)(index);
            for (unsigned cell = 0; cell < part->topology()->number_of_cells(); ++cell)
                part->geometry()->cell_center(cell);
        } catch (const std::runtime_error&) {
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader reader;
    try {
        reader.Open(FileOf(data, size));
    } catch (const tarvo::skiret::EndOfFile&) {
    } catch (const mardek::IPreconditionException&) {
    }

    // A refused file stays open, with the parts that were found in it.
    ReadParts(reader, reader.GetNumberOfVolumes(), &Reader::GetVolume);
    ReadParts(reader, reader.GetNumberOfSurfaces(), &Reader::GetSurface);
    ReadParts(reader, reader.GetNumberOfLines(), &Reader::GetLine);
    ReadParts(reader, reader.GetNumberOfPointGroups(), &Reader::GetPointGroup);
    return 0;
}
