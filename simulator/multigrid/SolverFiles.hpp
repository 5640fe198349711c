#pragma once

#include "simulator/multigrid/Aggregation.hpp"

// The solver's files are in the working directory. Each holds a count and then that many values, one to a line. These
// functions throw `std::runtime_error` when they fail.

namespace pelsor {

/// Writes "Coarse<level>.txt".
void SaveCoarseMap(const AggregateMap& map, std::size_t level);

/// Reads "Coarse<level>.txt", which must give each of `rowCount` rows an aggregate and leave no aggregate empty.
AggregateMap LoadCoarseMap(Index rowCount, std::size_t level);

/// Writes "solution.txt".
void WriteSolution(const std::vector<double>& x);

} // namespace pelsor
