#include "simulator/multigrid/CycleDriver.hpp"

#include "simulator/sparse/Norm.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>
#include <limits>

namespace pelsor {

namespace {

/// The growth of the residual norm, over the smallest so far, that is taken for divergence.
constexpr double divergenceRatio = 2;

/// The coarse levels start from the corrections that they found in the cycle before, which speeds convergence; but in a
/// deep hierarchy the corrections can feed each other without bound. When the norm diverges, they start once from zero;
/// once more than this many such resets have come after the smallest norm, they start from zero at every cycle.
constexpr int fruitlessResetLimit = 8;

/// The residual norm that rounding alone can leave at `x`, in slot order: a unit in the last place of each row's
/// diagonal term. A direct factorisation leaves two thirds to all of it on the systems measured, and the cycles reach
/// it as well. It needs an x of the solution's size: one pass over the rows, taken at most twice a solve.
double RoundingError(const AMGLevel& level, std::span<const double> x)
{
    const SparseMatrix& matrix = level.matrix;
    double sumOfSquares = 0;
    for (Index row = 0; row < matrix.RowCount(); ++row) {
        const double term = matrix.values[matrix.pattern.Find(row, row)] * x[level.sliced.Slot(row)];
        sumOfSquares += term * term;
    }
    return std::numeric_limits<double>::epsilon() * std::sqrt(sumOfSquares);
}

/// Within this many times the rounding error, the norm no longer falls steadily but wanders: a solve that has come so
/// close, and whose norm has not fallen by a tenth for `stallCycles` cycles, has gone as far as double arithmetic lets
/// it. Further away, only the tolerance or the cycle budget ends a solve, however slowly it converges.
constexpr double roundingBand = 8;
constexpr double progressRatio = 0.9;
constexpr int stallCycles = 50;

/// How far below its first cycle's the norm of a solve falls before its iterate is taken to have the solution's size.
/// The first cycle removes at once what a prescribed-pressure row puts into the residual of x = 0; from there a fall
/// of a hundredfold left the rounding error within 2 % of that of the last iterate on every system measured.
constexpr double closeRatio = 1e-2;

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
    std::vector<double> bestX = finest.x;
    double norm = ResidualNorm();
    double smallestNorm = norm;
    // A later solve starts from the last solution, whose size tells what rounding leaves of the residual; one that
    // starts from zero, or far from the solution, takes it again once it has come close.
    double roundingError = RoundingError(finest, finest.x);
    double tolerance = std::max(m_tolerance, roundingError);
    double closeNorm = 0;
    bool hasComeClose = false;
    double progressNorm = norm;
    int cyclesSinceProgress = 0;
    const auto hasStalledAtRounding = [&] {
        return cyclesSinceProgress >= stallCycles && smallestNorm <= roundingBand * roundingError;
    };
    int resetsSinceSmallest = 0;
    bool startsFromCorrections = true;
    int cycles = 0;
    for (; cycles < m_options.maxCycles && std::isfinite(norm) && norm >= tolerance && !hasStalledAtRounding();
         ++cycles) {
        if (!startsFromCorrections)
            ForgetCorrections();
        (this->*cycle)();
        norm = ResidualNorm();
        if (cycles == 0)
            closeNorm = closeRatio * norm;
        if (norm < progressRatio * progressNorm) {
            progressNorm = norm;
            cyclesSinceProgress = 0;
        } else {
            ++cyclesSinceProgress;
        }
        if (norm < smallestNorm) {
            smallestNorm = norm;
            std::ranges::copy(finest.x, bestX.begin());
            resetsSinceSmallest = 0;
            if (!hasComeClose && norm <= closeNorm) {
                roundingError = RoundingError(finest, finest.x);
                tolerance = std::max(m_tolerance, roundingError);
                hasComeClose = true;
            }
        } else if (startsFromCorrections && norm > divergenceRatio * smallestNorm) {
            ForgetCorrections();
            startsFromCorrections = ++resetsSinceSmallest <= fruitlessResetLimit;
        }
    }
    // A residual that is not a number, from a zero pivot of the coarsest solve or a zero diagonal that a smoother
    // divides by, fails this test: that iterate is returned as it is, so that the run sees it and stops.
    if (norm > smallestNorm) {
        std::ranges::copy(bestX, finest.x.begin());
        norm = smallestNorm;
    }
    if (norm > std::max(tolerance, roundingBand * roundingError))
        std::cout << "Multigrid nao convergiu como esperado: Residuo = " << norm << " em " << m_options.maxCycles
                  << " ciclos.\n"
                  << std::endl;
    return {cycles, norm};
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
