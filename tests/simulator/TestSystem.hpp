#pragma once

#include "simulator/EbVFMSimulator.hpp"
#include "simulator/multigrid/AMGSolver.hpp"
#include "tests/simulator/TestModel.hpp"

#include <cmath>
#include <random>
#include <stdexcept>

namespace pelsor::testing {

/// A linear system with a known solution.
struct TestSystem {
    /// Entries come row by row.
    void Add(Index row, Index column, double value)
    {
        rows.push_back(row);
        columns.push_back(column);
        values.push_back(value);
        b.resize(row + 1);
        b[row] += value * Solution(column);
    }

    static double Solution(Index row) { return 2 + std::sin(row); }

    /// Starts from 0.
    std::vector<double> Solve(AMGSolver& solver, double tolerance = 1e-10, int blockSize = 1) const
    {
        std::vector<double> x(b.size());
        solver.Solve(values, rows, columns, b, x, tolerance, blockSize);
        return x;
    }

    /// The Euclidean norm of A x - b.
    double ResidualNorm(const std::vector<double>& x) const
    {
        std::vector<double> residual(b.size());
        for (Index entry = 0; entry < values.size(); ++entry)
            residual[rows[entry]] += values[entry] * x[columns[entry]];
        double sumOfSquares = 0;
        for (Index row = 0; row < b.size(); ++row)
            sumOfSquares += (residual[row] - b[row]) * (residual[row] - b[row]);
        return std::sqrt(sumOfSquares);
    }

    std::vector<double> Solution() const
    {
        std::vector<double> x;
        for (Index row = 0; row < b.size(); ++row)
            x.push_back(Solution(row));
        return x;
    }

    std::vector<double> values;
    std::vector<Index> rows;
    std::vector<Index> columns;
    std::vector<double> b;
};

/// Diffusion with a drift, on n by n nodes with `blockSize` weakly coupled equations each.
inline TestSystem Diffusion(int n, int blockSize = 1)
{
    struct Term {
        int dx, dy;
        double value;
    };
    constexpr Term stencil[] = {{0, -1, -1}, {-1, 0, -1.1}, {0, 0, 4}, {1, 0, -0.9}, {0, 1, -1}};

    TestSystem system;
    for (int row = 0; row < n * n * blockSize; ++row) {
        for (const Term term : stencil) {
            const int x = row / blockSize % n + term.dx, y = row / blockSize / n + term.dy;
            for (int c = 0; c < blockSize && x >= 0 && x < n && y >= 0 && y < n; ++c)
                system.Add(row, (y * n + x) * blockSize + c, term.value * (c == row % blockSize ? 1 + c : 0.1));
        }
    }
    return system;
}

/// Flow without outflow on n by n nodes, through faces whose conductances are harmonic means of the node values, with a
/// well term at the first node that makes the matrix regular.
inline TestSystem FivePointFlow(int n, const std::vector<double>& nodeValues)
{
    constexpr int offsets[][2] = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    TestSystem system;
    for (int row = 0; row < n * n; ++row) {
        const auto conductance = [&](const int* offset) {
            const int x = row % n + offset[0], y = row / n + offset[1];
            if ((offset[0] == 0 && offset[1] == 0) || x < 0 || x >= n || y < 0 || y >= n)
                return 0.0;
            const double a = nodeValues[row], b = nodeValues[y * n + x];
            return 2 * a * b / (a + b);
        };
        double diagonal = 0;
        for (const auto* offset : offsets)
            diagonal += conductance(offset);
        if (row == 0)
            diagonal *= 2;
        for (const auto* offset : offsets) {
            if (offset[0] == 0 && offset[1] == 0)
                system.Add(row, row, diagonal);
            else if (const double value = conductance(offset); value != 0)
                system.Add(row, row + offset[1] * n + offset[0], -value);
        }
    }
    return system;
}

/// `FivePointFlow` through log-normal node values, `deviation` in the natural logarithm.
inline TestSystem LogNormalFivePoint(int n, double deviation = 3)
{
    std::mt19937 random(1);
    std::normal_distribution<double> logarithm(0, deviation);
    std::vector<double> nodeValues(std::size_t(n) * n);
    for (double& value : nodeValues)
        value = std::exp(logarithm(random));
    return FivePointFlow(n, nodeValues);
}

/// `FivePointFlow` through cells of 10⁻¹³ m², of which a random `share` is of `tight` permeability.
inline TestSystem TightCells(int n, double share, double tight)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::vector<double> nodeValues(std::size_t(n) * n);
    for (double& value : nodeValues)
        value = uniform(random) < share ? tight : 1e-13;
    return FivePointFlow(n, nodeValues);
}

/// A five-point stencil on n by n nodes whose y couplings are `ratio` of its x couplings, with a well term at the first
/// node that makes the matrix regular.
inline TestSystem Anisotropic(int n, double ratio = 1e-3)
{
    TestSystem system;
    for (int row = 0; row < n * n; ++row) {
        const int x = row % n, y = row / n;
        const std::pair<int, double> couplings[] = {{row - n, y > 0 ? ratio : 0},
                                                    {row - 1, x > 0 ? 1 : 0},
                                                    {row + 1, x < n - 1 ? 1 : 0},
                                                    {row + n, y < n - 1 ? ratio : 0}};
        double diagonal = 0;
        for (const auto& [column, value] : couplings)
            diagonal += value;
        system.Add(row, row, row == 0 ? 2 * diagonal : diagonal);
        for (const auto& [column, value] : couplings)
            if (value != 0)
                system.Add(row, column, -value);
    }
    return system;
}

/// The same matrix with a source of 1 at the last node and nothing else, as a pressure whose level is set at the first.
inline TestSystem WithSourceAtTheEnd(TestSystem system)
{
    std::ranges::fill(system.b, 0.0);
    system.b.back() = 1;
    return system;
}

/// The system of the first pressure solve of a model.
inline TestSystem FirstPressureSystem(TestModel model)
{
    model.options->EndAt(0);
    EbVFMSimulator simulator;
    model.HandTo(simulator);
    if (std::string message; !simulator.CheckSetup(message) || !simulator.Execute())
        throw std::runtime_error("The model did not run: " + message);
    const PressureSystem& pressure = simulator.Engine().GetPressureSystem();
    const SparseMatrix& matrix = pressure.Matrix();
    return {matrix.values, ListOfEachItem(matrix.pattern), matrix.pattern.items, pressure.RightHandSide()};
}

inline std::vector<Index> LevelSizes(const AMGSolver& solver)
{
    std::vector<Index> sizes;
    for (const AMGLevel& level : solver.Hierarchy().Levels())
        sizes.push_back(level.matrix.RowCount());
    return sizes;
}

} // namespace pelsor::testing
