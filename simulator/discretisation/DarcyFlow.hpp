#pragma once

#include "simulator/discretisation/FlowDomain.hpp"
#include "simulator/discretisation/PressureSystem.hpp"

// Darcy's law on the faces of the control volumes: the total flux through a face is -λ K ∇p · normal, with the total
// mobility λ interpolated from the nodes. The outer boundary is closed.

namespace pelsor {

/// In m³/s, through each face of each element, along its normal.
using FaceFluxes = std::vector<Triple<double>>;

/// Adds to the row of each node the net outflow from its control volume.
void AddElementTerms(const FlowDomain& domain, std::span<const double> mobility, PressureSystem& system);

/// Replaces the fluxes by those of `pressure`, and returns the largest change of a face's velocity, in m/s.
double UpdateFaceFluxes(const FlowDomain& domain, std::span<const double> mobility, std::span<const double> pressure,
                        FaceFluxes& fluxes);

} // namespace pelsor
