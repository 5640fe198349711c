#include "tests/simulator/Simulation.hpp"

#include <cmath>
#include <numbers>
#include <numeric>

namespace pelsor::testing {
namespace {

using namespace ::testing;

std::vector<double> PoreVolumes(const TestMesh& mesh)
{
    std::vector<double> volumes(mesh.nodes.size());
    for (std::size_t element = 0; element < mesh.elements.size(); ++element) {
        const auto [i, j, k] = mesh.elements[element];
        const Mesh::TNode a = mesh.nodes[i], b = mesh.nodes[j], c = mesh.nodes[k];
        const double area = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        for (const unsigned int node : {i, j, k})
            volumes[node] += mesh.properties.at(Mesh::pPorosity)[element] * area / 3;
    }
    return volumes;
}

/// A strip one square wide, flooded from its left end.
TestModel Strip(unsigned int squares)
{
    TestModel model = Rectangle(squares, 1);
    for (const unsigned int first : {0u, squares + 1}) {
        model.AddWell(Well::tInjector, first, Well::wbcPrescribedFlowRate, 1e-6);
        model.AddWell(Well::tProducer, first + squares, Well::wbcPrescribedPressure, 1e7);
    }
    return model;
}

TEST(Flood, FiveSpotMatchesIndependentResults)
{
    const TestModel model = FiveSpot(32);
    Simulation simulation(model);
    simulation.Complete();

    const auto expectClose = [](double value, double expected) { EXPECT_NEAR(value, expected, 1e-3 * expected); };
    expectClose(simulation.messages.size() - 2, 6045);
    expectClose(model.mesh->wellSeries[33 * 33 - 1][oilProducedName].at(0), 2761.2);
    expectClose(model.mesh->fields[saturationName].at(0).back(), 0.4689);
    expectClose(model.mesh->wellSeries[0][wellPressureName].at(0), 2.502e7);
}

/// The exact saturation for quadratic curves and a viscosity ratio of 5, where `speed` is the share of the length over
/// the injected pore volumes.
double BuckleyLeverett(double speed)
{
    const auto slope = [](double s) { return 10 * s * (1 - s) / std::pow(5 * s * s + (1 - s) * (1 - s), 2) / 0.6; };
    double low = 1 / std::sqrt(6), high = 1;
    if (speed > slope(low))
        return 0.2;
    while (high - low > 1e-12)
        (slope((low + high) / 2) > speed ? low : high) = (low + high) / 2;
    return 0.2 + 0.6 * low;
}

TEST(Flood, ConvergesToTheBuckleyLeverettProfile)
{
    double largestError = 0.008;
    for (const unsigned int squares : {100, 200, 400}) {
        const TestModel model = Strip(squares);
        model.options->EndAt(0.2);
        Simulation(model).Complete();

        const TestMesh& mesh = *model.mesh;
        const double injected = 2e-6 * mesh.GetReportTimes().at(0) / (0.2 * 200 * 200 / squares);
        double error = 0;
        for (std::size_t node = 0; node < mesh.nodes.size(); ++node)
            error += std::abs(mesh.fields.at(saturationName)[0][node] -
                              BuckleyLeverett(mesh.nodes[node].x / 200 / injected));
        error /= mesh.nodes.size();
        EXPECT_LT(error, largestError) << squares;
        largestError = 0.7 * error;
    }
}

TEST(Flood, UniformFlowHasTheDarcyVelocityOfEachPhase)
{
    const TestModel model = Strip(20);
    model.mesh->properties[Mesh::pInitialWaterSaturation][0] = 0.5;
    model.options->EndAt(1e-9);
    Simulation(model).Complete();

    // Half-way along, the saturation is still the initial one, at which the water has five sixths of the mobility.
    const auto middle = [&](const std::string& name) { return model.mesh->fields[name].at(0)[20]; };
    constexpr double total = 2e-6 / 10;
    EXPECT_NEAR(middle("Velocidade Água X"_cp1252), total * 5 / 6, 1e-5 * total);
    EXPECT_NEAR(middle("Velocidade Óleo X"_cp1252), total / 6, 1e-5 * total);
    EXPECT_NEAR(middle("Velocidade Água Y"_cp1252), 0, 1e-5 * total);
    EXPECT_NEAR(middle("Velocidade Óleo Y"_cp1252), 0, 1e-5 * total);
}

TEST(Flood, WellPressureIsThatOfRadialFlow)
{
    TestModel model = Rectangle(8, 8);
    model.options->EndAt(1e-9);
    model.AddWell(Well::tInjector, 40, Well::wbcPrescribedFlowRate, 1e-4);
    model.AddWell(Well::tProducer, 0, Well::wbcPrescribedPressure, 1e7);
    Simulation(model).Complete();

    // Among squares of side h, a node has the pressure that radial flow has at h exp(-π/2).
    constexpr double pi = std::numbers::pi;
    const double excess = 1e-4 * 1e-3 / (2 * pi * 1e-13) * std::log(25 * std::exp(-pi / 2) / 0.1);
    EXPECT_NEAR(model.mesh->wellSeries[40][wellPressureName].at(0), model.mesh->fields[pressureName].at(0)[40] + excess,
                1e-3);
}

TEST(Flood, TheLevelOfTheWellsChangesNeitherCompletionNorPressureDrops)
{
    // Squares of 10 m, a small rate into the centre, and producers at the corners that hold the level; one more, above
    // it, closes at once, and so moves the level of the pressure solves.
    constexpr unsigned int n = 20, centre = n / 2 * (n + 1) + n / 2;
    const auto flood = [&](double level, bool withClosingWell) {
        TestModel model = Rectangle(n, n);
        for (Mesh::TNode& node : model.mesh->nodes)
            node = {node.x * n * 10 / 200, node.y * n * 10 / 200};
        for (const auto map : {Mesh::pPermeabilityXX, Mesh::pPermeabilityYY})
            model.mesh->properties[map].assign(2 * n * n, 1e-12);
        model.AddWell(Well::tInjector, centre, Well::wbcPrescribedFlowRate, 1e-9);
        for (const unsigned int corner : {0u, n, n * (n + 1), (n + 1) * (n + 1) - 1})
            model.AddWell(Well::tProducer, corner, Well::wbcPrescribedPressure, level);
        if (withClosingWell)
            model.AddWell(Well::tProducer, n / 2, Well::wbcPrescribedPressure, level + 100);
        model.options->EndAt(0.2);
        Simulation(model).Complete();
        std::vector<double> drops = model.mesh->fields[pressureName].at(0);
        drops.push_back(model.mesh->wellSeries[centre][wellPressureName].at(0));
        for (double& pressure : drops)
            pressure -= level;
        return drops;
    };
    for (const bool withClosingWell : {false, true}) {
        const std::vector<double> atZero = flood(0, withClosingWell);
        const double largest = *std::ranges::max_element(atZero);
        EXPECT_GT(largest, 1);
        for (const double level : {1e6, 1.5e7, 5e7, 1e8}) {
            SCOPED_TRACE(Message() << level << " Pa" << (withClosingWell ? ", with a well that closes" : ""));
            EXPECT_THAT(flood(level, withClosingWell), Pointwise(DoubleNear(1e-6 * largest), atZero));
        }
    }
}

TEST(Flood, MovesTheWaterAlikeHoweverFarApartTheWellPressuresAre)
{
    // Counted in injected pore volumes, the flood doesn't depend on the pressure difference that drives it, and the
    // pressures scale with it.
    const auto drivenBy = [](double difference) {
        TestModel model = FiveSpot(6);
        model.wells[0]->condition = Well::wbcPrescribedPressure;
        model.wells[0]->value = difference;
        model.wells[1]->value = 0;
        Simulation(model).Complete();
        std::vector<double> pressures = model.mesh->fields[pressureName].at(0);
        for (double& pressure : pressures)
            pressure /= difference;
        return std::pair(model.mesh->fields[saturationName].at(0), pressures);
    };
    const auto [saturations, pressures] = drivenBy(1e7);
    for (const double difference : {1e200, 1e300}) {
        SCOPED_TRACE(Message() << difference << " Pa");
        const auto [farSaturations, farPressures] = drivenBy(difference);
        EXPECT_THAT(farSaturations, Pointwise(DoubleNear(1e-6), saturations));
        EXPECT_THAT(farPressures, Pointwise(DoubleNear(1e-6), pressures));
    }
}

/// An injector at 1000 bar in the middle of n by n squares behind rock of 1e-22 m² where `isWall` holds for the
/// distance of the centroid from the middle, producers at 0 Pa in the corners of `producerCorners`, and a rate into the
/// first corner if it isn't 0.
template <typename Wall>
TestModel FarApartWells(unsigned int n, Wall isWall, std::vector<unsigned int> producerCorners, double rate)
{
    TestModel model = Rectangle(n, n);
    SetRock(model, [&](double x, double y) {
        const double k = isWall(std::hypot(x - 100, y - 100)) ? 1e-22 : 1e-13;
        return std::array{k, k, 0.0};
    });
    model.AddWell(Well::tInjector, n / 2 * (n + 1) + n / 2, Well::wbcPrescribedPressure, 1e8);
    if (rate != 0)
        model.AddWell(Well::tInjector, 0, Well::wbcPrescribedFlowRate, rate);
    for (const unsigned int corner : producerCorners)
        model.AddWell(Well::tProducer, corner, Well::wbcPrescribedPressure, 0);
    model.options->values = {0.05, 0.01, 0.01};
    return model;
}

/// Until it closes, a producer at 1000 bar in a corner drives flows far larger than the rate that then remains.
TestModel ClosingAtOnce(unsigned int n)
{
    TestModel model = FarApartWells(
        n, [n](double radius) { return radius < 200.0 / n; }, {(n + 1) * (n + 1) - 1}, 1e-10);
    model.AddWell(Well::tProducer, n, Well::wbcPrescribedPressure, 1e8);
    return model;
}

/// A region of `FarApartWells` at 1e-10 m³/s and a producer in the upper left corner, beside one parted from it by a
/// barrier in `column` that takes 1e-4 m³/s.
TestModel BesideAMuchLargerFlow(unsigned int n, unsigned int column)
{
    TestModel model = FarApartWells(
        n, [n](double radius) { return radius < 200.0 / n; }, {n * (n + 1)}, 1e-10);
    BuildWall(model, n, column);
    model.AddWell(Well::tInjector, n, Well::wbcPrescribedFlowRate, 1e-4);
    model.AddWell(Well::tProducer, (n + 1) * (n + 1) - 1, Well::wbcPrescribedPressure, 0);
    return model;
}

TEST(Flood, ConservesMassBetweenWellsFarApartInPressure)
{
    // Hardly anything flows through the walls. Solved from the level halfway between the pressures of the wells, the
    // producers' rates would be differences of terms of some 600 m³/s, and a solve could not get below 1e-13 m³/s.
    // The wells left and right of a barrier are weighed apart, since each region must balance on its own.
    constexpr unsigned int n = 32, last = (n + 1) * (n + 1) - 1, barrier = 24, none = n + 1;
    const auto aroundTheInjector = [](double radius) { return radius < 200.0 / n; };
    const auto ring = [](double radius) { return std::abs(radius - 35) < 5; };
    const std::tuple<const char*, TestModel, unsigned int> cases[] = {
        {"a rate of 1e-8 m³/s", FarApartWells(n, aroundTheInjector, {last}, 1e-8), none},
        {"a rate of 1e-10 m³/s", FarApartWells(n, aroundTheInjector, {last}, 1e-10), none},
        {"a ring, and producers in every corner", FarApartWells(n, ring, {0, n, last - n, last}, 0), none},
        {"a producer above the injector in a corner, which closes at once", ClosingAtOnce(n), none},
        {"a region beside one that takes a million times more", BesideAMuchLargerFlow(n, barrier), barrier}};
    for (const auto& [name, model, column] : cases) {
        SCOPED_TRACE(name);
        Simulation(model).Complete();

        // Each solve leaves a residual of at most 5e-7 of the injection rate in norm, whose sum over the rows, the
        // imbalance of the rates, is at most the square root of their number times that.
        TestMesh& mesh = *model.mesh;
        const double bound = std::sqrt(mesh.nodes.size()) * 5e-7;
        EXPECT_EQ(mesh.GetWellReportTimes().size(), 5);
        for (std::size_t report = 0; report < mesh.GetWellReportTimes().size(); ++report) {
            // Without a barrier, every well is on the left.
            for (const bool isLeft : {true, false}) {
                if (!isLeft && column == none)
                    continue;
                double injected = 0, produced = 0;
                for (const auto& well : model.wells) {
                    const bool isInjector = well->type == Well::tInjector;
                    if ((well->node % (n + 1) < column) == isLeft)
                        (isInjector ? injected : produced) +=
                            mesh.wellSeries[well->node][isInjector ? "Vazão de Água"_cp1252 : totalRateName][report];
                }
                ASSERT_GT(injected, 0) << report << (isLeft ? " left" : " right");
                EXPECT_NEAR(produced, injected, bound * injected) << report << (isLeft ? " left" : " right");
            }
        }
    }
}

/// Jittered nodes, uneven anisotropic rock, and a producer that closes once the water has eased the flow.
TestModel IrregularModel()
{
    constexpr unsigned int n = 10;
    TestModel model = FiveSpot(n);
    for (Mesh::TNode& node : model.mesh->nodes)
        node = {node.x + 4 * std::sin(7 * node.y + node.x), node.y + 4 * std::cos(3 * node.x + node.y)};
    auto& maps = model.mesh->properties;
    for (unsigned int element = 0; element < 2 * n * n; ++element) {
        maps[Mesh::pPorosity][element] = 0.2 + 0.1 * std::sin(element);
        maps[Mesh::pPermeabilityXX][element] *= 2 + std::cos(5 * element);
        maps[Mesh::pPermeabilityXY][element] = 4e-14 * std::sin(3 * element);
    }
    model.AddWell(Well::tProducer, n, Well::wbcPrescribedPressure, 1.7e7);
    model.AddWell(Well::tProducer, n * (n + 1), Well::wbcPrescribedFlowRate, 1e-5);
    model.options->values = {0.8, 0, 0};
    return model;
}

TEST(Flood, ConservesWaterAndKeepsSaturationsInRange)
{
    using Curves = std::tuple<RockFluidProperties::TRelativePermeabilityType, std::vector<double>>;
    for (const auto& [type, parameters] :
         {Curves{RockFluidProperties::rptCorey, {0.9, 2.5}}, Curves{RockFluidProperties::rptChierici, {1, 0.8, 1.2}},
          Curves{RockFluidProperties::rptPiston, {1.5}}}) {
        SCOPED_TRACE(type);
        const TestModel model = IrregularModel();
        model.curves->type = type;
        model.curves->injected = model.curves->displaced = parameters;
        Simulation(model).Complete();

        TestMesh& mesh = *model.mesh;
        const auto& saturations = mesh.fields[saturationName];
        EXPECT_THAT(saturations, Each(Each(AllOf(Ge(0.2 - 1e-5), Le(0.8 + 1e-5)))));
        EXPECT_EQ(mesh.wellSeries[10][wellStateName].front(), 1);
        for (const std::string& name : {wellStateName, wellPressureName, totalRateName})
            EXPECT_EQ(mesh.wellSeries[10][name].back(), 0);

        // A step produces at the rates and water cuts that were reported before it; the first produces no water.
        const std::vector<double>& times = mesh.GetWellReportTimes();
        double netInjection = mesh.wellSeries[0]["Injeção Acumulada de Água"_cp1252].back();
        for (const int producer : {10, 110, 120})
            for (std::size_t step = 1; step < times.size(); ++step)
                netInjection -=
                    mesh.wellSeries[producer]["Vazão de Água"_cp1252][step - 1] * (times[step] - times[step - 1]);
        const std::vector<double> volumes = PoreVolumes(mesh);
        const double gain =
            std::inner_product(volumes.begin(), volumes.end(), saturations.back().begin(), 0.0, std::plus(),
                               [](double volume, double saturation) { return volume * (saturation - 0.2); });
        EXPECT_NEAR(gain, netInjection, 1e-10 * gain);
    }
}

TEST(Flood, RepeatsExactlyAlsoAfterAnotherModel)
{
    const TestModel model = IrregularModel();
    Simulation simulation(model);
    simulation.Complete();
    const TestMesh first = *model.mesh;
    simulation.Complete();
    EXPECT_TRUE(model.mesh->fields == first.fields);
    EXPECT_TRUE(model.mesh->wellSeries == first.wellSeries);

    Simulation reused(FiveSpot(10));
    reused.Complete();
    model.HandTo(reused.simulator);
    std::string message;
    ASSERT_TRUE(reused.simulator.CheckSetup(message));
    reused.Complete();
    EXPECT_TRUE(model.mesh->fields == first.fields);
}

TEST(Flood, SweptReservoirKeepsItsStableStep)
{
    const TestModel model = FiveSpot(4);
    model.mesh->properties[Mesh::pInitialWaterSaturation][0] = 0.8;
    Simulation simulation(model);
    simulation.Complete();
    EXPECT_THAT(simulation.progress, Each(Lt(102)));
    EXPECT_THAT(model.mesh->fields[saturationName].at(0), Each(DoubleNear(0.8, 1e-6)));
}

TEST(Flood, SealedPartsKeepTheirStateAndDoNotDisturbTheRest)
{
    constexpr unsigned int n = 12, leftCorner = n * (n + 1) + 6, sealedCorner = n * (n + 1) + n;
    const auto flood = [&](auto change) {
        TestModel model = FiveSpot(n);
        model.wells[1]->node = leftCorner;
        model.options->EndAt(0.2);
        BuildWall(model, n, 6);
        change(model);
        Simulation(model).Complete();
        return *model.mesh;
    };
    TestMesh sealed = flood([](TestModel& model) { model.mesh->nodes.push_back({-5, -5}); });
    TestMesh drained = flood([&](TestModel& model) {
        model.AddWell(Well::tProducer, sealedCorner, Well::wbcPrescribedPressure, 0);
        model.AddWell(Well::tProducer, n, Well::wbcPrescribedPressure, 0);
    });

    const std::vector<double>& saturation = sealed.fields[saturationName].at(0);
    EXPECT_EQ(saturation.back(), 0.2);
    for (unsigned int node = 0; node <= sealedCorner; ++node) {
        EXPECT_NEAR(drained.fields[saturationName].at(0)[node], saturation[node], 1e-3);
        if (node % (n + 1) > 6) {
            EXPECT_EQ(saturation[node], 0.2);
            EXPECT_EQ(sealed.fields[pressureName][0][node], 0);
        }
    }
    EXPECT_GT(saturation[leftCorner - 1], 0.3);
    EXPECT_NEAR(sealed.wellSeries[leftCorner][totalRateName].at(0), 1e-4, 1e-8);
    EXPECT_THAT(drained.wellSeries[sealedCorner][wellStateName], ElementsAre(0));
}

TEST(Flood, FirstSolveEndsQuietlyInAnyUnits)
{
    const TestModel model = FiveSpot(16);
    for (const auto map : {Mesh::pPermeabilityXX, Mesh::pPermeabilityYY})
        model.mesh->properties[map].assign(512, 1);
    model.wells[0]->value = 1e3;
    model.wells[1]->value = 0;
    model.options->EndAt(0);
    Simulation simulation(model);
    simulation.Complete();
    EXPECT_LT(simulation.simulator.Engine().GetPressureSystem().Solver().LastSolve().residualNorm, 1e-9);
}

TEST(Flood, FirstSolveEndsQuietlyInAChannelledField)
{
    // Sand channels that meander along x through shale four decades less permeable: the cycles converge slowly down
    // to what rounding allows.
    constexpr unsigned int n = 100;
    const TestModel model = FiveSpot(n);
    for (unsigned int element = 0; element < 2 * n * n; ++element) {
        const double x = (element / 2 % n + 0.5) * 2, y = (element / 2 / n + 0.5) * 2;
        const bool isSand = std::fmod(y + 12 * std::sin(2 * std::numbers::pi * x / 100), 40) < 20;
        for (const auto map : {Mesh::pPermeabilityXX, Mesh::pPermeabilityYY})
            model.mesh->properties[map][element] = isSand ? 1e-13 : 1e-17;
    }
    model.options->EndAt(0);
    Simulation simulation(model);
    simulation.Complete();
    EXPECT_LT(simulation.simulator.Engine().GetPressureSystem().Solver().LastSolve().cycles, 4000);
}

TEST(Flood, EverySolveEndsQuietlyAtVeryLowRates)
{
    // At these rates, rounding leaves a residual above the tolerance of every solve, and the lower ones are far below
    // the absolute tolerance of the first. The flow is linear in the rate, to within what the solves leave of it.
    const auto pressureDrops = [](double rate) {
        const TestModel model = FiveSpot(8);
        model.wells[0]->value = rate;
        Simulation simulation(model);
        simulation.Complete();
        std::vector<double> drops = model.mesh->fields[pressureName].back();
        for (double& pressure : drops)
            pressure = (pressure - 1e7) / rate;
        return drops;
    };
    const std::vector<double> usual = pressureDrops(1e-4);
    for (const double rate : {1e-9, 1e-14, 1e-16})
        EXPECT_THAT(pressureDrops(rate), Pointwise(DoubleNear(2e-3 * usual[0]), usual)) << rate;
}

} // namespace
} // namespace pelsor::testing
