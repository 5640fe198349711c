#pragma once

#include "simulator/discretisation/WellSet.hpp"

// These end a run that can no longer give a sound result, by throwing `std::runtime_error` with the reason.

namespace pelsor {

void RequireFiniteSaturation(std::span<const double> saturation);

/// Allows each saturation 0.02 beyond `bounds`, for what the pressure solves and the bound on the step let through.
void RequireSaturationWithin(std::span<const double> saturation, SaturationRange bounds);

/// Of one field of reported velocities.
void RequireFiniteVelocity(std::span<const double> velocity);

void RequireFinitePressure(std::span<const double> pressure, double residualNorm);
void RequireFiniteMobility(std::span<const double> mobility);

/// Takes the wells as they are after a pressure solve, the residual that it left, and the inflow of the system that it
/// solved, which held the wells that have just closed.
void RequireSoundFlow(const WellSet& wells, double residualNorm, double inflow);

} // namespace pelsor
