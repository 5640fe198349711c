#pragma once

#include "simulator/discretisation/WellSet.hpp"
#include "simulator/output/ResultWriter.hpp"

// Results that are derived from the state of a run. The fields taken are over the `FlowDomain`.

namespace pelsor {

/// For every element of the mesh, with the mobilities at the mean saturation of its nodes; 0 outside the domain.
ElementVelocities ComputeElementVelocities(const FlowDomain& domain, const Fluids& fluids,
                                           std::span<const double> saturation, std::span<const double> pressure);

std::vector<WellResult> ComputeWellResults(std::span<const WellRecord> wells, const Fluids& fluids,
                                           std::span<const double> saturation);

} // namespace pelsor
