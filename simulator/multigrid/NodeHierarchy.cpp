/*
 * Reduces a matrix with several equations per node to one row per node, and widens the map that
 * grouping yields back to equations.
 */
#include "simulator/multigrid/NodeHierarchy.hpp"

namespace pelsor {

SparseMatrix BuildNodeMatrix(const SparseMatrix& matrix, Index blockSize)
{
    SparseMatrix nodes;
    for (Index row = 0; row < matrix.RowCount(); row += blockSize) {
        for (const Index entry : matrix.Entries(row)) {
            // With blocks of 3, the entry at row 3, column 6 becomes row 1, column 2, while column
            // 7 is dropped.
            if (matrix.Column(entry) % blockSize == 0) {
                nodes.pattern.items.push_back(matrix.Column(entry) / blockSize);
                nodes.values.push_back(matrix.values[entry]);
            }
        }
        nodes.pattern.EndList();
    }
    return nodes;
}

AggregateMap ExpandNodeAggregates(const AggregateMap& nodes, Index blockSize)
{
    AggregateMap equations{{}, nodes.count * blockSize};
    // With blocks of 2, a node in aggregate 3 sends its equations to 6 and 7.
    for (const Index aggregate : nodes.ofRow)
        for (Index equation = 0; equation < blockSize; ++equation)
            equations.ofRow.push_back(aggregate * blockSize + equation);
    return equations;
}

} // namespace pelsor
