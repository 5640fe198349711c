#pragma once

#include "pelsor/Simulator.hpp"

#include <boost/make_shared.hpp>

#include <array>
#include <cmath>
#include <map>
#include <numbers>

// A small front end: the model interfaces over plain data, and the standard models of the tests and the benchmark.

namespace pelsor::testing {

struct TestMesh : Mesh {
    unsigned int GetNumberOfElements() const override { return elements.size(); }
    unsigned int GetNumberOfNodes() const override { return nodes.size(); }

    bool GetElement(unsigned int index, TElement& element) override
    {
        element = elements.at(index);
        return deliversElements;
    }

    bool GetNode(unsigned int index, TNode& node) const override
    {
        node = nodes.at(index);
        return deliversNodes;
    }

    std::vector<double> GetProperty(Property property) const override { return properties.at(property); }

    void ClearSolutions() override
    {
        m_reportTimes.clear();
        fields.clear();
        wellSeries.clear();
        labels.clear();
    }

    void AddElementSolution(int timeIndex, const std::string& name, const std::string& quantity,
                            const std::string& unit, const std::vector<double>& values) override
    {
        fields[name].push_back(values);
        Label(timeIndex, "element", name, quantity, unit);
    }

    void AddNodeSolution(int timeIndex, const std::string& name, const std::string& quantity, const std::string& unit,
                         const std::vector<double>& values) override
    {
        fields[name].push_back(values);
        Label(timeIndex, "node", name, quantity, unit);
    }

    void AddWellSolution(int timeIndex, int wellId, const std::string& name, const std::string& quantity,
                         const std::string& unit, double value) override
    {
        wellSeries[wellId][name].push_back(value);
        Label(timeIndex, "well " + std::to_string(wellId), name, quantity, unit);
    }

    void Label(int timeIndex, const std::string& place, const std::string& name, const std::string& quantity,
               const std::string& unit)
    {
        if (timeIndex == 0)
            labels += place + '|' + name + '|' + quantity + '|' + unit + '\n';
    }

    std::vector<TNode> nodes;
    std::vector<TElement> elements;
    std::map<Property, std::vector<double>> properties;
    bool deliversElements = true;
    bool deliversNodes = true;

    std::map<std::string, std::vector<std::vector<double>>> fields;       ///< By name, then by report.
    std::map<int, std::map<std::string, std::vector<double>>> wellSeries; ///< By well and name, then by report.
    std::string labels;                                                   ///< A line for each solution of time index 0.
};

struct TestWell : Well {
    TestWell(Type type, unsigned int node, WellCondition condition, double value)
        : type(type), node(node), condition(condition), value(value)
    {}

    Type GetType() const override { return type; }
    double GetRadius() const override { return radius; }
    WellCondition GetCondition() const override { return condition; }
    double GetFlowRate() const override { return value; }
    double GetPressure() const override { return value; }
    unsigned int GetNode() const override { return node; }

    Type type;
    unsigned int node;
    WellCondition condition;
    double value;
    double radius = 0.1;
};

struct TestFluids : FluidProperties {
    double GetProperty(Property property) const override { return property == pOilViscosity ? oil : water; }

    double water = 1e-3;
    double oil = 5e-3;
};

struct TestCurves : RockFluidProperties {
    double GetProperty(Property property) const override { return property == pMinSaturation ? minimum : maximum; }
    TRelativePermeabilityType GetRelativePermeabilityType() const override { return type; }
    std::vector<double> GetInjectedRelativePermeabilityParameters() const override { return injected; }
    std::vector<double> GetDisplacedRelativePermeabilityParameters() const override { return displaced; }

    double minimum = 0.2;
    double maximum = 0.8;
    TRelativePermeabilityType type = rptCorey;
    std::vector<double> injected{1, 2};
    std::vector<double> displaced{1, 2};
};

struct TestOptions : SimulationOptions {
    QuantityType GetQuantityType() const override { return type; }
    double GetOption(Option option) const override { return values.at(option); }

    /// Ends the run at `value`, with one report of the fields and the wells there.
    void EndAt(double value) { values.assign(3, value); }

    QuantityType type = qtPVI;
    std::vector<double> values{0.5, 0.5, 0.5};
};

struct TestModel {
    void HandTo(Simulator& simulator) const
    {
        simulator.SetMesh(mesh);
        simulator.SetWells({wells.begin(), wells.end()});
        simulator.SetFluidProperties(fluids);
        simulator.SetRockFluidProperties(curves);
        simulator.SetSimulationOptions(options);
    }

    void AddWell(Well::Type type, unsigned int node, Well::WellCondition condition, double value)
    {
        wells.push_back(boost::make_shared<TestWell>(type, node, condition, value));
    }

    boost::shared_ptr<TestMesh> mesh = boost::make_shared<TestMesh>();
    std::vector<boost::shared_ptr<TestWell>> wells;
    boost::shared_ptr<TestFluids> fluids = boost::make_shared<TestFluids>();
    boost::shared_ptr<TestCurves> curves = boost::make_shared<TestCurves>();
    boost::shared_ptr<TestOptions> options = boost::make_shared<TestOptions>();
};

/// Uniform rock without wells, 200 m long, in squares that are cut from lower left to upper right. The nodes are
/// numbered along x.
inline TestModel Rectangle(unsigned int columns, unsigned int rows)
{
    TestModel model;
    TestMesh& mesh = *model.mesh;
    const double side = 200.0 / columns;
    for (unsigned int j = 0; j <= rows; ++j)
        for (unsigned int i = 0; i <= columns; ++i)
            mesh.nodes.push_back({i * side, j * side});
    for (unsigned int j = 0; j < rows; ++j) {
        for (unsigned int i = 0; i < columns; ++i) {
            const unsigned int lower = j * (columns + 1) + i, upper = lower + columns + 1;
            mesh.elements.push_back({lower, lower + 1, upper + 1});
            mesh.elements.push_back({lower, upper + 1, upper});
        }
    }
    const auto uniform = [&](Mesh::Property map, double value) {
        mesh.properties[map].assign(2 * columns * rows, value);
    };
    uniform(Mesh::pPorosity, 0.2);
    uniform(Mesh::pPermeabilityXX, 1e-13);
    uniform(Mesh::pPermeabilityXY, 0);
    uniform(Mesh::pPermeabilityYY, 1e-13);
    uniform(Mesh::pInitialWaterSaturation, 0.2);
    return model;
}

/// A quarter of a five-spot in n by n squares: an injector in one corner and a producer in the opposite one.
inline TestModel FiveSpot(unsigned int n)
{
    TestModel model = Rectangle(n, n);
    model.AddWell(Well::tInjector, 0, Well::wbcPrescribedFlowRate, 1e-4);
    model.AddWell(Well::tProducer, model.mesh->nodes.size() - 1, Well::wbcPrescribedPressure, 1e7);
    return model;
}

/// Makes a barrier of one column of the squares of an n by n model.
inline void BuildWall(TestModel& model, unsigned int n, unsigned int column)
{
    for (unsigned int element = 0; element < 2 * n * n; ++element)
        if (element / 2 % n == column)
            for (const auto map : {Mesh::pPermeabilityXX, Mesh::pPermeabilityYY})
                model.mesh->properties[map][element] = 0;
}

struct InjectorCondition {
    Well::WellCondition condition;
    double value;
};

/// Gives each element of a model the permeability (kxx, kyy, kxy) that `rock` gives at its centroid.
template <typename Rock>
void SetRock(TestModel& model, Rock rock)
{
    TestMesh& mesh = *model.mesh;
    for (std::size_t element = 0; element < mesh.elements.size(); ++element) {
        const Mesh::TElement& nodes = mesh.elements[element];
        const double x = (mesh.nodes[nodes.node1].x + mesh.nodes[nodes.node2].x + mesh.nodes[nodes.node3].x) / 3;
        const double y = (mesh.nodes[nodes.node1].y + mesh.nodes[nodes.node2].y + mesh.nodes[nodes.node3].y) / 3;
        const auto [kxx, kyy, kxy] = rock(x, y);
        mesh.properties[Mesh::pPermeabilityXX][element] = kxx;
        mesh.properties[Mesh::pPermeabilityYY][element] = kyy;
        mesh.properties[Mesh::pPermeabilityXY][element] = kxy;
    }
}

/// An injector amid four producers in the corners of n by n squares, with the rock of `SetRock`.
template <typename Rock>
TestModel CentredFlood(unsigned int n, InjectorCondition injector, Rock rock)
{
    TestModel model = Rectangle(n, n);
    SetRock(model, rock);
    model.AddWell(Well::tInjector, n / 2 * (n + 1) + n / 2, injector.condition, injector.value);
    for (const unsigned int corner : {0u, n, n * (n + 1), n * (n + 2)})
        model.AddWell(Well::tProducer, corner, Well::wbcPrescribedPressure, 1e7);
    return model;
}

/// A `FiveSpot` of n by n squares at a rate of 10⁻¹⁰ m³/s whose producer, at 0 Pa, stands in the two elements of its
/// square, `tightness` times less permeable than the rest.
inline TestModel TightProducer(unsigned int n, double tightness = 1e3)
{
    TestModel model = FiveSpot(n);
    const double corner = 200 - 200.0 / n;
    SetRock(model, [=](double x, double y) {
        const double k = x > corner && y > corner ? 1e-13 / tightness : 1e-13;
        return std::array{k, k, 0.0};
    });
    model.wells[0]->value = 1e-10;
    model.wells[1]->value = 0;
    return model;
}

/// Layers `thickness` squares thick of n by n squares, rock of 10⁻¹³ m² from the bottom and shale of `shale` m², with
/// an injector of 10⁻¹⁰ m³/s in the lower left corner and a producer at 0 Pa in the upper right one.
inline TestModel LayersOfShale(unsigned int n, unsigned int thickness, double shale)
{
    TestModel model = Rectangle(n, n);
    SetRock(model, [=](double, double y) {
        const double k = static_cast<unsigned int>(y * n / 200) / thickness % 2 == 1 ? shale : 1e-13;
        return std::array{k, k, 0.0};
    });
    model.AddWell(Well::tInjector, 0, Well::wbcPrescribedFlowRate, 1e-10);
    model.AddWell(Well::tProducer, n * (n + 2), Well::wbcPrescribedPressure, 0);
    return model;
}

/// A ring of rock of 10⁻²² m², 10 m thick, 35 m around the centre of a `CentredFlood`, in rock of 10⁻¹³ m².
inline std::array<double, 3> RingOfShale(double x, double y)
{
    const double k = std::abs(std::hypot(x - 100, y - 100) - 35) < 5 ? 1e-22 : 1e-13;
    return {k, k, 0};
}

/// Rock of 10⁻¹³ m² along the direction at `degrees` from the x axis, and `ratio` times less across it.
inline auto AnisotropicRock(double ratio, double degrees)
{
    const double along = 1e-13, across = along / ratio, angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    return [=](double, double) {
        return std::array{along * c * c + across * s * s, along * s * s + across * c * c, (along - across) * c * s};
    };
}

} // namespace pelsor::testing
