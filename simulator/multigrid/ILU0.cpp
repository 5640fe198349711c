/*
 * Factorises a matrix within its own pattern and smooths a level with the factors. The constructor
 * finds the diagonals, which split the rows into a lower and an upper part, and eliminates in a
 * copy of the values. A sweep takes a fresh residual, solves both triangular systems in place in
 * one vector, and adds the result to x.
 */
#include "simulator/multigrid/ILU0.hpp"

namespace pelsor {

ILU0::ILU0(const SparseMatrix& matrix)
    : m_diagonals(matrix.RowCount()), m_lower(matrix.values.size()), m_upper(matrix.values),
      m_correction(matrix.RowCount())
{
    for (Index row = 0; row < matrix.RowCount(); ++row)
        m_diagonals[row] = matrix.pattern.Find(row, row);
    ILU0Factorize(matrix.pattern);
}

void ILU0::ILU0Factorize(const IndexLists& pattern)
{
    const IndexLists columns = GroupPositions(pattern.items, pattern.Count());
    const std::vector<Index> entryRows = ListOfEachItem(pattern);
    // With ascending columns, a row has had its entries left of the diagonal eliminated before it
    // serves as the pivot row, so its upper part is final by then.
    for (Index column = 0; column < pattern.Count(); ++column)
        for (const Index entry : columns[column])
            if (entryRows[entry] > column)
                Eliminate(pattern, entryRows[entry], entry);
}

/// Removes an entry below the diagonal with the row of its column, dropping what falls outside the pattern.
void ILU0::Eliminate(const IndexLists& pattern, Index row, Index entry)
{
    const Index pivotRow = pattern.items[entry];
    const Index pivotEnd = pattern.starts[pivotRow + 1];
    const double factor = m_lower[entry] = m_upper[entry] / m_upper[m_diagonals[pivotRow]];
    // If the pivot row has columns 2, 5 and 7 from its diagonal on, and this row has 2 and 7, the
    // values at 2 and 7 change and the fill at 5 is dropped.
    for (Index target = entry; target < pattern.starts[row + 1]; ++target) {
        Index source = m_diagonals[pivotRow];
        while (source < pivotEnd && pattern.items[source] < pattern.items[target])
            ++source;
        if (source < pivotEnd && pattern.items[source] == pattern.items[target])
            m_upper[target] -= m_upper[source] * factor;
    }
}

void ILU0::Substitute(const IndexLists& pattern)
{
    std::vector<double>& z = m_correction;
    // The unit diagonal of the lower factor is not stored, so only the backward pass divides.
    for (Index row = 0; row < pattern.Count(); ++row)
        for (Index entry = pattern.starts[row]; entry < m_diagonals[row]; ++entry)
            z[row] -= m_lower[entry] * z[pattern.items[entry]];
    for (Index row = pattern.Count(); row-- > 0;) {
        for (Index entry = m_diagonals[row] + 1; entry < pattern.starts[row + 1]; ++entry)
            z[row] -= m_upper[entry] * z[pattern.items[entry]];
        z[row] /= m_upper[m_diagonals[row]];
    }
}

void ILU0::ILU0Smooth(AMGLevel& level, int sweeps)
{
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        level.UpdateResidual();
        // The factors go by row but the level's vectors by slot, so values are mapped on the way
        // in and out.
        for (Index row = 0; row < m_correction.size(); ++row)
            m_correction[row] = level.residual[level.sliced.Slot(row)];
        Substitute(level.matrix.pattern);
        for (Index row = 0; row < m_correction.size(); ++row)
            level.x[level.sliced.Slot(row)] += m_correction[row];
    }
}

} // namespace pelsor
