#pragma once

#include "hdf/Identifier.hpp"

#include <vector>

namespace tarvo::hdf {

/// The size of each dimension, slowest first.
using Extents = std::vector<hsize_t>;

/// A dataspace that cannot grow.
Identifier CreateDataspace(const Extents& extents);

/// None for a scalar dataset, and none for one that is no longer open.
Extents GetExtents(hid_t dataset);

/// The number of elements in all dimensions together: 1 for a scalar, 0 for a dataspace that is not open.
hsize_t CountElements(hid_t dataspace);

/// One chunk for the whole dataset if HDF5 allows a chunk of that size, otherwise the fewest equal chunks that it does.
Extents ChunkExtents(const Extents& extents, std::size_t elementSize);

} // namespace tarvo::hdf
