#pragma once

#include "simulator/multigrid/AMGSolver.hpp"

namespace pelsor {

/// A sparse system A x = b with one equation for each node, and its solver.
class PressureSystem {
public:
    /// Gives row i the columns of list i, in that order, and all values 0. The solver starts afresh.
    void SetSparsity(const IndexLists& neighbours);

    /// Sets the values of A and b to 0.
    void Clear();

    /// The position of an entry, which must be in the pattern. It is the position of that item of the neighbour lists.
    Index FindEntry(Index row, Index column) const { return m_matrix.pattern.Find(row, column); }

    double GetEntry(Index row, Index column) const { return m_matrix.values[FindEntry(row, column)]; }
    void AddToEntry(Index row, Index column, double value) { AddToEntry(FindEntry(row, column), value); }
    void AddToEntry(Index position, double value) { m_matrix.values[position] += value; }
    void AddToRightHandSide(Index row, double value) { m_rightHandSide[row] += value; }

    /// The bound on the norm of the residual. It gives way to what double arithmetic can reach.
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    double Tolerance() const { return m_tolerance; }

    /// `x` holds the initial guess, and receives the solution.
    void Solve(std::vector<double>& x);

    const SparseMatrix& Matrix() const { return m_matrix; }
    const std::vector<double>& RightHandSide() const { return m_rightHandSide; }
    const AMGSolver& Solver() const { return m_solver; }

private:
    void ConfigureSolver();

    SparseMatrix m_matrix;
    std::vector<Index> m_entryRows;
    std::vector<double> m_rightHandSide;
    AMGSolver m_solver;
    double m_tolerance = 1e-9;
};

} // namespace pelsor
