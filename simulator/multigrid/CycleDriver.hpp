#pragma once

#include "simulator/multigrid/AMGHierarchy.hpp"
#include "simulator/multigrid/ConjugateResiduals.hpp"
#include "simulator/multigrid/DenseFactors.hpp"
#include "simulator/multigrid/ILU0.hpp"

#include <optional>

namespace pelsor {

/// How a solve ended.
struct SolveOutcome {
    int cycles = 0;
    double residualNorm = 0; ///< Of the solution that the solve returned.
};

/// The storage of the accelerated cycles, kept from one solve to the next.
struct Acceleration {
    ConjugateResiduals directions;
    std::vector<double> x;    ///< The iterate.
    std::vector<double> b;    ///< The right-hand side of the finest level, whose own b holds the residual.
    std::vector<double> best; ///< The iterate of the smallest residual norm.
};

/// The cycles of one solve, with the factorisations that they share. A cycle is a sequence of legs; a leg restricts the
/// residual down to the coarsest level, solves there, and climbs back some levels, correcting and smoothing each.
class CycleDriver {
public:
    CycleDriver(AMGHierarchy& hierarchy, const AMGOptions& options, double tolerance, Acceleration& acceleration);

    /// Iterates until the norm of the finest residual is below the tolerance, or below what rounding leaves of it, or
    /// has stopped falling close to that, and leaves the finest level with the iterate of the smallest norm. Each
    /// iteration runs one cycle, from zero on every level, on the residual, and steps along what the cycle makes of it
    /// by the generalised conjugate residual method. Ending short of what it can reach, because the cycles run out, a
    /// cycle breaks down, or the norm becomes infinite, is reported on the standard output stream. An unknown cycle
    /// runs nothing, and a method of an unknown name factorises nothing.
    SolveOutcome Run();

private:
    void Factorise();
    SolveOutcome Iterate(void (CycleDriver::*cycle)());
    SolveOutcome SolveSingleLevel();
    static void ReportNonConvergence(SolveOutcome outcome);
    void VCycle();
    void FCycle();
    void WCycle();
    std::size_t Leg(std::size_t start, std::size_t climb);
    void SolveCoarsestLevel();
    void Smooth(std::size_t level);
    void GaussSeidel(AMGLevel& level) const;
    void Precondition(void (CycleDriver::*cycle)());
    double ResidualNorm();

    AMGHierarchy& m_hierarchy;
    const AMGOptions& m_options;
    double m_tolerance;
    Acceleration& m_acceleration;
    std::span<AMGLevel> m_levels;
    std::size_t m_coarsest;

    std::vector<ILU0> m_incompleteFactors;
    std::optional<DenseFactors> m_denseFactors;
    std::vector<double> m_denseB;
    std::vector<double> m_denseX;
};

} // namespace pelsor
