#pragma once

#include "simulator/multigrid/CycleDriver.hpp"
#include "simulator/support/Timer.hpp"

#include <optional>

namespace pelsor {

/// Solves sparse linear systems by aggregation multigrid. Options take effect at the next solve.
class AMGSolver {
public:
    /// Turns the coarse-level files off, for every solver of the process.
    AMGSolver();

    void SetCoarsening(int aggregateSize, bool rebuildEachSolve);
    void SetCycle(char cycleType, int maxCycles);
    void SetSolvers(std::string coarseSolver, std::string smoother, int coarsestSize, int sweeps);

    /// The first two options hold for every solver of the process.
    void SetFileOptions(bool loadCoarseMaps, bool saveCoarseMaps, bool writeSolution);

    /// Improves x until the Euclidean norm of A x - b is below `tolerance` or what rounding leaves of it, or has
    /// stopped falling close to that, or the cycles run out, or a cycle breaks down, and returns the best x that it
    /// met.
    ///
    /// A has a value, a row and a column for each entry. Its rows ascend, and each holds its diagonal and no column
    /// twice; every `blockSize` consecutive rows belong to one mesh node. A system or an option outside these limits,
    /// or a tolerance that is not a number, throws `std::invalid_argument`. The hierarchy is kept for as long as the
    /// pattern stays the same.
    void Solve(const std::vector<double>& values, const std::vector<Index>& rows, const std::vector<Index>& columns,
               const std::vector<double>& b, std::vector<double>& x, double tolerance, int blockSize);

    /// The number of levels that a system of this size gets.
    std::size_t CountLevels(std::size_t rowCount, int blockSize) const;

    const SolveOutcome& LastSolve() const { return m_lastSolve; }
    const AMGHierarchy& Hierarchy() const { return m_hierarchy; }

    /// The processor time that all solves have spent iterating: in cycles, and in the steps along them.
    double CycleSeconds() const { return m_cycleTimer.Seconds(); }

private:
    /// Builds the levels for a new pattern, or refreshes their values for the one that they have.
    void SetupHierarchy(std::optional<IndexLists> newPattern, const std::vector<double>& values, HierarchyShape shape);

    AMGOptions m_options;
    AMGHierarchy m_hierarchy;
    Acceleration m_acceleration;
    SolveOutcome m_lastSolve;
    Timer m_cycleTimer;
};

} // namespace pelsor
