// Solves three hard systems from x = 0 with every cycle and smoother, and prints a `key<TAB>value` line for the
// cycles that each took and another for the residual norm it ended with, over the norm of b. The systems are the
// five-spot's first pressure system, for the pressure itself rather than for its drop from the wells' 100 bar,
// diffusion with a drift, and flow through a log-normal field of eight decades.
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
    double goal;            ///< The residual norm to reach, over the norm of b.
    double vCycleSlack = 1; ///< How far above the goal a V cycle may end.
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
    const Case cases[] = {
        {"five_spot", testing::Raised(testing::FirstPressureSystem(testing::FiveSpot(isTiny ? 24 : 400)), 1e7), 1e-12,
         10},
        {"drift", testing::Diffusion(isTiny ? 30 : 200), 1e-10},
        {"log_normal", testing::LogNormalFivePoint(isTiny ? 40 : 300), 1e-10},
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
                if (!(reached <= test.goal * (cycle == 'V' ? test.vCycleSlack : 1))) {
                    std::cerr << key << " ended at " << reached << " of the norm of b.\n";
                    hasMissed = true;
                }
            }
    }
    return hasMissed ? 1 : 0;
}
