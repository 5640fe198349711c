/*
 * Cuts a mesh down to the part connected with wells and prepares what the equations need there.
 * Regions are found over the permeable elements, those with a well are kept and renumbered, and
 * the neighbour lists, geometry and matrix positions are built on the new numbers. The
 * constructor's steps therefore depend on their order.
 */
#include "simulator/discretisation/FlowDomain.hpp"

#include "simulator/discretisation/Connectivity.hpp"

#include <algorithm>
#include <numeric>

namespace pelsor {

namespace {

// Keeps the mesh's node numbers, so a node touched only by barriers becomes a region of its own.
std::vector<Index> PermeableRegions(const MeshInput& mesh, const RockInput& rock)
{
    std::vector<Triangle> permeable;
    for (Index element = 0; element < mesh.elements.size(); ++element)
        if (!rock.PermeabilityOf(element).IsBarrier())
            permeable.push_back(mesh.elements[element]);
    return FindRegions(permeable, static_cast<Index>(mesh.nodes.size()));
}

} // namespace

std::vector<double> NodalPoreVolumes(const MeshInput& mesh, std::span<const double> porosity)
{
    std::vector<double> volumes(mesh.nodes.size());
    for (Index element = 0; element < mesh.elements.size(); ++element) {
        // A triangle of 6 m² with a porosity of 0.2 gives each of its nodes 0.4 m³.
        const double share = porosity[element] * TriangleElement::SubControlVolume(mesh.elements[element], mesh.nodes);
        for (const Index node : mesh.elements[element])
            volumes[node] += share;
    }
    return volumes;
}

FlowDomain::FlowDomain(const MeshInput& mesh, const RockInput& rock)
    : m_meshNodeCount(mesh.nodes.size()), m_meshElementCount(mesh.elements.size())
{
    SelectConnectedWithWells(mesh, rock);
    m_neighbours = BuildNeighbourLists(m_elements, NodeCount());
    ComputeGeometry(mesh, rock);
    LocateEntries();

    // Summed over the whole mesh, so a node at the edge of the domain also counts its share of
    // adjoining elements outside it.
    const std::vector<double> poreVolumes = NodalPoreVolumes(mesh, rock.porosity);
    m_totalPoreVolume = std::accumulate(poreVolumes.begin(), poreVolumes.end(), 0.0);
    for (const Index meshNode : m_meshNodes)
        m_poreVolumes.push_back(poreVolumes[meshNode]);
}

void FlowDomain::SelectConnectedWithWells(const MeshInput& mesh, const RockInput& rock)
{
    const std::vector<Index> regions = PermeableRegions(mesh, rock);
    std::vector<bool> hasWell(regions.size());
    for (const WellInputList* wells : {&mesh.injectors, &mesh.producers})
        for (const WellInput& well : *wells)
            hasWell[regions[well.node]] = true;

    std::vector<Index> numbers(mesh.nodes.size(), noIndex);
    for (Index node = 0; node < mesh.nodes.size(); ++node) {
        if (hasWell[regions[node]]) {
            // NodeCount is the size of m_meshNodes, so the number has to be taken before the node
            // is appended.
            numbers[node] = NodeCount();
            m_meshNodes.push_back(node);
            m_regions.push_back(regions[node]);
        }
    }
    for (Index element = 0; element < mesh.elements.size(); ++element) {
        const auto [a, b, c] = mesh.elements[element];
        // One corner decides, as the corners of a permeable element share a region. A barrier
        // needs its own test, because its corners may belong to a region with a well.
        if (hasWell[regions[a]] && !rock.PermeabilityOf(element).IsBarrier()) {
            m_meshElements.push_back(element);
            m_elements.push_back({numbers[a], numbers[b], numbers[c]});
        }
    }
}

void FlowDomain::ComputeGeometry(const MeshInput& mesh, const RockInput& rock)
{
    m_geometry.reserve(ElementCount());
    for (const Index element : m_meshElements)
        m_geometry.push_back(
            TriangleElement::ComputeFaceGeometry(mesh.elements[element], mesh.nodes, rock.PermeabilityOf(element)));
}

// Looks up the nine positions of each element once, so that assembly needs no search. They hold
// only for the neighbour lists as they are now.
void FlowDomain::LocateEntries()
{
    m_entries.resize(ElementCount());
    for (Index element = 0; element < ElementCount(); ++element)
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                m_entries[element][row][column] = m_neighbours.Find(Nodes(element)[row], Nodes(element)[column]);
}

Index FlowDomain::FromMeshNode(Index meshNode) const
{
    // Relies on m_meshNodes being ascending: in {2, 5, 9}, mesh node 5 is number 1. Node 4 would
    // give 1 too, so the caller must know that the node is in the domain.
    return static_cast<Index>(std::ranges::lower_bound(m_meshNodes, meshNode) - m_meshNodes.begin());
}

std::vector<double> FlowDomain::ToMeshNodes(std::span<const double> field, double outside) const
{
    std::vector<double> values(m_meshNodeCount, outside);
    for (Index node = 0; node < NodeCount(); ++node)
        values[m_meshNodes[node]] = field[node];
    return values;
}

} // namespace pelsor
