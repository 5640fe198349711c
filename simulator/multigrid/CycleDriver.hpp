#pragma once

#include "simulator/multigrid/AMGHierarchy.hpp"
#include "simulator/multigrid/DenseFactors.hpp"
#include "simulator/multigrid/ILU0.hpp"

#include <optional>

namespace pelsor {

/// How a solve ended.
struct SolveOutcome {
    int cycles = 0;
    double residualNorm = 0; ///< Of the solution that the solve returned.
};

/// The cycles of one solve, with the factorisations that they share. A cycle is a sequence of legs; a leg restricts the
/// residual down to the coarsest level, solves there, and climbs back some levels, correcting and smoothing each.
class CycleDriver {
public:
    CycleDriver(AMGHierarchy& hierarchy, const AMGOptions& options, double tolerance);

    /// Cycles until the norm of the finest residual is below the tolerance, or below what rounding leaves of it, or has
    /// stopped falling close to that, and leaves the finest level with the iterate of the smallest norm. Running out of
    /// cycles, or a norm that becomes infinite or grows without bound, is reported on the standard output stream; a
    /// norm that is not a number leaves its iterate there, quietly. An unknown cycle runs nothing, and a method of an
    /// unknown name factorises nothing.
    SolveOutcome Run();

private:
    void Factorise();
    SolveOutcome Iterate(void (CycleDriver::*cycle)());
    SolveOutcome SolveSingleLevel();
    void VCycle();
    void FCycle();
    void WCycle();
    std::size_t Leg(std::size_t start, std::size_t climb);
    void SolveCoarsestLevel();
    void Smooth(std::size_t level);
    void GaussSeidel(AMGLevel& level) const;
    void ForgetCorrections();
    double ResidualNorm();

    AMGHierarchy& m_hierarchy;
    const AMGOptions& m_options;
    double m_tolerance;
    std::span<AMGLevel> m_levels;
    std::size_t m_coarsest;

    std::vector<ILU0> m_incompleteFactors;
    std::optional<DenseFactors> m_denseFactors;
    std::vector<double> m_denseB;
    std::vector<double> m_denseX;
};

} // namespace pelsor
