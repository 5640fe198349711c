#include "simulator/support/CodePage1252.hpp"
#include "tests/Failures.hpp"
#include "tests/simulator/InScratchDirectory.hpp"
#include "tests/simulator/TestSystem.hpp"

#include <algorithm>

namespace pelsor::testing {
namespace {

using namespace ::testing;

struct Connection {
    Index row, column;
    double weight;
};

/// Stores each connection in one direction only. A connection of a row with itself is its diagonal, 100 if not given.
std::vector<Index> AggregatesOf(Index size, std::vector<Connection> connections, int aggregateSize = 7)
{
    SparseMatrix matrix;
    for (Index row = 0; row < size; ++row) {
        if (std::ranges::none_of(connections, [&](const Connection& c) { return c.row == row && c.column == row; }))
            connections.push_back({row, row, 100});
        for (const Connection& connection : connections) {
            if (connection.row == row) {
                matrix.pattern.items.push_back(connection.column);
                matrix.values.push_back(connection.column == row ? connection.weight : -connection.weight);
            }
        }
        matrix.pattern.EndList();
    }
    return Aggregate(matrix, aggregateSize).ofRow;
}

TEST(Aggregation, FollowsTheStrongConnections)
{
    // A chain stops at the target size, and at a weak link.
    EXPECT_THAT(AggregatesOf(6, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}}, 3),
                ElementsAre(0, 0, 0, 1, 1, 1));
    EXPECT_THAT(AggregatesOf(4, {{0, 1, 1}, {1, 2, 0.4}, {2, 3, 0.4}}), ElementsAre(0, 0, 1, 1));
    // A row that closes a triangle is preferred to a stronger neighbour, up to four times stronger.
    EXPECT_THAT(AggregatesOf(6, {{0, 1, 2}, {0, 2, 1}, {1, 2, 1}, {1, 3, 4}, {3, 4, 4}, {4, 5, 4}}, 3),
                ElementsAre(0, 0, 0, 1, 1, 1));
    EXPECT_THAT(AggregatesOf(6, {{0, 1, 2}, {0, 2, 1}, {1, 2, 1}, {1, 3, 5}, {3, 4, 5}, {2, 5, 1}}, 3),
                ElementsAre(0, 0, 1, 0, 0, 1));
    // A row that is left over joins the later of two equal neighbours; one without neighbours stays alone.
    EXPECT_THAT(AggregatesOf(6, {{0, 1, 2}, {2, 3, 2}, {5, 1, 1}, {5, 3, 1}}, 2), ElementsAre(0, 0, 1, 1, 2, 1));
}

TEST(Aggregation, KeepsApartWhatHardlyConnects)
{
    // A connection of a billionth of the strongest of each of its rows separates them, as a barrier of rock would.
    EXPECT_THAT(AggregatesOf(5, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1e-9}, {3, 4, 1}}, 2), ElementsAre(0, 0, 0, 1, 1));
    // Unless rows that are strongly connected lead around it, as around the hypotenuse of a right-angled triangle.
    EXPECT_THAT(AggregatesOf(5, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1e-9}, {3, 4, 1}, {4, 1, 1}}, 2),
                ElementsAre(0, 0, 1, 1, 1));
    // A row whose every connection is weak has no region of its own, and joins its neighbours: so does one whose sum is
    // half its diagonal, which it doesn't exceed.
    EXPECT_THAT(AggregatesOf(3, {{0, 1, 1}, {1, 2, 1e-9}, {2, 1, 1e-9}, {2, 2, 1e-9}}), ElementsAre(0, 0, 0));
    EXPECT_THAT(AggregatesOf(3, {{0, 1, 1}, {1, 2, 1e-9}, {2, 1, 1e-9}, {2, 2, 2e-9}}), ElementsAre(0, 0, 0));
}

TEST(Aggregation, LeavesAloneARowHeldByItsDiagonalThatItsNeighboursHardlyFeel)
{
    // As the node of a well with a prescribed pressure in rock some decades tighter than that of its neighbours.
    EXPECT_THAT(AggregatesOf(4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1e-3}, {3, 3, 1e6}}), ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(AggregatesOf(3, {{0, 1, 1e-3}, {1, 2, 1}, {0, 0, 1e6}}), ElementsAre(1, 0, 0));
    // A neighbour that feels it takes it in, and a row that isn't held joins however weak its connections.
    EXPECT_THAT(AggregatesOf(4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 3, 1e6}}), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(AggregatesOf(4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1e-3}, {3, 2, 1e-3}, {3, 3, 1e-3}}),
                ElementsAre(0, 0, 0, 0));
}

TEST(Hierarchy, CountsLevelsByTheNominalRatio)
{
    for (const auto& [n, levelCount] : {std::pair{7, 1}, {8, 2}, {18, 2}, {19, 3}}) {
        AMGSolver solver;
        Diffusion(n).Solve(solver);
        EXPECT_THAT(LevelSizes(solver), SizeIs(levelCount)) << n;
    }
}

TEST(Hierarchy, IsRefreshedForNewValuesAndRebuiltForANewPatternOrOnRequest)
{
    const TestSystem isotropic = Diffusion(20);
    TestSystem layered;
    for (std::size_t entry = 0; entry < isotropic.values.size(); ++entry) {
        const Index row = isotropic.rows[entry], column = isotropic.columns[entry];
        layered.Add(row, column, column == row ? 2.2 : (column / 20 == row / 20 ? -1 : -0.1));
    }
    AMGSolver solver;
    const auto solve = [&](const TestSystem& system) {
        EXPECT_THAT(system.Solve(solver), Pointwise(DoubleNear(1e-8), system.Solution()));
        return solver.Hierarchy().Levels()[1].matrix.pattern.items;
    };

    const auto first = solve(isotropic);
    EXPECT_EQ(solve(layered), first);
    solver.SetCoarsening(7, true);
    EXPECT_NE(solve(layered), first);
    solver.SetCoarsening(7, false);
    EXPECT_NE(solve(Diffusion(21)), first);
    EXPECT_EQ(solve(isotropic), first);
}

using SolverFiles = InScratchDirectory;

TEST_F(SolverFiles, ReproduceTheHierarchyAndHoldTheSolution)
{
    for (const int blockSize : {1, 2}) {
        const TestSystem system = Diffusion(10, blockSize);
        AMGSolver saver, loader;
        internal::CaptureStdout();
        saver.SetFileOptions(false, true, true);
        const std::vector<double> x = system.Solve(saver, 1e-10, blockSize);
        // On its own, this solver would make other aggregates.
        loader.SetCoarsening(2, false);
        loader.SetFileOptions(true, false, false);
        EXPECT_EQ(system.Solve(loader, 1e-10, blockSize), x);
        EXPECT_EQ(internal::GetCapturedStdout(),
                  "Salvando o coarse do nivel 0 em arquivo!\nLendo o coarse do n\xEDvel 0 do arquivo!\n");

        EXPECT_THAT(Lines("Coarse0.txt"), AllOf(SizeIs(101), Contains("100").Times(1)));
        const std::vector<std::string> solution = Lines("solution.txt");
        ASSERT_THAT(solution, SizeIs(x.size() + 1));
        EXPECT_EQ(solution.front(), std::to_string(x.size()));
        EXPECT_NEAR(std::stod(solution.back()), x.back(), 1e-15);
    }
}

TEST_F(SolverFiles, MustExistAndFitTheirLevel)
{
    const TestSystem system = Diffusion(2);
    AMGSolver solver;
    solver.SetSolvers("GE", "GS", 2, 4);
    solver.SetFileOptions(true, false, false);
    internal::CaptureStdout();
    EXPECT_FAILURE(std::runtime_error, system.Solve(solver), "ler o arquivo Coarse0.txt");
    for (const char* text :
         {"", "3 0 0 1 1", "4 0 0 1", "4 0 0 2 2", "4 0 0 -1 1", "4 0 x 1 1", "4 0 0 1 99999999999"}) {
        std::ofstream("Coarse0.txt") << text;
        EXPECT_FAILURE(std::runtime_error, system.Solve(solver), "Coarse0.txt não corresponde"_cp1252) << text;
    }

    std::ofstream("Coarse0.txt") << "4 1 1 0 0";
    system.Solve(solver);
    internal::GetCapturedStdout();
    EXPECT_THAT(solver.Hierarchy().Levels()[1].matrix.values, Pointwise(DoubleEq(), {6, -2, -2, 6}));
}

} // namespace
} // namespace pelsor::testing
