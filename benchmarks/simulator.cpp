// Measures the simulator on the five-spot, and prints a `key<TAB>value` line for each figure. Times are counted in
// plain compressed-row products with the pressure matrix. With --tiny, it does the same at sizes that take a moment.

#include "benchmarks/Timing.hpp"
#include "simulator/EbVFMSimulator.hpp"
#include "tests/simulator/TestModel.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace pelsor;

struct Sizes {
    unsigned int wholeRun;
    std::vector<unsigned int> firstSolves; ///< In ascending order; the memory is that of the last.
};

void Simulate(const testing::TestModel& model, Simulator& simulator)
{
    model.HandTo(simulator);
    if (std::string message; !simulator.CheckSetup(message) || !simulator.Execute())
        throw std::runtime_error("The five-spot did not run.");
}

[[gnu::noipa]] void Multiply(Index rowCount, const Index* starts, const Index* columns, const double* values,
                             const double* x, double* y)
{
    for (Index row = 0; row < rowCount; ++row) {
        double sum = 0;
        for (Index entry = starts[row]; entry < starts[row + 1]; ++entry)
            sum += values[entry] * x[columns[entry]];
        y[row] = sum;
    }
}

double ProductSeconds(const SparseMatrix& matrix)
{
    std::vector<double> x(matrix.RowCount(), 1), y(matrix.RowCount());
    return BestOf(20000, [&] {
        return Seconds([&] {
            Multiply(matrix.RowCount(), matrix.pattern.starts.data(), matrix.pattern.items.data(), matrix.values.data(),
                     x.data(), y.data());
        });
    });
}

/// The mean time of an iteration over a solve from zero: an F cycle, its acceleration and the norm that follows.
double CycleSeconds(const PressureSystem& system)
{
    const SparseMatrix& matrix = system.Matrix();
    const std::vector<Index> rows = ListOfEachItem(matrix.pattern);
    return BestOf(200, [&] {
        AMGSolver solver;
        std::vector<double> x(matrix.RowCount());
        solver.Solve(matrix.values, rows, matrix.pattern.items, system.RightHandSide(), x, 1e-11, 1);
        return solver.CycleSeconds() / solver.LastSolve().cycles;
    });
}

void MeasureWholeRun(unsigned int n)
{
    const testing::TestModel model = testing::FiveSpot(n);
    EbVFMSimulator simulator;
    const double run = BestOf(3, [&] { return Seconds([&] { Simulate(model, simulator); }); });
    const PressureSystem& system = simulator.Engine().GetPressureSystem();
    const double product = ProductSeconds(system.Matrix());
    Print("five_spot_n", n);
    Print("product_microseconds", product * 1e6);
    Print("five_spot_seconds", run);
    Print("five_spot_products", run / product);
    Print("f_cycle_products", CycleSeconds(system) / product);
}

void MeasureFirstSolve(unsigned int n)
{
    const testing::TestModel model = testing::FiveSpot(n);
    model.options->EndAt(0);
    EbVFMSimulator simulator;
    Simulate(model, simulator);
    Print("first_solve_cycles_" + std::to_string(n),
          simulator.Engine().GetPressureSystem().Solver().LastSolve().cycles);
}

double PeakKibibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    const Sizes sizes = IsTiny(argc, argv) ? Sizes{12, {16, 32, 64}} : Sizes{64, {256, 512, 1000}};

    MeasureWholeRun(sizes.wholeRun);
    for (const unsigned int n : sizes.firstSolves)
        MeasureFirstSolve(n);
    const double nodesPerSide = sizes.firstSolves.back() + 1;
    Print("peak_kib_per_node", PeakKibibytes() / (nodesPerSide * nodesPerSide));
}
