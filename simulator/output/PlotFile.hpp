#pragma once

#include "simulator/model/MeshInput.hpp"
#include "simulator/model/SimulationInput.hpp"
#include "simulator/output/ResultWriter.hpp"
#include "simulator/support/TextFile.hpp"

namespace pelsor {

/// "Solution.dat": the nodal fields in Tecplot's ASCII format, a zone for each time.
class PlotFile {
public:
    PlotFile(const std::string& directory, const MeshInput& mesh, const OutputSwitches& switches);

    /// The first zone holds the mesh, and the later ones share it.
    void WriteZone(const FieldResults& results);

private:
    TextFile m_file;
    std::vector<Vector2> m_nodes;
    std::vector<Triangle> m_elements;
    bool m_isFirstZone = true;
};

} // namespace pelsor
