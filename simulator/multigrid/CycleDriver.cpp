#include "simulator/multigrid/CycleDriver.hpp"

#include "simulator/multigrid/StoppingRule.hpp"
#include "simulator/sparse/Norm.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>
#include <numeric>

namespace pelsor {

namespace {

bool IsDirectSolver(const std::string& coarseSolver)
{
    return coarseSolver == "GE" || coarseSolver == "LU";
}

} // namespace

CycleDriver::CycleDriver(AMGHierarchy& hierarchy, const AMGOptions& options, double tolerance,
                         Acceleration& acceleration)
    : m_hierarchy(hierarchy), m_options(options), m_tolerance(tolerance), m_acceleration(acceleration),
      m_levels(hierarchy.Levels()), m_coarsest(m_levels.size() - 1), m_denseB(m_levels.back().matrix.RowCount()),
      m_denseX(m_denseB.size())
{}

SolveOutcome CycleDriver::Run()
{
    void (CycleDriver::*cycle)() = nullptr;
    switch (m_options.cycleType) {
    case 'V':
    case 'v': cycle = &CycleDriver::VCycle; break;
    case 'F':
    case 'f': cycle = &CycleDriver::FCycle; break;
    case 'W':
    case 'w': cycle = &CycleDriver::WCycle; break;
    default: return {0, ResidualNorm()};
    }
    if (m_coarsest == 0 && cycle != &CycleDriver::VCycle) {
        Factorise();
        return SolveSingleLevel();
    }
    // A single level has no smoothing, so a coarsest-level solver of another name leaves a V cycle nothing to do.
    if (m_coarsest == 0 && !IsDirectSolver(m_options.coarseSolver))
        return {0, ResidualNorm()};
    // Factorising a singular matrix reports its zero pivot, which no cycle would then explain.
    if (m_options.maxCycles > 0)
        Factorise();
    return Iterate(cycle);
}

void CycleDriver::Factorise()
{
    if (IsDirectSolver(m_options.coarseSolver))
        m_denseFactors.emplace(m_levels.back().matrix);
    if (m_options.smoother == "ILU(0)")
        for (const AMGLevel& level : m_levels.first(m_coarsest))
            m_incompleteFactors.emplace_back(level.matrix);
}

SolveOutcome CycleDriver::Iterate(void (CycleDriver::*cycle)())
{
    // The finest level's b holds the residual r, on which each cycle starts, its x what the cycle makes of it, z, and
    // its residual, which the cycle no longer needs then, q = A z.
    AMGLevel& finest = m_levels.front();
    std::vector<double>& r = finest.b;
    std::vector<double>& z = finest.x;
    std::vector<double>& q = finest.residual;
    Acceleration& a = m_acceleration;
    a.x.assign(z.begin(), z.end());
    a.b.assign(r.begin(), r.end());
    a.best.assign(z.begin(), z.end());
    a.directions.Restart(z.size());

    const auto roundingError = [&] { return RoundingError(finest.sliced.DiagonalNorm(a.x)); };
    const auto updateResidual = [&] {
        finest.sliced.Residual(a.b, a.x, r);
        return Norm(r);
    };
    double norm = updateResidual();
    StoppingRule rule(m_tolerance, norm, roundingError());
    int cycles = 0;
    while (cycles < m_options.maxCycles && !rule.ShouldStop()) {
        Precondition(cycle);
        ++cycles;
        finest.sliced.Product(z, q);
        const double newPart = a.directions.Add(z, q, norm, rule.IsNearRounding());
        // A zero pivot of the coarsest solve, or a zero diagonal that a smoother divides by, leaves no direction.
        if (!std::isfinite(newPart))
            break;
        // A cycle that finds nothing new, as one whose methods have unknown names, leaves the iterate as it is.
        if (newPart > 0) {
            const double step = std::transform_reduce(r.begin(), r.end(), q.begin(), 0.0);
            for (std::size_t i = 0; i < a.x.size(); ++i)
                a.x[i] += step * z[i];
        }
        norm = updateResidual();
        if (rule.Record(norm, roundingError))
            std::ranges::copy(a.x, a.best.begin());
    }
    std::ranges::copy(a.best, z.begin());
    std::ranges::copy(a.b, r.begin());
    if (!rule.IsGoodEnough())
        ReportNonConvergence({cycles, rule.SmallestNorm()});
    return {cycles, rule.SmallestNorm()};
}

/// z = M r, where M is one cycle from zero on every level: a linear map, the same in every iteration.
void CycleDriver::Precondition(void (CycleDriver::*cycle)())
{
    AMGLevel& finest = m_levels.front();
    std::ranges::copy(finest.b, finest.residual.begin());
    for (AMGLevel& level : m_levels)
        std::ranges::fill(level.x, 0.0);
    (this->*cycle)();
}

SolveOutcome CycleDriver::SolveSingleLevel()
{
    SolveCoarsestLevel();
    return {1, ResidualNorm()};
}

void CycleDriver::ReportNonConvergence(SolveOutcome outcome)
{
    std::cout << "Multigrid nao convergiu como esperado: Residuo = " << outcome.residualNorm << " em " << outcome.cycles
              << " ciclos.\n"
              << std::endl;
}

void CycleDriver::VCycle()
{
    Leg(0, m_coarsest);
}

void CycleDriver::FCycle()
{
    std::size_t level = 0;
    for (std::size_t climb = 1; climb <= m_coarsest; ++climb)
        level = Leg(level, climb);
}

void CycleDriver::WCycle()
{
    std::size_t level = 0;
    for (std::size_t leg = 1; leg <= std::size_t{1} << (m_coarsest - 1); ++leg)
        level = Leg(level, 1 + std::countr_zero(leg));
}

/// Returns the level at which the leg ends.
std::size_t CycleDriver::Leg(std::size_t start, std::size_t climb)
{
    for (std::size_t level = start; level < m_coarsest; ++level) {
        // Only a cycle's first leg leaves the finest level, whose residual has just been taken for its norm.
        if (level > 0)
            m_levels[level].UpdateResidual();
        m_hierarchy.Restrict(level);
    }
    SolveCoarsestLevel();
    const std::size_t end = m_coarsest - climb;
    for (std::size_t level = m_coarsest; level-- > end;) {
        m_hierarchy.Prolongate(level);
        Smooth(level);
    }
    return end;
}

void CycleDriver::SolveCoarsestLevel()
{
    AMGLevel& level = m_levels.back();
    for (Index row = 0; row < m_denseB.size(); ++row)
        m_denseB[row] = level.b[level.sliced.Slot(row)];
    if (m_options.coarseSolver == "GE")
        m_denseFactors->DenseGE(m_denseB, m_denseX);
    else if (m_options.coarseSolver == "LU")
        m_denseFactors->DenseLU(m_denseB, m_denseX);
    else
        return;
    for (Index row = 0; row < m_denseX.size(); ++row)
        level.x[level.sliced.Slot(row)] = m_denseX[row];
}

void CycleDriver::Smooth(std::size_t level)
{
    if (m_options.smoother == "GS")
        GaussSeidel(m_levels[level]);
    else if (m_options.smoother == "ILU(0)")
        m_incompleteFactors[level].ILU0Smooth(m_levels[level], m_options.sweeps);
}

void CycleDriver::GaussSeidel(AMGLevel& level) const
{
    for (int passesLeft = m_options.sweeps; passesLeft >= 0; --passesLeft)
        level.sliced.GaussSeidelPass(level.b, level.x);
}

double CycleDriver::ResidualNorm()
{
    m_levels.front().UpdateResidual();
    return Norm(m_levels.front().residual);
}

} // namespace pelsor
