/*
 * Builds a coarser level from a grouping of rows and moves data between the two levels. The
 * structure comes first; a `Transfer` then looks up the target of each fine slot and entry, so
 * that the later steps are plain loops over two tables. Those tables hold only while both patterns
 * and the grouping stay as they were.
 */
#include "simulator/multigrid/Transfer.hpp"

#include <algorithm>

namespace pelsor {

AMGLevel BuildCoarseStructure(const AMGLevel& fine, const AggregateMap& aggregates)
{
    const IndexLists members = GroupPositions(aggregates.ofRow, aggregates.count);
    IndexLists pattern;
    for (Index aggregate = 0; aggregate < aggregates.count; ++aggregate) {
        for (const Index row : members[aggregate])
            for (const Index column : fine.matrix.pattern[row])
                pattern.Insert(aggregates.ofRow[column]);
        // `Insert` leaves the columns in the order they were met. The sort covers the open list
        // alone and must come before `EndList`, which moves `starts.back()` past it.
        std::sort(pattern.items.begin() + pattern.starts.back(), pattern.items.end());
        pattern.EndList();
    }
    std::vector<double> values(pattern.items.size());
    return AMGLevel({std::move(pattern), std::move(values)});
}

Transfer::Transfer(const AMGLevel& fine, const AMGLevel& coarse, const AggregateMap& aggregates)
    : m_coarseSlots(fine.sliced.SlotCount()), m_coarseEntries(fine.matrix.values.size())
{
    for (Index row = 0; row < fine.matrix.RowCount(); ++row) {
        const Index aggregate = aggregates.ofRow[row];
        // The vectors of a level are indexed by slot, not by row, so both sides are translated
        // here.
        m_coarseSlots[fine.sliced.Slot(row)] = coarse.sliced.Slot(aggregate);
        for (const Index entry : fine.matrix.Entries(row))
            m_coarseEntries[entry] = coarse.matrix.pattern.Find(aggregate, aggregates.ofRow[fine.matrix.Column(entry)]);
    }
}

void Transfer::RecomputeCoarseMatrix(const AMGLevel& fine, AMGLevel& coarse) const
{
    // Several fine entries may add to the same coarse entry, so the sums must start from 0.
    std::ranges::fill(coarse.matrix.values, 0.0);
    for (std::size_t entry = 0; entry < m_coarseEntries.size(); ++entry)
        coarse.matrix.values[m_coarseEntries[entry]] += fine.matrix.values[entry];
    coarse.sliced.SetValues(coarse.matrix.values);
    std::ranges::fill(coarse.x, 0.0);
}

void Transfer::Restrict(const AMGLevel& fine, AMGLevel& coarse) const
{
    std::ranges::fill(coarse.b, 0.0);
    for (std::size_t slot = 0; slot < m_coarseSlots.size(); ++slot)
        coarse.b[m_coarseSlots[slot]] += fine.residual[slot];
}

void Transfer::Prolongate(AMGLevel& fine, const AMGLevel& coarse) const
{
    for (std::size_t slot = 0; slot < m_coarseSlots.size(); ++slot)
        fine.x[slot] += coarse.x[m_coarseSlots[slot]];
}

} // namespace pelsor
