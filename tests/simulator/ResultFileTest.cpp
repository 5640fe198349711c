/*
 * Runs a five-spot model with a second producer and reads back the text files that the engine
 * writes when it has no owner. The fixture turns the model into engine input by way of a temporary
 * simulator, and a test may alter that input before it calls RunWithoutOwner(). The series are
 * checked against the mesh that a run through the simulator filled, the other files against known
 * layouts, counts and errors.
 */
#include "simulator/model/ImportModel.hpp"
#include "tests/Failures.hpp"
#include "tests/simulator/InScratchDirectory.hpp"
#include "tests/simulator/Simulation.hpp"

#include <sstream>

namespace pelsor::testing {
namespace {

using namespace ::testing;

class ResultFiles : public InScratchDirectory {
protected:
    ResultFiles()
    {
        model.AddWell(Well::tProducer, 4, Well::wbcPrescribedFlowRate, 2e-5);
        model.options->values = {0.5, 0.25, 0.25};
        EbVFMSimulator simulator;
        model.HandTo(simulator);
        input = ImportModel(simulator);
    }

    // The null owner makes the engine write files. ASSERT_TRUE returns from this helper only, so
    // after a failed set-up the calling test still goes on to its own checks.
    void RunWithoutOwner(const std::string& directory = "")
    {
        EbVFMEngine engine;
        std::string message;
        ASSERT_TRUE(engine.Setup(input.simulation, input.mesh, directory, message, nullptr));
        engine.Run();
    }

    TestModel model = FiveSpot(4);
    ModelInput input;
};

TEST_F(ResultFiles, SeriesHoldWhatAnOwnerReceives)
{
    Simulation(model).Complete();
    EXPECT_TRUE(std::filesystem::is_empty("."));
    std::filesystem::create_directory("out");
    RunWithoutOwner("out");

    const std::vector<int> injectors{0}, producers{24, 4};
    const std::tuple<std::string, std::vector<int>, std::string> series[] = {
        {"WaterCut", producers, "Corte de Água"_cp1252},
        {"OilProduction", producers, oilProducedName},
        {"WaterInjection", injectors, "Injeção Acumulada de Água"_cp1252},
        {"PressureInjection", injectors, wellPressureName},
        {"PressureProduction", producers, wellPressureName},
        {"WaterFlowRateInjection", injectors, "Vazão de Água"_cp1252},
        {"WaterFlowRateProduction", producers, "Vazão de Água"_cp1252},
        {"OilFlowRateProduction", producers, "Vazão de Óleo"_cp1252},
    };
    const double time = model.mesh->GetWellReportTimes().at(1);
    for (const auto& [file, wells, name] : series) {
        std::ostringstream lastRow;
        // The injected pore volumes are the time multiplied by the rate of 1e-4 and divided by a
        // pore volume of 8000: a time of 2e7 gives 2e7 * 1e-4 / 8000 = 0.25.
        lastRow << time << '\t' << time * 1e-4 / 8000 << '\t';
        for (const int well : wells)
            lastRow << model.mesh->wellSeries[well][name].at(1) << '\t';
        const char* header = wells == injectors ? "TIME\tPVI\tWELL 1\t" : "TIME\tPVI\tWELL 1\tWELL 2\t";
        EXPECT_THAT(Lines("out/" + file + ".txt"), ElementsAre(header, _, lastRow.str())) << file;
    }
}

TEST_F(ResultFiles, SwitchesChooseTheFilesAndTheVariables)
{
    input.simulation.outputs = {.saturation = false, .flowRateSeries = false};
    RunWithoutOwner();
    EXPECT_FALSE(std::filesystem::exists("OilFlowRateProduction.txt"));
    EXPECT_FALSE(std::filesystem::exists("Times.txt"));

    const std::vector<std::string> plot = Lines("Solution.dat");
    // Two heading lines, then the first zone: its own line, two lines each for X and Y (20 nodes,
    // then 5), one more line, two of pressure and 32 triangles. The second zone starts at 2 + 40 =
    // 42 and shares coordinates and triangles with the first, so it adds only its own line and two
    // of pressure.
    ASSERT_THAT(plot, SizeIs(2 + (1 + 2 + 2 + 1 + 2 + 32) + (1 + 2)));
    EXPECT_EQ(plot[0], R"(TITLE = "Drevan-II output file")");
    EXPECT_EQ(plot[1], R"(VARIABLES = "X", "Y", "Pressure")");
    EXPECT_THAT(plot[2],
                StartsWith("ZONE N = 25, E = 32, DATAPACKING = BLOCK, ZONETYPE = FETRIANGLE, SOLUTIONTIME = 2"));
    EXPECT_EQ(plot[4], "0\t50\t100\t150\t200\t");
    EXPECT_EQ(plot[10], "1\t2\t7\t");
    EXPECT_THAT(plot[42], EndsWith("e+07, VARSHARELIST = ([1,2]=1), CONNECTIVITYSHAREZONE = 1 "));
}

TEST_F(ResultFiles, StatisticsAgreeWithTheTimeLogAndTheProcessorClock)
{
    input.simulation.outputs.timeLog = true;
    const std::clock_t start = std::clock();
    RunWithoutOwner();
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    const std::vector<std::string> log = Lines("Times.txt"), statistics = Lines("Statistics.txt");
    // The line of a step with a velocity solve has two tabs. So does the heading, hence the
    // `solves - 1` below.
    const auto solves =
        std::ranges::count_if(log, [](const auto& line) { return std::ranges::count(line, '\t') == 2; });
    EXPECT_EQ(log.at(0), "Time\tTimestep\tSecondary");
    ASSERT_THAT(statistics, SizeIs(31));
    EXPECT_EQ(statistics[0], "25\tNodes on the grid");
    EXPECT_EQ(statistics[4], std::to_string(log.size() - 1) + "\tSaturation steps");
    EXPECT_EQ(statistics[5], std::to_string(solves - 1) + "\tVelocity steps");
    EXPECT_THAT(statistics[15], EndsWith("\tSimulation + auxiliary processes time [s]"));
    EXPECT_THAT(std::stod(statistics[15]), AllOf(Gt(0), Le(seconds)));
}

TEST_F(ResultFiles, ThatCannotBeWrittenAreErrors)
{
    EXPECT_FAILURE(std::runtime_error, RunWithoutOwner("missing"), "criar o arquivo missing/Solution.dat");
    for (const std::string name : {"Statistics.txt", "WaterCut.txt"}) {
        std::filesystem::remove(name);
        // /dev/full can be opened but fails every write. Statistics.txt still links to it in the
        // second round, so WaterCut.txt has to fail first for its name to be the one reported.
        std::filesystem::create_symlink("/dev/full", name);
        EXPECT_FAILURE(std::runtime_error, RunWithoutOwner(), "escrever no arquivo " + name);
    }
}

} // namespace
} // namespace pelsor::testing
