/*
 * Passes field results to the plot file and well results to the series files. The constructor
 * decides from the switches which series exist; a series that is off has no file and costs nothing
 * later. Each row of well results then goes to every open series.
 */
#include "simulator/output/FileWriter.hpp"

namespace pelsor {

FileWriter::FileWriter(const std::string& directory, const MeshInput& mesh, const OutputSwitches& switches)
    : m_plot(directory, mesh, switches)
{
    constexpr auto injectors = &WellResults::injectors;
    constexpr auto producers = &WellResults::producers;
    // The column count comes from the mesh's list for the same kind of well as the series reads,
    // so the results must list as many wells for rows to match the header.
    const auto open = [&](bool isOn, const Series& series) {
        if (isOn)
            m_series.emplace_back(directory, series,
                                  (series.wells == injectors ? mesh.injectors : mesh.producers).size());
    };
    open(switches.waterCutSeries, {"WaterCut.txt", producers, &WellResult::waterCut});
    open(switches.oilProductionSeries, {"OilProduction.txt", producers, &WellResult::cumulativeVolume});
    open(switches.waterInjectionSeries, {"WaterInjection.txt", injectors, &WellResult::cumulativeVolume});
    open(switches.wellPressureSeries, {"PressureInjection.txt", injectors, &WellResult::pressure});
    open(switches.wellPressureSeries, {"PressureProduction.txt", producers, &WellResult::pressure});
    // One switch opens three files here, since oil rates are written for producers only.
    open(switches.flowRateSeries, {"WaterFlowRateInjection.txt", injectors, &WellResult::waterRate});
    open(switches.flowRateSeries, {"WaterFlowRateProduction.txt", producers, &WellResult::waterRate});
    open(switches.flowRateSeries, {"OilFlowRateProduction.txt", producers, &WellResult::oilRate});
}

void FileWriter::Write(const FieldResults& results)
{
    m_plot.WriteZone(results);
}

void FileWriter::Write(const WellResults& results)
{
    for (SeriesFile& file : m_series)
        file.WriteRow(results);
}

} // namespace pelsor
