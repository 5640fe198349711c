/*
 * Hands results to the mesh as named solutions, each with a quantity and a unit. Each `Write`
 * first adds its report time and then files the values under the index it gets back. Fields go in
 * as whole vectors, well results as single values keyed by the well's node.
 */
#include "simulator/output/MeshWriter.hpp"

#include "simulator/support/CodePage1252.hpp"

namespace pelsor {

namespace {

struct Measure {
    const char* quantity;
    const char* unit;
};

constexpr Measure fraction{"fraction", "<frac>"};
constexpr Measure pressure{"pressure", "Pa"};
constexpr Measure velocity{"velocity", "m/s"};
constexpr Measure volume{"volume", "m3"};
constexpr Measure flowRate{"volume flow rate", "m3/s"};
constexpr Measure truth{"bool", "-"};

} // namespace

void MeshWriter::Write(const FieldResults& results)
{
    const int index = m_mesh.AddReportTime(results.time);
    // The adder is a pointer to a member function of `Mesh`, so one lambda serves both nodal and
    // element fields. An empty field adds no solution, though its report time has been added by
    // then.
    const auto add = [&](auto adder, const std::string& name, Measure measure, const std::vector<double>& values) {
        if (!values.empty())
            (m_mesh.*adder)(index, name, measure.quantity, measure.unit, values);
    };
    add(&Mesh::AddNodeSolution, "Saturação"_cp1252, fraction, results.saturation);
    add(&Mesh::AddNodeSolution, "Pressão"_cp1252, pressure, results.pressure);
    add(&Mesh::AddElementSolution, "Velocidade Água X"_cp1252, velocity, results.velocities.waterX);
    add(&Mesh::AddElementSolution, "Velocidade Água Y"_cp1252, velocity, results.velocities.waterY);
    add(&Mesh::AddElementSolution, "Velocidade Óleo X"_cp1252, velocity, results.velocities.oilX);
    add(&Mesh::AddElementSolution, "Velocidade Óleo Y"_cp1252, velocity, results.velocities.oilY);
}

void MeshWriter::Write(const WellResults& results)
{
    const int index = m_mesh.AddWellReportTime(results.time);
    const auto add = [&](const WellResult& well, const std::string& name, Measure measure, double value) {
        m_mesh.AddWellSolution(index, static_cast<int>(well.node), name, measure.quantity, measure.unit, value);
    };
    // Producers and injectors share these three names, so a quantity is called the same for both
    // kinds of well.
    const std::string wellPressure = "Pressão no Poço"_cp1252;
    const std::string waterRate = "Vazão de Água"_cp1252;
    const std::string state = "Estado do Poço (aberto/fechado)"_cp1252;

    for (const WellResult& well : results.producers) {
        add(well, "Corte de Água"_cp1252, fraction, well.waterCut);
        add(well, "Produção Acumulada de Óleo"_cp1252, volume, well.cumulativeVolume);
        add(well, wellPressure, pressure, well.pressure);
        add(well, waterRate, flowRate, well.waterRate);
        add(well, "Vazão de Óleo"_cp1252, flowRate, well.oilRate);
        // The total is not part of the results but summed here: 0.002 of water and 0.003 of oil
        // give 0.005 m3/s.
        add(well, "Vazão Total"_cp1252, flowRate, well.waterRate + well.oilRate);
        // The flag is converted to a double, so an open well is stored as 1 and a closed one as 0.
        add(well, state, truth, well.isOpen);
    }
    // Injectors get no water cut, oil rate or total, and their cumulative volume is water where
    // that of a producer is oil.
    for (const WellResult& well : results.injectors) {
        add(well, "Injeção Acumulada de Água"_cp1252, volume, well.cumulativeVolume);
        add(well, wellPressure, pressure, well.pressure);
        add(well, waterRate, flowRate, well.waterRate);
        add(well, state, truth, well.isOpen);
    }
}

} // namespace pelsor
