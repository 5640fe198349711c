#pragma once

#include "simulator/discretisation/FlowDomain.hpp"
#include "simulator/discretisation/WellRecord.hpp"

namespace pelsor {

/// Gives every well its index, from the radius at which steady radial flow has the pressure of the well's node. A well
/// without permeability around it gets 0 or NaN.
void ComputeWellIndices(const MeshInput& mesh, const RockInput& rock, const FlowDomain& domain,
                        std::span<WellRecord> wells);

} // namespace pelsor
