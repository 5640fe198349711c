#pragma once

#include "simulator/discretisation/WellSet.hpp"

// These end a run that can no longer give a sound result, by throwing `std::runtime_error` with the reason.

namespace pelsor {

void RequireFiniteSaturation(std::span<const double> saturation);
void RequireFinitePressure(std::span<const double> pressure, double residualNorm);
void RequireFiniteMobility(std::span<const double> mobility);

/// Takes the wells as they are after a pressure solve, and the residual that it left.
void RequireSoundFlow(const WellSet& wells, double residualNorm);

} // namespace pelsor
