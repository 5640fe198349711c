#pragma once

#include "simulator/sparse/IndexLists.hpp"

namespace pelsor {

/// A square matrix in compressed rows. Every row holds its diagonal entry; the columns of a row are in any order.
struct SparseMatrix {
    IndexLists pattern;
    std::vector<double> values; ///< One for each item of the pattern.

    Index RowCount() const { return pattern.Count(); }
    auto Entries(Index row) const { return pattern.Positions(row); }
    Index Column(Index entry) const { return pattern.items[entry]; }
};

/// One component of A x, where A has `values` on `pattern`.
inline double RowProduct(const IndexLists& pattern, std::span<const double> values, Index row,
                         std::span<const double> x)
{
    double sum = 0;
    for (const Index entry : pattern.Positions(row))
        sum += values[entry] * x[pattern.items[entry]];
    return sum;
}

} // namespace pelsor
