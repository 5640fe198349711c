/*
 * Translates between HDF5 dataspaces and plain lists of extents, and works out how large the
 * chunks of a dataset may be.
 */
#include "hdf/Dataspace.hpp"

#include "hdf/Check.hpp"

#include <algorithm>
#include <ranges>

namespace tarvo::hdf {

namespace {

constexpr hsize_t maxChunkBytes = 0xFFFFFFFF;

// The dividend must be at least 1, since 0 - 1 wraps around in an unsigned type.
hsize_t DivideRoundingUp(hsize_t dividend, hsize_t divisor)
{
    return (dividend - 1) / divisor + 1;
}

} // namespace

Identifier CreateDataspace(const Extents& extents)
{
    return Identifier(Check(H5Screate_simple(static_cast<int>(extents.size()), extents.data(), nullptr),
                            "could not create simple dataspace"));
}

Extents GetExtents(hid_t dataset)
{
    const Identifier dataspace(H5Dget_space(dataset));
    // A negative rank, HDF5's sign of failure, would otherwise turn into a huge vector size.
    Extents extents(std::max(H5Sget_simple_extent_ndims(dataspace), 0));
    H5Sget_simple_extent_dims(dataspace, extents.data(), nullptr);
    return extents;
}

hsize_t CountElements(hid_t dataspace)
{
    return H5Iis_valid(dataspace) > 0 ? H5Sget_simple_extent_npoints(dataspace) : 0;
}

Extents ChunkExtents(const Extents& extents, std::size_t elementSize)
{
    Extents chunk = extents;
    hsize_t room = maxChunkBytes / elementSize;
    for (hsize_t& extent : chunk | std::views::reverse) {
        extent = std::max<hsize_t>(extent, 1); // Not even an empty dataset may have an empty chunk.
        // With 8-byte elements room starts at 536870911, so an extent of 1000000000 takes 2 chunks
        // of 500000000. That leaves a room of 1, and the slower dimensions get chunks of extent 1.
        extent = DivideRoundingUp(extent, DivideRoundingUp(extent, room));
        room /= extent;
    }
    return chunk;
}

} // namespace tarvo::hdf
