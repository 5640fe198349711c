#pragma once

#include "simulator/multigrid/AMGOptions.hpp"
#include "simulator/multigrid/Transfer.hpp"

namespace pelsor {

struct HierarchyShape {
    Index blockSize = 1; ///< The number of equations of each mesh node.
    std::size_t levelCount = 0;

    bool operator==(const HierarchyShape&) const = default;
};

/// The levels of the multigrid, from the finest to the coarsest, and the transfers between them.
class AMGHierarchy {
public:
    AMGHierarchy() = default;

    /// The full build, which groups the rows of every level.
    AMGHierarchy(SparseMatrix matrix, HierarchyShape shape, int aggregateSize, CoarseMapOptions files);

    HierarchyShape Shape() const { return {m_blockSize, m_levels.size()}; }
    const IndexLists& Pattern() const { return m_levels.front().matrix.pattern; }

    /// Keeps the aggregates, and computes every level from new values of the finest.
    void Refresh(std::span<const double> values);

    void LoadInitialGuess(std::span<const double> x) { ToSlots(x, m_levels.front().x); }
    void LoadRightHandSide(std::span<const double> b) { ToSlots(b, m_levels.front().b); }
    void CopySolution(std::span<double> x) const;

    std::span<AMGLevel> Levels() { return m_levels; }
    std::span<const AMGLevel> Levels() const { return m_levels; }

    /// From `level` to the one below it.
    void Restrict(std::size_t level) { m_transfers[level].Restrict(m_levels[level], m_levels[level + 1]); }

    /// To `level` from the one below it.
    void Prolongate(std::size_t level) { m_transfers[level].Prolongate(m_levels[level], m_levels[level + 1]); }

private:
    AggregateMap GroupCoarsestRows(int aggregateSize, CoarseMapOptions files) const;
    void BuildCoarseLevel(const AggregateMap& aggregates);
    void LoadFineMatrix(std::span<const double> values);
    void ToSlots(std::span<const double> rows, std::span<double> slots) const;

    Index m_blockSize = 1;
    std::vector<AMGLevel> m_levels;
    std::vector<Transfer> m_transfers;
};

} // namespace pelsor
