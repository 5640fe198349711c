// Solves hard systems from x = 0 with every cycle and smoother, and prints a `key<TAB>value` line for the cycles that
// each took and another for the residual norm it ended with, over the norm of b. The systems are the first pressure
// systems of the five-spot and of an injector amid four producers in rock a hundred times less permeable across the
// cuts of the mesh's squares than along them, diffusion with a drift, flow through a log-normal field of eight decades,
// flow through cells of which one in twenty is twelve decades tighter than the rest, and the five-spot whose producer
// stands in rock three decades tighter.
// It fails when a solve misses its goal. With --tiny, it does the same at sizes that take a moment.

#include "benchmarks/Timing.hpp"
#include "simulator/sparse/Norm.hpp"
#include "tests/simulator/TestSystem.hpp"

#include <iostream>
#include <sstream>

namespace {

using namespace pelsor;
using testing::TestSystem;

struct Case {
    std::string name;
    TestSystem system;
    double goal; ///< The residual norm to reach, over the norm of b.
};

/// With the plug-in's options, but the cycle and the smoother.
SolveOutcome SolveFromZero(const TestSystem& system, char cycle, const std::string& smoother, double tolerance)
{
    AMGSolver solver;
    solver.SetCoarsening(7, false);
    solver.SetCycle(cycle, 4000);
    solver.SetSolvers("GE", smoother, 50, 4);
    std::ostringstream complaint;
    std::streambuf* const standardOutput = std::cout.rdbuf(complaint.rdbuf());
    system.Solve(solver, tolerance);
    std::cout.rdbuf(standardOutput);
    return solver.LastSolve();
}

} // namespace

int main(int argc, char** argv)
{
    const bool isTiny = IsTiny(argc, argv);
    // The five-spot's goal lies above the rounding error of its solution, about 1.5e-12 of the norm of b at 400
    // squares, and the tight producer's above its 2e-10 at 256.
    const Case cases[] = {
        {"five_spot", testing::FirstPressureSystem(testing::FiveSpot(isTiny ? 24 : 400)), 1e-11},
        {"anisotropic_cuts",
         testing::FirstPressureSystem(testing::CentredFlood(isTiny ? 12 : 60, {Well::wbcPrescribedFlowRate, 1e-4},
                                                            testing::AnisotropicRock(100, 45))),
         1e-12},
        {"drift", testing::Diffusion(isTiny ? 30 : 200), 1e-10},
        {"log_normal", testing::LogNormalFivePoint(isTiny ? 40 : 300), 1e-10},
        {"tight_cells", testing::TightCells(isTiny ? 40 : 256, 0.05, 1e-25), 1e-10},
        {"tight_producer", testing::FirstPressureSystem(testing::TightProducer(isTiny ? 24 : 256)), 1e-9},
    };
    bool hasMissed = false;
    for (const Case& test : cases) {
        const double normOfB = Norm(test.system.b);
        for (const char cycle : {'V', 'F', 'W'})
            for (const std::string smoother : {"GS", "ILU(0)"}) {
                const SolveOutcome outcome = SolveFromZero(test.system, cycle, smoother, test.goal * normOfB);
                const std::string key = test.name + '_' + cycle + '_' + smoother;
                const double reached = outcome.residualNorm / normOfB;
                Print("cycles_" + key, outcome.cycles);
                Print("residual_" + key, reached);
                if (!(reached <= test.goal)) {
                    std::cerr << key << " ended at " << reached << " of the norm of b.\n";
                    hasMissed = true;
                }
            }
    }
    return hasMissed ? 1 : 0;
}
