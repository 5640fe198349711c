#pragma once

#include "core/topology/UnstructuredTopology.hpp"

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace pelsor {

/// The renumbering that cuts a mesh along one fault. It is worked out in full before any cell changes.
class FaultCut {
public:
    /// `fault` has at least two nodes, all of them vertices of `topology`. Refuses one that it can't follow.
    FaultCut(tarvo::core::UnstructuredTopology<2>& topology, unsigned int firstNewId,
             std::span<const unsigned int> fault);

    /// Entry k is the node that `firstNewId + k` duplicates.
    const std::vector<unsigned int>& DuplicatedNodes() const { return m_duplicatedNodes; }

    /// Makes the cut, or takes it back if it is made. The cells change even if rebuilding the connectivity then fails.
    void Toggle();

private:
    using Node = unsigned int;
    using Cell = tarvo::core::handle_t;
    using Corner = std::pair<Cell, std::size_t>; ///< A cell, and a position in its vertex list.

    /// By which of its two edges at a node a walk leaves each cell: the one from the vertex before the node, or the one
    /// to the vertex after it.
    enum Exit { before, after };

    struct Sides {
        std::optional<Cell> left;
        std::optional<Cell> right;
    };

    struct Fan {
        std::vector<Corner> corners;
        bool endsAtBoundary = false;
    };

    void SplitEnd(Node end, Node neighbour, Sides sides, Exit awayOnLeft, Exit awayOnRight);
    void SplitInterior(Node previous, Node node, Node next);
    Node Duplicate(Node node);
    void Renumber(const Fan& fan, Node id);

    Fan Walk(Node node, Cell start, Exit exit, std::optional<Node> stop) const;
    Sides SidesOf(Node from, Node to) const;
    std::vector<Cell> CommonCells(Node first, Node second) const;
    Corner CornerOf(Cell cell, Node node) const;
    Node Adjacent(Corner corner, Exit exit) const;

    tarvo::core::UnstructuredTopology<2>& m_topology;
    Node m_firstNewId;
    std::vector<Node> m_duplicatedNodes;
    std::map<Corner, Node> m_otherIds; ///< The id that each corner takes at the next `Toggle`.
};

} // namespace pelsor
