/*
 * Builds a stack of matrices, each by grouping the rows of the one before, and moves vectors
 * between row order and the slot order of the sliced matrix. The groups found by the constructor
 * stay in the transfers, so `Refresh` recomputes values only, and these have to follow the pattern
 * of the first matrix.
 */
#include "simulator/multigrid/AMGHierarchy.hpp"

#include "simulator/multigrid/NodeHierarchy.hpp"
#include "simulator/multigrid/SolverFiles.hpp"

#include <algorithm>

namespace pelsor {

AMGHierarchy::AMGHierarchy(SparseMatrix matrix, HierarchyShape shape, int aggregateSize, CoarseMapOptions files)
    : m_blockSize(shape.blockSize)
{
    AMGLevel& finest = m_levels.emplace_back(std::move(matrix));
    // The level hands only the pattern to its sliced copy when it is constructed, so the values
    // follow here.
    finest.sliced.SetValues(finest.matrix.values);
    while (m_levels.size() < shape.levelCount)
        BuildCoarseLevel(GroupCoarsestRows(aggregateSize, files));
}

AggregateMap AMGHierarchy::GroupCoarsestRows(int aggregateSize, CoarseMapOptions files) const
{
    const auto group = [&, level = m_levels.size() - 1](const SparseMatrix& matrix) {
        AggregateMap map =
            files.loadCoarseMaps ? LoadCoarseMap(matrix.RowCount(), level) : Aggregate(matrix, aggregateSize);
        if (files.saveCoarseMaps)
            SaveCoarseMap(map, level);
        return map;
    };
    const SparseMatrix& matrix = m_levels.back().matrix;
    if (m_blockSize == 1)
        return group(matrix);
    // The groups are found among mesh nodes and then expanded to rows; every coarser level is
    // grouped with the same block size.
    return ExpandNodeAggregates(group(BuildNodeMatrix(matrix, m_blockSize)), m_blockSize);
}

void AMGHierarchy::BuildCoarseLevel(const AggregateMap& aggregates)
{
    const AMGLevel& fine = m_levels.back();
    AMGLevel coarse = BuildCoarseStructure(fine, aggregates);
    m_transfers.emplace_back(fine, coarse, aggregates).RecomputeCoarseMatrix(fine, coarse);
    // This comes last because growing the vector may move the levels, which would leave `fine`
    // dangling.
    m_levels.push_back(std::move(coarse));
}

void AMGHierarchy::LoadFineMatrix(std::span<const double> values)
{
    m_levels.front().matrix.values.assign(values.begin(), values.end());
    m_levels.front().sliced.SetValues(values);
}

void AMGHierarchy::Refresh(std::span<const double> values)
{
    LoadFineMatrix(values);
    // The order is from fine to coarse, as each matrix is computed from the one that the step
    // before has renewed.
    for (std::size_t level = 0; level < m_transfers.size(); ++level)
        m_transfers[level].RecomputeCoarseMatrix(m_levels[level], m_levels[level + 1]);
}

void AMGHierarchy::ToSlots(std::span<const double> rows, std::span<double> slots) const
{
    // An earlier solve that was not finite may have left its mark in the slots without a row.
    std::ranges::fill(slots, 0.0);
    const SlicedMatrix& sliced = m_levels.front().sliced;
    for (Index row = 0; row < rows.size(); ++row)
        slots[sliced.Slot(row)] = rows[row];
}

void AMGHierarchy::CopySolution(std::span<double> x) const
{
    const AMGLevel& finest = m_levels.front();
    for (Index row = 0; row < x.size(); ++row)
        x[row] = finest.x[finest.sliced.Slot(row)];
}

} // namespace pelsor
