/*
 * Works out which cell corners to the right of a fault take new node ids, and swaps those ids in
 * and out. The constructor follows the fault from node to node and only reads the topology: where
 * a node is split, it walks round the cells on the right and records the new id for their corners
 * in `m_otherIds`. `Toggle` exchanges the recorded ids with those in the cells, so a second call
 * restores them.
 */
#include "pelsor/algorithm/FaultCut.hpp"

#include <algorithm>
#include <iterator>

namespace pelsor {

FaultCut::FaultCut(tarvo::core::UnstructuredTopology<2>& topology, unsigned int firstNewId,
                   std::span<const unsigned int> fault)
    : m_topology(topology), m_firstNewId(firstNewId)
{
    const std::size_t last = fault.size() - 1;
    // In the left cell the second node comes after the first, so a walk away from the fault leaves
    // by `before`. At the last node it is the other way round.
    SplitEnd(fault[0], fault[1], SidesOf(fault[0], fault[1]), before, after);
    for (std::size_t i = 1; i < last; ++i)
        SplitInterior(fault[i - 1], fault[i], fault[i + 1]);
    SplitEnd(fault[last], fault[last - 1], SidesOf(fault[last - 1], fault[last]), after, before);
}

void FaultCut::Toggle()
{
    for (auto& [corner, id] : m_otherIds)
        std::swap(m_topology.edit_cell_vertices(corner.first)[corner.second], id);
    // Until this rebuild, the cell lists of the vertices still go by the ids from before the swap.
    m_topology.update_vertex_cells(*tarvo::core::vector_array_impl_factory);
}

/// An end whose cells close up around it is a tip, which both sides go on sharing.
void FaultCut::SplitEnd(Node end, Node neighbour, Sides sides, Exit awayOnLeft, Exit awayOnRight)
{
    // The left walk only tests the end: inside the mesh it comes round to `neighbour` instead of
    // the boundary. An edge with a cell on one side only needs no split at its end.
    if (sides.left && sides.right && Walk(end, *sides.left, awayOnLeft, neighbour).endsAtBoundary)
        Renumber(Walk(end, *sides.right, awayOnRight, {}), Duplicate(end));
}

/// Where the boundary interrupts the right side, each fault edge has a fan of its own.
void FaultCut::SplitInterior(Node previous, Node node, Node next)
{
    const Node id = Duplicate(node);
    if (const auto behind = SidesOf(previous, node).right) {
        const Fan fan = Walk(node, *behind, before, next);
        Renumber(fan, id);
        if (!fan.endsAtBoundary)
            return;
    }
    if (const auto ahead = SidesOf(node, next).right)
        Renumber(Walk(node, *ahead, after, {}), id);
}

FaultCut::Node FaultCut::Duplicate(Node node)
{
    m_duplicatedNodes.push_back(node);
    // With a first id of 9, the nodes 3, 4 and 5, split in that order, get 9, 10 and 11.
    return m_firstNewId + static_cast<Node>(m_duplicatedNodes.size() - 1);
}

void FaultCut::Renumber(const Fan& fan, Node id)
{
    for (const Corner& corner : fan.corners)
        m_otherIds.emplace(corner, id);
}

/// Goes round `node` from cell to cell, until the next edge leads to `stop` or lies on the boundary.
FaultCut::Fan FaultCut::Walk(Node node, Cell start, Exit exit, std::optional<Node> stop) const
{
    Fan fan;
    for (Cell cell = start;;) {
        const Corner corner = CornerOf(cell, node);
        MARDEK_PRECONDITION(!m_otherIds.contains(corner), "The fault meets itself at node " << node << '.');
        // A fan can't hold more corners than the node has cells, so this also keeps the loop from
        // going round for ever.
        MARDEK_PRECONDITION(fan.corners.size() < m_topology.vertex_cells(node).size(),
                            "The fault can't be followed at node "
                                << node << ": it leaves the mesh's edges, or the cells there don't all turn one way.");
        fan.corners.push_back(corner);

        const Node crossing = Adjacent(corner, exit);
        // An empty `stop` equals no node, so such a walk ends only at the boundary.
        if (crossing == stop)
            return fan;
        std::vector<Cell> beyond = CommonCells(node, crossing);
        std::erase(beyond, cell);
        fan.endsAtBoundary = beyond.empty();
        if (fan.endsAtBoundary)
            return fan;
        cell = beyond.front();
    }
}

/// The left cell is the one that lists `to` right after `from`.
FaultCut::Sides FaultCut::SidesOf(Node from, Node to) const
{
    const std::vector<Cell> cells = CommonCells(from, to);
    if (cells.empty())
        return {};

    const Corner corner = CornerOf(cells[0], to);
    const bool isLeft = Adjacent(corner, before) == from;
    const bool isRight = Adjacent(corner, after) == from;
    MARDEK_PRECONDITION(isLeft || isRight, "The fault's step from node " << from << " to " << to << " is not an edge.");

    const auto other = cells.size() > 1 ? std::optional(cells[1]) : std::nullopt;
    return isLeft ? Sides{cells[0], other} : Sides{other, cells[0]};
}

std::vector<FaultCut::Cell> FaultCut::CommonCells(Node first, Node second) const
{
    std::vector<Cell> cells;
    // `set_intersection` needs both lists in ascending order.
    std::ranges::set_intersection(m_topology.vertex_cells(first), m_topology.vertex_cells(second),
                                  std::back_inserter(cells));
    return cells;
}

FaultCut::Corner FaultCut::CornerOf(Cell cell, Node node) const
{
    const auto vertices = m_topology.cell_vertices(cell);
    return {cell, std::ranges::find(vertices, node) - vertices.begin()};
}

FaultCut::Node FaultCut::Adjacent(Corner corner, Exit exit) const
{
    const auto vertices = m_topology.cell_vertices(corner.first);
    // Adding size - 1 steps back without going below zero: from position 0 of 4, (0 + 3) % 4 = 3.
    return vertices[(corner.second + (exit == after ? 1 : vertices.size() - 1)) % vertices.size()];
}

} // namespace pelsor
