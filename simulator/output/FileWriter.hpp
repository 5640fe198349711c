#pragma once

#include "simulator/output/PlotFile.hpp"
#include "simulator/output/SeriesFile.hpp"

namespace pelsor {

/// Writes results to the plot file and to the series files that are switched on.
class FileWriter : public ResultWriter {
public:
    /// Creates the files and writes their headers.
    FileWriter(const std::string& directory, const MeshInput& mesh, const OutputSwitches& switches);

    void Write(const FieldResults& results) override;
    void Write(const WellResults& results) override;

private:
    PlotFile m_plot;
    std::vector<SeriesFile> m_series;
};

} // namespace pelsor
