#include "simulator/sparse/Norm.hpp"
#include "tests/Failures.hpp"
#include "tests/simulator/Simulation.hpp"
#include "tests/simulator/TestSystem.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <sstream>

namespace pelsor::testing {
namespace {

using namespace ::testing;

TEST(Multigrid, EveryMethodFindsAKnownSolution)
{
    for (const int blockSize : {1, 2})
        for (const char cycle : {'V', 'f', 'W'})
            for (const char* smoother : {"GS", "ILU(0)"})
                for (const char* coarseSolver : {"GE", "LU"}) {
                    SCOPED_TRACE(Message() << blockSize << cycle << smoother << coarseSolver);
                    const TestSystem system = Diffusion(20, blockSize);
                    AMGSolver solver;
                    solver.SetCycle(cycle, 40);
                    solver.SetSolvers(coarseSolver, smoother, 5, 4);
                    EXPECT_THAT(system.Solve(solver, 1e-10, blockSize), Pointwise(DoubleNear(1e-8), system.Solution()));
                    EXPECT_EQ(LevelSizes(solver).size(), 4);
                }
}

TEST(Multigrid, CyclesDifferOnlyWithEnoughLevels)
{
    const TestSystem system = Diffusion(20);
    const auto iterate = [&](char cycle, int coarsestSize) {
        AMGSolver solver;
        solver.SetCycle(cycle, 1000);
        solver.SetSolvers("GE", "GS", coarsestSize, 4);
        return system.Solve(solver, 1e-2);
    };
    constexpr int twoLevels = 57, threeLevels = 8, fourLevels = 7;
    EXPECT_EQ(iterate('V', twoLevels), iterate('F', twoLevels));
    EXPECT_NE(iterate('V', threeLevels), iterate('F', threeLevels));
    EXPECT_EQ(iterate('W', threeLevels), iterate('F', threeLevels));
    EXPECT_NE(iterate('W', fourLevels), iterate('F', fourLevels));
}

TEST(Multigrid, SlicedGaussSeidelHasTheIteratesOfThePlainOne)
{
    constexpr Index size = 101;
    std::mt19937 random;
    SparseMatrix matrix;
    for (Index row = 0; row < size; ++row) {
        for (Index k = random() % 6; k > 0; --k)
            matrix.pattern.Insert(random() % size);
        matrix.pattern.Insert(row);
        matrix.pattern.EndList();
        for (const Index column : matrix.pattern[row])
            matrix.values.push_back(column == row ? 3 : std::sin(row + 2 * column));
    }
    AMGLevel level(matrix);
    level.sliced.SetValues(matrix.values);
    for (Index row = 0; row < size; ++row)
        level.b[level.sliced.Slot(row)] = row;

    std::vector<double> x(size);
    for (int pass = 0; pass < 2; ++pass) {
        level.sliced.GaussSeidelPass(level.b, level.x);
        for (Index row = 0; row < size; ++row) {
            x[row] += (row - RowProduct(matrix.pattern, matrix.values, row, x)) / 3;
            ASSERT_NEAR(level.x[level.sliced.Slot(row)], x[row], 1e-12) << row;
        }
    }
}

TEST(Multigrid, ILU0IsExactWithoutFill)
{
    TestSystem tridiagonal;
    for (int row = 0; row < 200; ++row)
        for (int column = std::max(row - 1, 0); column <= std::min(row + 1, 199); ++column)
            tridiagonal.Add(row, column, column == row ? 2 : -1);
    AMGSolver solver;
    solver.SetSolvers("GE", "ILU(0)", 50, 1);
    EXPECT_THAT(tridiagonal.Solve(solver), Pointwise(DoubleNear(1e-9), tridiagonal.Solution()));
    EXPECT_EQ(solver.LastSolve().cycles, 1);
}

TEST(Multigrid, DirectSolversPivotAndReportASingularMatrix)
{
    const auto dense = [](std::vector<double> values) {
        TestSystem system;
        for (Index entry = 0; entry < values.size(); ++entry)
            system.Add(entry / 3, entry % 3, values[entry]);
        return system;
    };
    for (const char* name : {"GE", "LU"}) {
        AMGSolver solver;
        solver.SetSolvers(name, "GS", 50, 4);
        const TestSystem zeroDiagonal = dense({0, 1, 2, 1, 0, 3, 4, 5, 0});
        EXPECT_THAT(zeroDiagonal.Solve(solver), Pointwise(DoubleNear(1e-14), zeroDiagonal.Solution()));

        internal::CaptureStderr();
        const std::vector<double> x = dense({1, 1, 0, 2, 2, 0, 0, 0, 1}).Solve(solver);
        EXPECT_EQ(internal::GetCapturedStderr(), "Direct Solver -> error 1: A(1,1)= 0\n");
        EXPECT_FALSE(std::isfinite(x[1]));
    }
}

TEST(Multigrid, ReturnsTheBestIterateAndSaysSoWhenACycleBreaksDown)
{
    // Gauss-Seidel divides by the diagonal of the first row, its first entry.
    TestSystem system = Diffusion(30);
    system.values.front() = 0;
    for (const char cycle : {'V', 'F'}) {
        SCOPED_TRACE(cycle);
        AMGSolver solver;
        solver.SetCycle(cycle, 50);
        internal::CaptureStdout();
        const std::vector<double> x = system.Solve(solver);
        EXPECT_EQ(internal::GetCapturedStdout(), "Multigrid nao convergiu como esperado: Residuo = " +
                                                     (std::ostringstream() << solver.LastSolve().residualNorm).str() +
                                                     " em 1 ciclos.\n\n");
        EXPECT_GT(LevelSizes(solver).size(), 1);
        EXPECT_NEAR(solver.LastSolve().residualNorm, Norm(system.b), 1e-14 * Norm(system.b));
        EXPECT_THAT(x, Each(0));
    }
}

TEST(Multigrid, ConvergesInADeepHierarchy)
{
    // Cycles that start from the coarse corrections of the cycle before diverge on this system, and with the coarse
    // levels alone from zero they take three times the iterations.
    const TestSystem system = FirstPressureSystem(FiveSpot(64));
    AMGSolver solver;
    solver.SetCoarsening(3, false);
    solver.SetSolvers("GE", "GS", 10, 4);
    solver.SetCycle('F', 300);
    system.Solve(solver, 1e-11);
    EXPECT_LT(solver.LastSolve().residualNorm, 1e-11);
    EXPECT_LT(solver.LastSolve().cycles, 40);
}

/// Runs `check` with a solver that has the plug-in's options but the cycle and the smoother, for each pair of them.
template <typename Check>
void ForEveryCycleAndSmoother(Check check)
{
    for (const char cycle : {'V', 'F', 'W'})
        for (const char* smoother : {"GS", "ILU(0)"}) {
            SCOPED_TRACE(Message() << cycle << ' ' << smoother);
            AMGSolver solver;
            solver.SetCycle(cycle, 4000);
            solver.SetSolvers("GE", smoother, 50, 4);
            check(solver);
        }
}

/// Each of the named systems, in every mode, to `tolerance` within 500 iterations and without a word.
void ExpectEveryCycleAndSmootherToConvergeQuietly(std::span<const std::pair<const char*, TestSystem>> systems,
                                                  double tolerance)
{
    for (const auto& [name, system] : systems) {
        SCOPED_TRACE(name);
        ForEveryCycleAndSmoother([&](AMGSolver& solver) {
            internal::CaptureStdout();
            system.Solve(solver, tolerance);
            EXPECT_EQ(internal::GetCapturedStdout(), "");
            EXPECT_LT(solver.LastSolve().cycles, 500);
        });
    }
}

TEST(Multigrid, EveryCycleAndSmootherConvergesWhereCorrectionsFeedEachOther)
{
    // With the coarse corrections of earlier cycles as their starting points, four levels of these systems diverge.
    const std::pair<const char*, TestSystem> systems[] = {{"drift", Diffusion(100)},
                                                          {"log-normal", LogNormalFivePoint(100)}};
    for (const auto& [name, system] : systems) {
        SCOPED_TRACE(name);
        ForEveryCycleAndSmoother([&](AMGSolver& solver) {
            const double tolerance = 1e-10 * Norm(system.b);
            const std::vector<double> x = system.Solve(solver, tolerance);
            EXPECT_EQ(LevelSizes(solver).size(), 4);
            EXPECT_LT(system.ResidualNorm(x), tolerance);
        });
    }
}

TEST(Multigrid, EveryCycleAndSmootherConvergesBehindABarrierAndBesideAWellThatItsNeighboursHardlyFeel)
{
    // An aggregate across the ring would tie the level of the pressure inside it to that outside. At 45 degrees, the
    // producers in two corners are tied to their neighbours by the weak direction only, and an aggregate with one would
    // pin them; so would one with a producer in rock a thousand times tighter than the rest.
    const std::pair<const char*, TestSystem> systems[] = {
        {"ring", FirstPressureSystem(CentredFlood(30, {Well::wbcPrescribedFlowRate, 1e-4}, RingOfShale))},
        {"anisotropic, injector at a pressure",
         FirstPressureSystem(CentredFlood(30, {Well::wbcPrescribedPressure, 2e7}, AnisotropicRock(1000, 45)))},
        {"anisotropic, injector at a rate",
         FirstPressureSystem(CentredFlood(30, {Well::wbcPrescribedFlowRate, 1e-4}, AnisotropicRock(1000, 45)))},
        {"tight producer", FirstPressureSystem(TightProducer(32))}};
    ExpectEveryCycleAndSmootherToConvergeQuietly(systems, 1e-15);
}

TEST(Multigrid, EveryCycleAndSmootherConvergesBesideAProducerInTighterRockAndInThinLayersOfShale)
{
    // The coarse levels of these keep an error near the producer, or across the layers, that cycles alone don't remove.
    // With V cycles, the layers need room for more than 32 directions.
    const std::pair<const char*, TestSystem> systems[] = {
        {"producer in rock 300 times tighter", FirstPressureSystem(TightProducer(48, 300))},
        {"layers of shale", FirstPressureSystem(LayersOfShale(64, 4, 1e-16))}};
    ExpectEveryCycleAndSmootherToConvergeQuietly(systems, 1e-14);
}

TEST(Multigrid, SolvesSystemsOfOtherSizesOneAfterAnother)
{
    // The directions that a solve keeps for the next must not outlast a change of size.
    AMGSolver solver;
    for (const int n : {20, 30, 20, 7, 30}) {
        SCOPED_TRACE(n);
        const TestSystem system = Diffusion(n);
        EXPECT_THAT(system.Solve(solver, 1e-10), Pointwise(DoubleNear(1e-8), system.Solution()));
    }
}

TEST(Multigrid, NeverEndsAboveWhereItStartedAndSaysAfterHowManyCycles)
{
    // Gauss-Seidel alone diverges on a matrix that is far from diagonally dominant.
    TestSystem system = Diffusion(30);
    for (Index entry = 0; entry < system.values.size(); ++entry)
        if (system.rows[entry] == system.columns[entry])
            system.values[entry] = 0.5;
    system.b = std::vector<double>(system.b.size(), 1);
    std::vector<double> x(system.b.size(), 0.1);
    const auto residualNorm = [&] { return system.ResidualNorm(x); };
    const double initialNorm = residualNorm();

    for (const char cycle : {'V', 'F'}) {
        SCOPED_TRACE(cycle);
        AMGSolver solver;
        solver.SetCycle(cycle, 50);
        solver.SetSolvers("GE", "GS", 5, 4);
        internal::CaptureStdout();
        solver.Solve(system.values, system.rows, system.columns, system.b, x, 1e-10, 1);
        EXPECT_EQ(internal::GetCapturedStdout(), "Multigrid nao convergiu como esperado: Residuo = " +
                                                     (std::ostringstream() << solver.LastSolve().residualNorm).str() +
                                                     " em 50 ciclos.\n\n");
        EXPECT_DOUBLE_EQ(solver.LastSolve().residualNorm, residualNorm());
        EXPECT_LE(residualNorm(), initialNorm);
    }
}

TEST(Multigrid, NormNeitherOverflowsNorUnderflows)
{
    constexpr double largest = std::numeric_limits<double>::max();
    const std::pair<std::vector<double>, double> cases[] = {
        {{3, -4}, 5},
        {{3e160, -4e160}, std::hypot(3e160, 4e160)},
        {{3e-160, 4e-160}, std::hypot(3e-160, 4e-160)},
        {{1e-320, 0, -1e-320}, std::hypot(1e-320, 1e-320)},
        {{largest / 2, largest / 4}, std::hypot(largest / 2, largest / 4)},
        {{1e300, 1, 0}, 1e300},
        {{0, 0}, 0},
        {{}, 0},
    };
    for (const auto& [values, norm] : cases)
        EXPECT_DOUBLE_EQ(Norm(values), norm) << values.front();
    EXPECT_EQ(Norm(std::vector{1.0, largest, largest}), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Norm(std::vector{1e200, std::nan(""), 1e200})));
}

TEST(Multigrid, SolvesAtAnyScaleAsAtTheOrdinaryOne)
{
    const TestSystem ordinary = FirstPressureSystem(FiveSpot(16));
    AMGSolver solver;
    const std::vector<double> x = ordinary.Solve(solver);
    const SolveOutcome outcome = solver.LastSolve();
    ASSERT_GT(outcome.cycles, 0);

    // Powers of two scale every operation exactly, so the scaled solve takes the same steps.
    for (const double scale : {0x1p540, 0x1p-540}) {
        TestSystem scaled = ordinary;
        for (double& value : scaled.b)
            value *= scale;
        AMGSolver scaledSolver;
        const std::vector<double> scaledX = scaled.Solve(scaledSolver, 1e-10 * scale);
        EXPECT_EQ(scaledSolver.LastSolve().cycles, outcome.cycles) << scale;
        EXPECT_NEAR(scaledSolver.LastSolve().residualNorm / scale, outcome.residualNorm, 1e-14 * outcome.residualNorm);
        for (Index row = 0; row < x.size(); ++row)
            ASSERT_EQ(scaledX[row] / scale, x[row]) << scale << ", row " << row;
    }
}

TEST(Multigrid, EverySolveStopsQuietlyAtTheRoundingError)
{
    // With a tolerance of 0, every solve goes down to what rounding leaves. Later solves start where the one before
    // ended, at that rounding error.
    for (const TestSystem& system : {FirstPressureSystem(FiveSpot(8)), Diffusion(20)}) {
        AMGSolver solver;
        std::vector<double> x(system.b.size());
        for (int solve = 0; solve < 20; ++solve) {
            SCOPED_TRACE(Message() << system.b.size() << " rows, solve " << solve);
            internal::CaptureStdout();
            solver.Solve(system.values, system.rows, system.columns, system.b, x, 0, 1);
            EXPECT_EQ(internal::GetCapturedStdout(), "");
            EXPECT_LT(solver.LastSolve().cycles, 100);
            EXPECT_LT(system.ResidualNorm(x), 1e-12 * Norm(system.b));
        }
    }
}

TEST(Multigrid, StopsQuietlyOnlyWhereItsResidualStopsFallingNearTheRoundingError)
{
    // Methods of unknown names leave the guess as it is: the solution, off by a few or by a thousand units in its last
    // places.
    const TestSystem system = Diffusion(20);
    for (const auto& [lastPlaces, isNearRounding] : {std::pair{3.0, true}, {1e3, false}}) {
        SCOPED_TRACE(Message() << lastPlaces << " units in the last place");
        std::vector<double> x = system.Solution();
        for (Index row = 0; row < x.size(); ++row)
            x[row] *= 1 + (row % 2 ? 1 : -1) * lastPlaces * std::numeric_limits<double>::epsilon();
        AMGSolver solver;
        solver.SetCycle('V', 200);
        solver.SetSolvers("QR", "none", 50, 4);
        internal::CaptureStdout();
        solver.Solve(system.values, system.rows, system.columns, system.b, x, 0, 1);
        EXPECT_EQ(internal::GetCapturedStdout().empty(), isNearRounding);
        EXPECT_EQ(solver.LastSolve().cycles < 200, isNearRounding);
    }
}

TEST(Multigrid, ASlowSolveFarAboveTheRoundingErrorRunsItsCourse)
{
    // Gauss-Seidel alone, a pass a cycle, gains less than a tenth from cycle 150 to 300 on this system, far from what
    // rounding leaves.
    AMGSolver solver;
    solver.SetCycle('V', 300);
    solver.SetSolvers("none", "GS", 50, 0);
    internal::CaptureStdout();
    const TestSystem system = LogNormalFivePoint(120);
    const std::vector<double> x = system.Solve(solver, 0);
    EXPECT_THAT(internal::GetCapturedStdout(), HasSubstr("em 300 ciclos"));
    EXPECT_EQ(solver.LastSolve().cycles, 300);
    EXPECT_GT(system.ResidualNorm(x), 1e-8 * Norm(system.b));
}

TEST(Multigrid, ReportsRunningOutOfCycles)
{
    AMGSolver solver;
    solver.SetCycle('F', 2);
    internal::CaptureStdout();
    Diffusion(20).Solve(solver);
    EXPECT_THAT(internal::GetCapturedStdout(),
                MatchesRegex("Multigrid nao convergiu como esperado: Residuo = [0-9.]+ em 2 ciclos.\n\n"));
}

TEST(Multigrid, LeavesTheGuessWhenItIsGoodEnoughOrTheMethodUnknown)
{
    AMGSolver solver;
    EXPECT_THAT(Diffusion(10).Solve(solver, 1e3), Each(0));
    EXPECT_THAT(LevelSizes(solver), IsEmpty());

    // Factorising this matrix would report its zero pivot.
    TestSystem singular;
    for (Index entry = 0; entry < 9; ++entry)
        singular.Add(entry / 3, entry % 3, entry / 3 == 2 ? 1 : 1 + entry % 3);
    for (const auto& [cycle, coarseSolver] : {std::pair{'X', "GE"}, {'F', "QR"}, {'V', "QR"}}) {
        solver.SetCycle(cycle, 10);
        solver.SetSolvers(coarseSolver, "ILU(0)", 50, 4);
        internal::CaptureStdout();
        internal::CaptureStderr();
        EXPECT_THAT(singular.Solve(solver), Each(0)) << cycle << coarseSolver;
        EXPECT_EQ(internal::GetCapturedStdout() + internal::GetCapturedStderr(), "") << cycle << coarseSolver;
    }

    // Nor does a solve that may run no cycle; it still says that it ends above the tolerance.
    solver.SetCycle('V', 0);
    solver.SetSolvers("GE", "GS", 50, 4);
    internal::CaptureStdout();
    internal::CaptureStderr();
    EXPECT_THAT(singular.Solve(solver), Each(0));
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_THAT(internal::GetCapturedStdout(), HasSubstr("em 0 ciclos"));
}

TEST(Multigrid, RefusesWhatIsOutsideItsLimits)
{
    const std::pair<void (*)(TestSystem&, AMGSolver&), const char*> cases[] = {
        {[](TestSystem& s, AMGSolver&) { s = {}; }, "vazios"},
        {[](TestSystem& s, AMGSolver&) { s.rows.pop_back(); }, "tamanhos"},
        {[](TestSystem& s, AMGSolver&) { s.columns[1] = 100; }, "fora da matriz"},
        {[](TestSystem& s, AMGSolver&) { s.rows[1] = 5; }, "fora de ordem"},
        {[](TestSystem& s, AMGSolver&) { s.columns[0] = 5; }, "sem diagonal"},
        {[](TestSystem& s, AMGSolver&) { s.b.push_back(1); }, "sem diagonal"},
        {[](TestSystem& s, AMGSolver&) { s.columns[1] = 0; }, "repetida"},
        {[](TestSystem&, AMGSolver& solver) { solver.SetCoarsening(1, false); }, "agregado"},
        {[](TestSystem&, AMGSolver& solver) { solver.SetSolvers("GE", "GS", -1, 4); }, "agregado"},
    };
    for (const auto& [spoil, text] : cases) {
        TestSystem system = Diffusion(10);
        AMGSolver solver;
        system.Solve(solver);
        spoil(system, solver);
        EXPECT_FAILURE(std::invalid_argument, system.Solve(solver), text);
    }
    AMGSolver solver;
    for (const int blockSize : {0, -1, 3})
        EXPECT_FAILURE(std::invalid_argument, Diffusion(10).Solve(solver, 1e-10, blockSize), "bloco");
    // Every solve would otherwise return at once, as if it had converged.
    EXPECT_FAILURE(std::invalid_argument, Diffusion(10).Solve(solver, std::nan("")), "toler");
}

} // namespace
} // namespace pelsor::testing
