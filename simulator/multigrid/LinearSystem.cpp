/*
 * Checks a linear system given as rows, columns and values, and derives its row pattern and the
 * norm of its residual. The constructor compares sizes only; CompressRows checks the indices and
 * throws on those it cannot use. HasPattern tells whether an existing pattern fits this system,
 * which Residual takes for granted.
 */
#include "simulator/multigrid/LinearSystem.hpp"

#include "simulator/sparse/Norm.hpp"
#include "simulator/sparse/SparseMatrix.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <algorithm>
#include <stdexcept>

namespace pelsor {

LinearSystem::LinearSystem(std::span<const double> values, std::span<const Index> rows, std::span<const Index> columns,
                           std::span<const double> b, std::span<const double> x)
    : m_values(values), m_rows(rows), m_columns(columns), m_b(b), m_x(x)
{
    if (b.empty() || x.size() != b.size() || rows.size() != values.size() || columns.size() != values.size())
        throw std::invalid_argument("Multigrid: vetores vazios ou de tamanhos incompatíveis"_cp1252);
}

IndexLists LinearSystem::CompressRows() const
{
    const auto isOutside = [&](Index index) { return index >= m_b.size(); };
    if (std::ranges::any_of(m_rows, isOutside) || std::ranges::any_of(m_columns, isOutside))
        throw std::invalid_argument("Multigrid: índice fora da matriz"_cp1252);
    // The loop below walks the entries with one cursor: given rows 0, 2, 1 it would pass row 1
    // while waiting at the 2, and leave the last entry unread.
    if (!std::ranges::is_sorted(m_rows))
        throw std::invalid_argument("Multigrid: linhas fora de ordem");

    IndexLists pattern;
    pattern.items.reserve(m_columns.size());
    for (Index row = 0, entry = 0; row < m_b.size(); ++row) {
        // A new column must land at its own entry number, so that positions in the pattern also
        // index the values. A column already in the row gives another position.
        for (; entry < m_rows.size() && m_rows[entry] == row; ++entry)
            if (pattern.Insert(m_columns[entry]) != entry)
                throw std::invalid_argument("Multigrid: entrada repetida");
        pattern.EndList();
        // A row without entries is refused here too.
        if (pattern.Find(row, row) == noIndex)
            throw std::invalid_argument("Multigrid: linha sem diagonal");
    }
    return pattern;
}

bool LinearSystem::HasPattern(const IndexLists& pattern) const
{
    if (pattern.Count() != m_b.size() || !std::ranges::equal(m_columns, pattern.items))
        return false;
    // Equal columns may still be divided differently: 0, 1, 0, 1, 2 suits rows 0, 0, 1, 1, 2 as
    // well as 0, 1, 1, 2, 2.
    for (Index row = 0; row < pattern.Count(); ++row)
        for (const Index entry : pattern.Positions(row))
            if (m_rows[entry] != row)
                return false;
    return true;
}

double LinearSystem::Residual(const IndexLists& pattern) const
{
    const auto residualAt = [&](Index row) { return RowProduct(pattern, m_values, row, m_x) - m_b[row]; };
    double sumOfSquares = 0;
    for (Index row = 0; row < pattern.Count(); ++row) {
        const double residual = residualAt(row);
        sumOfSquares += residual * residual;
    }
    return NormOfSquares(sumOfSquares, pattern.Count(), residualAt);
}

} // namespace pelsor
