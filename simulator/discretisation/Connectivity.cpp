/*
 * Derives from a list of triangles which nodes are neighbours and which are connected; a node in
 * no triangle still gets its place, with an empty list and a region of its own.
 */
#include "simulator/discretisation/Connectivity.hpp"

#include <algorithm>
#include <numeric>

namespace pelsor {

IndexLists BuildNeighbourLists(std::span<const Triangle> elements, Index nodeCount)
{
    std::vector<Index> cornerNodes;
    for (const Triangle& element : elements)
        cornerNodes.insert(cornerNodes.end(), element.begin(), element.end());
    const IndexLists corners = GroupPositions(cornerNodes, nodeCount);

    IndexLists neighbours;
    for (Index node = 0; node < nodeCount; ++node) {
        // Corners are numbered three to an element, so corner 7 belongs to element 2.
        for (const Index corner : corners[node])
            for (const Index neighbour : elements[corner / 3])
                neighbours.Insert(neighbour);
        neighbours.EndList();
    }
    return neighbours;
}

std::vector<Index> FindRegions(std::span<const Triangle> elements, Index nodeCount)
{
    // A forest in which every node points to a lower one of its region, or to itself.
    std::vector<Index> parent(nodeCount);
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](Index node) {
        while (parent[node] != node)
            node = parent[node] = parent[parent[node]];
        return node;
    };

    for (const auto& [a, b, c] : elements) {
        const Triangle roots{root(a), root(b), root(c)};
        // Linking to the lowest root keeps every parent at or below its node, so each chain ends:
        // {3, 4, 5} and then {5, 1, 2} link 3 to 1.
        for (const Index joined : roots)
            parent[joined] = std::ranges::min(roots);
    }
    for (Index node = 0; node < nodeCount; ++node)
        parent[node] = root(node);
    return parent;
}

} // namespace pelsor
