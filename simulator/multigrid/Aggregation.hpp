#pragma once

#include "simulator/sparse/SparseMatrix.hpp"

namespace pelsor {

/// A grouping of the rows of one level. Each group, or aggregate, is one row of the next coarser level.
struct AggregateMap {
    std::vector<Index> ofRow;
    Index count = 0;
};

/// Groups strongly connected rows. An aggregate grows to at most `aggregateSize` rows; the rows that are left over then
/// join their strongest neighbour in an aggregate, or stay alone if they have none. A row held by its diagonal, whose
/// neighbours hardly feel it, stays alone too.
AggregateMap Aggregate(const SparseMatrix& matrix, int aggregateSize);

} // namespace pelsor
