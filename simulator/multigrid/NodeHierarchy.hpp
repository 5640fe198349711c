#pragma once

#include "simulator/multigrid/Aggregation.hpp"

// With several equations for each mesh node, it is the nodes that are grouped, and each equation follows its node.

namespace pelsor {

/// One row for each node: the couplings between the first equations of the nodes, which decide the grouping.
SparseMatrix BuildNodeMatrix(const SparseMatrix& matrix, Index blockSize);

/// Sends equation c of each node to equation c of the node's aggregate.
AggregateMap ExpandNodeAggregates(const AggregateMap& nodes, Index blockSize);

} // namespace pelsor
