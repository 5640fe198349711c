/*
 * Keeps a sparse system as parallel arrays of rows, columns and values in the order of the
 * neighbour lists, and hands them to a multigrid solver.
 */
#include "simulator/discretisation/PressureSystem.hpp"

#include <algorithm>

namespace pelsor {

void PressureSystem::SetSparsity(const IndexLists& neighbours)
{
    m_matrix = {neighbours, std::vector<double>(neighbours.items.size())};
    m_entryRows = ListOfEachItem(neighbours);
    m_rightHandSide.assign(neighbours.Count(), 0);
    // A new solver carries nothing over from the previous pattern, but it needs its settings
    // again.
    m_solver = AMGSolver();
    ConfigureSolver();
}

void PressureSystem::ConfigureSolver()
{
    m_solver.SetCoarsening(/*aggregateSize=*/7, /*rebuildEachSolve=*/false);
    m_solver.SetCycle('F', /*maxCycles=*/4000);
    m_solver.SetSolvers("GE", "GS", /*coarsestSize=*/50, /*sweeps=*/4);
    m_solver.SetFileOptions(false, false, false);
}

void PressureSystem::Clear()
{
    // The pattern stays, so entry positions found earlier remain valid.
    std::ranges::fill(m_matrix.values, 0.0);
    std::ranges::fill(m_rightHandSide, 0.0);
}

void PressureSystem::Solve(std::vector<double>& x)
{
    m_solver.Solve(m_matrix.values, m_entryRows, m_matrix.pattern.items, m_rightHandSide, x, m_tolerance,
                   /*blockSize=*/1);
}

} // namespace pelsor
