/*
 * Writes a header that names the variables, then a zone for each time. The first zone carries the
 * coordinates and triangles, and later zones refer back to it, so the order of zones matters. The
 * object keeps its own copy of the mesh for this.
 */
#include "simulator/output/PlotFile.hpp"

#include <ranges>

namespace pelsor {

namespace {

void WriteBlock(TextFile& file, const std::ranges::range auto& values)
{
    constexpr std::size_t valuesPerLine = 20;
    std::size_t count = 0;
    // A line ends after 20 values: 45 values fill lines of 20, 20 and 5.
    for (const double value : values)
        file << value << (++count % valuesPerLine == 0 ? "\t\n" : "\t");
    file << '\n';
}

} // namespace

PlotFile::PlotFile(const std::string& directory, const MeshInput& mesh, const OutputSwitches& switches)
    : m_file(directory, "Solution.dat"), m_nodes(mesh.nodes), m_elements(mesh.elements)
{
    m_file << "TITLE = \"Drevan-II output file\"\n"
           << R"(VARIABLES = "X", "Y")";
    if (switches.saturation)
        m_file << R"(, "Saturation")";
    if (switches.pressure)
        m_file << R"(, "Pressure")";
    m_file << '\n';
    m_file.Flush();
}

void PlotFile::WriteZone(const FieldResults& results)
{
    m_file << "ZONE N = " << m_nodes.size() << ", E = " << m_elements.size()
           << ", DATAPACKING = BLOCK, ZONETYPE = FETRIANGLE, SOLUTIONTIME = " << results.time;
    if (m_isFirstZone) {
        m_file << '\n';
        WriteBlock(m_file, m_nodes | std::views::transform(&Vector2::x));
        WriteBlock(m_file, m_nodes | std::views::transform(&Vector2::y));
    } else {
        // Variables 1 and 2, which are X and Y, and the connectivity are taken from zone 1.
        m_file << ", VARSHARELIST = ([1,2]=1), CONNECTIVITYSHAREZONE = 1 ";
    }
    m_file << '\n';

    // The blocks carry no names, so they must follow the order of the header's variables, and a
    // field must be empty just when its switch left it out there.
    for (const std::vector<double>* field : {&results.saturation, &results.pressure})
        if (!field->empty())
            WriteBlock(m_file, *field);

    if (m_isFirstZone)
        for (const auto& [a, b, c] : m_elements)
            m_file << a + 1 << '\t' << b + 1 << '\t' << c + 1 << "\t\n";
    m_isFirstZone = false;
    m_file.Flush();
}

} // namespace pelsor
