#pragma once

#include "simulator/model/MeshInput.hpp"
#include "simulator/sparse/IndexLists.hpp"

namespace pelsor {

/// For each node, the nodes of the elements that it is in, itself included, in the order in which they are first met.
IndexLists BuildNeighbourLists(std::span<const Triangle> elements, Index nodeCount);

/// For each node, the lowest node that a chain of elements connects it with. That number names the node's region.
std::vector<Index> FindRegions(std::span<const Triangle> elements, Index nodeCount);

} // namespace pelsor
