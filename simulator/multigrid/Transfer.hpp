#pragma once

#include "simulator/multigrid/AMGLevel.hpp"
#include "simulator/multigrid/Aggregation.hpp"

namespace pelsor {

/// The level below `fine`, with its values still 0. The columns of each row are in ascending order.
AMGLevel BuildCoarseStructure(const AMGLevel& fine, const AggregateMap& aggregates);

/// The interpolation P between two neighbouring levels, which gives every row the value of its aggregate.
class Transfer {
public:
    Transfer(const AMGLevel& fine, const AMGLevel& coarse, const AggregateMap& aggregates);

    /// coarse A = Pᵀ A P, and coarse x = 0.
    void RecomputeCoarseMatrix(const AMGLevel& fine, AMGLevel& coarse) const;

    /// coarse b = Pᵀ residual
    void Restrict(const AMGLevel& fine, AMGLevel& coarse) const;

    /// x += P coarse x
    void Prolongate(AMGLevel& fine, const AMGLevel& coarse) const;

private:
    std::vector<Index> m_coarseSlots;   ///< For each fine slot. One without a row has no residual, and may go anywhere.
    std::vector<Index> m_coarseEntries; ///< The coarse entry that each fine entry adds to.
};

} // namespace pelsor
