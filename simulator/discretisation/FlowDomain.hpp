#pragma once

#include "simulator/discretisation/TriangleElement.hpp"
#include "simulator/sparse/IndexLists.hpp"

namespace pelsor {

/// The pore volume of each node's control volume, in m³ for a thickness of 1 m.
std::vector<double> NodalPoreVolumes(const MeshInput& mesh, std::span<const double> porosity);

/// The part of a mesh in which fluids move, with its control volumes: the permeable elements that are connected with a
/// well, and their nodes. Both are numbered anew, in the order of the mesh. The equations are solved only here.
class FlowDomain {
public:
    FlowDomain() = default;
    FlowDomain(const MeshInput& mesh, const RockInput& rock);

    Index NodeCount() const { return static_cast<Index>(m_meshNodes.size()); }
    Index ElementCount() const { return static_cast<Index>(m_meshElements.size()); }
    const Triangle& Nodes(Index element) const { return m_elements[element]; }
    const FaceGeometry& Geometry(Index element) const { return m_geometry[element]; }
    const IndexLists& Neighbours() const { return m_neighbours; }

    /// Equal for nodes that are connected.
    Index Region(Index node) const { return m_regions[node]; }

    std::size_t MeshNodeCount() const { return m_meshNodeCount; }
    std::size_t MeshElementCount() const { return m_meshElementCount; }
    Index MeshNode(Index node) const { return m_meshNodes[node]; }
    Index MeshElement(Index element) const { return m_meshElements[element]; }

    /// The number here of a mesh node that is in the domain.
    Index FromMeshNode(Index meshNode) const;

    /// A nodal field over the whole mesh, with the value `outside` beyond the domain.
    std::vector<double> ToMeshNodes(std::span<const double> field, double outside) const;

    std::span<const double> PoreVolumes() const { return m_poreVolumes; }

    /// Of the whole mesh.
    double TotalPoreVolume() const { return m_totalPoreVolume; }

    /// The entry for two local nodes of an element, in a matrix with the pattern of `Neighbours`.
    Index Entry(Index element, int row, int column) const { return m_entries[element][row][column]; }

private:
    void SelectConnectedWithWells(const MeshInput& mesh, const RockInput& rock);
    void ComputeGeometry(const MeshInput& mesh, const RockInput& rock);
    void LocateEntries();

    std::size_t m_meshNodeCount = 0;
    std::size_t m_meshElementCount = 0;
    double m_totalPoreVolume = 0;

    std::vector<Index> m_meshNodes;
    std::vector<Index> m_regions;
    std::vector<double> m_poreVolumes;
    IndexLists m_neighbours;

    std::vector<Index> m_meshElements;
    std::vector<Triangle> m_elements;
    std::vector<FaceGeometry> m_geometry;
    std::vector<Triple<Triple<Index>>> m_entries;
};

} // namespace pelsor
