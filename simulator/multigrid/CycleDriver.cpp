#include "simulator/multigrid/CycleDriver.hpp"

#include "simulator/multigrid/StoppingRule.hpp"
#include "simulator/sparse/Norm.hpp"

#include <algorithm>
#include <bit>
#include <iostream>

namespace pelsor {

namespace {

/// The coarse levels start from the corrections that they found in the cycle before, which speeds convergence; but in a
/// deep hierarchy the corrections can feed each other without bound. When the norm grows to twice the smallest so far,
/// they start once from zero; once more than eight such resets have come after the smallest norm, they start from zero
/// at every cycle.
class CorrectionResets {
public:
    bool KeepsCorrections() const { return m_keepsCorrections; }

    void Improved() { m_resetsSinceSmallest = 0; }

    /// Whether the corrections start from zero once, after an iterate of this norm that was not the best.
    bool RestartsAfter(double norm, double smallestNorm)
    {
        if (!m_keepsCorrections || !(norm > divergenceRatio * smallestNorm))
            return false;
        m_keepsCorrections = ++m_resetsSinceSmallest <= fruitlessResetLimit;
        return true;
    }

private:
    static constexpr double divergenceRatio = 2;
    static constexpr int fruitlessResetLimit = 8;

    bool m_keepsCorrections = true;
    int m_resetsSinceSmallest = 0;
};

bool IsDirectSolver(const std::string& coarseSolver)
{
    return coarseSolver == "GE" || coarseSolver == "LU";
}

} // namespace

CycleDriver::CycleDriver(AMGHierarchy& hierarchy, const AMGOptions& options, double tolerance)
    : m_hierarchy(hierarchy), m_options(options), m_tolerance(tolerance), m_levels(hierarchy.Levels()),
      m_coarsest(m_levels.size() - 1), m_denseB(m_levels.back().matrix.RowCount()), m_denseX(m_denseB.size())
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
    AMGLevel& finest = m_levels.front();
    const auto roundingError = [&] { return RoundingError(finest.sliced.DiagonalNorm(finest.x)); };
    StoppingRule rule(m_tolerance, ResidualNorm(), roundingError());
    std::vector<double> bestX = finest.x;
    CorrectionResets resets;
    int cycles = 0;
    for (; cycles < m_options.maxCycles && !rule.ShouldStop(); ++cycles) {
        if (!resets.KeepsCorrections())
            ForgetCorrections();
        (this->*cycle)();
        const double norm = ResidualNorm();
        if (rule.Record(norm, roundingError)) {
            std::ranges::copy(finest.x, bestX.begin());
            resets.Improved();
        } else if (resets.RestartsAfter(norm, rule.SmallestNorm())) {
            ForgetCorrections();
        }
    }
    // The run is to see a breakdown, and stop.
    if (rule.HasBrokenDown())
        return {cycles, rule.LastNorm()};
    if (rule.LastNorm() > rule.SmallestNorm())
        std::ranges::copy(bestX, finest.x.begin());
    if (!rule.IsGoodEnough())
        std::cout << "Multigrid nao convergiu como esperado: Residuo = " << rule.SmallestNorm() << " em " << cycles
                  << " ciclos.\n"
                  << std::endl;
    return {cycles, rule.SmallestNorm()};
}

SolveOutcome CycleDriver::SolveSingleLevel()
{
    SolveCoarsestLevel();
    return {1, ResidualNorm()};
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

void CycleDriver::ForgetCorrections()
{
    for (AMGLevel& level : m_levels.subspan(1))
        std::ranges::fill(level.x, 0.0);
}

double CycleDriver::ResidualNorm()
{
    m_levels.front().UpdateResidual();
    return Norm(m_levels.front().residual);
}

} // namespace pelsor
