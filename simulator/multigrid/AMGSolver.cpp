/*
 * A solve measures the residual of the initial guess and returns at once if that is good enough;
 * otherwise it builds or refreshes the hierarchy, loads x and b into the finest level, runs the
 * cycles and copies x back. The hierarchy lasts from one solve to the next. The switches for the
 * coarse-level files are shared by the process, while the other options belong to one solver.
 */
#include "simulator/multigrid/AMGSolver.hpp"

#include "simulator/multigrid/LinearSystem.hpp"
#include "simulator/multigrid/SolverFiles.hpp"
#include "simulator/multigrid/StoppingRule.hpp"
#include "simulator/support/CodePage1252.hpp"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pelsor {

namespace {

/// Simulators on other threads may set them while a solve reads them: a solve reads both at once, and once.
std::atomic<CoarseMapOptions> coarseMapOptions;
static_assert(std::atomic<CoarseMapOptions>::is_always_lock_free);

} // namespace

AMGSolver::AMGSolver()
{
    coarseMapOptions.store({});
}

void AMGSolver::SetCoarsening(int aggregateSize, bool rebuildEachSolve)
{
    m_options.aggregateSize = aggregateSize;
    m_options.rebuildEachSolve = rebuildEachSolve;
}

void AMGSolver::SetCycle(char cycleType, int maxCycles)
{
    m_options.cycleType = cycleType;
    m_options.maxCycles = maxCycles;
}

void AMGSolver::SetSolvers(std::string coarseSolver, std::string smoother, int coarsestSize, int sweeps)
{
    m_options.coarseSolver = std::move(coarseSolver);
    m_options.smoother = std::move(smoother);
    m_options.coarsestSize = coarsestSize;
    m_options.sweeps = sweeps;
}

void AMGSolver::SetFileOptions(bool loadCoarseMaps, bool saveCoarseMaps, bool writeSolution)
{
    coarseMapOptions.store({loadCoarseMaps, saveCoarseMaps});
    m_options.writeSolution = writeSolution;
}

void AMGSolver::Solve(const std::vector<double>& values, const std::vector<Index>& rows,
                      const std::vector<Index>& columns, const std::vector<double>& b, std::vector<double>& x,
                      double tolerance, int blockSize)
{
    const LinearSystem system(values, rows, columns, b, x);
    if (std::isnan(tolerance))
        throw std::invalid_argument("Multigrid: tolerância inválida"_cp1252);
    const HierarchyShape shape{static_cast<Index>(blockSize), CountLevels(b.size(), blockSize)};
    // The order of the tests matters: before the first build the hierarchy has no levels, which
    // never equals a shape from `CountLevels`, so `Pattern()` isn't asked for the front of an
    // empty list.
    const bool isRefresh =
        !m_options.rebuildEachSolve && m_hierarchy.Shape() == shape && system.HasPattern(m_hierarchy.Pattern());
    auto newPattern = isRefresh ? std::nullopt : std::optional(system.CompressRows());

    // The residual has to be taken before the new pattern is moved into the hierarchy.
    m_lastSolve = {.cycles = 0, .residualNorm = system.Residual(newPattern ? *newPattern : m_hierarchy.Pattern())};
    if (StoppingRule::IsMet(m_lastSolve.residualNorm, tolerance))
        return;

    // The set-up precedes the loads because a full build replaces the levels together with their
    // vectors.
    SetupHierarchy(std::move(newPattern), values, shape);
    m_hierarchy.LoadInitialGuess(x);
    m_hierarchy.LoadRightHandSide(b);

    m_cycleTimer.Start();
    m_lastSolve = CycleDriver(m_hierarchy, m_options, tolerance, m_acceleration).Run();
    m_cycleTimer.Stop();

    m_hierarchy.CopySolution(x);
    if (m_options.writeSolution)
        WriteSolution(x);
}

void AMGSolver::SetupHierarchy(std::optional<IndexLists> newPattern, const std::vector<double>& values,
                               HierarchyShape shape)
{
    if (newPattern)
        m_hierarchy =
            AMGHierarchy({std::move(*newPattern), values}, shape, m_options.aggregateSize, coarseMapOptions.load());
    else
        m_hierarchy.Refresh(values);
}

std::size_t AMGSolver::CountLevels(std::size_t rowCount, int blockSize) const
{
    // Testing for less than 1 first keeps the remainder from dividing by zero.
    if (blockSize < 1 || rowCount % blockSize != 0)
        throw std::invalid_argument("Multigrid: tamanho de bloco inválido"_cp1252);
    // These limits make the loop below end: dividing by 1 would never shrink the size, and even a
    // size of 0 exceeds a negative limit.
    if (m_options.aggregateSize < 2 || m_options.coarsestSize < 0)
        throw std::invalid_argument("Multigrid: tamanho de agregado ou do último nível inválido"_cp1252);

    std::size_t levelCount = 1;
    // With the default options, 1000 rows in blocks of 2 give the sizes 500, 71 and 10, so 3
    // levels.
    for (auto size = rowCount / blockSize; std::cmp_greater(size, m_options.coarsestSize); ++levelCount)
        size /= m_options.aggregateSize;
    return levelCount;
}

} // namespace pelsor
