/*
 * Cuts a mesh along a fault and extends the point list to match. `SeparateFaults` checks the ids,
 * lets `FaultCut` plan the renumbering, and applies it last, so that a refused fault leaves the
 * cells untouched. `CreatePointsArrayForSeparateFaults` then appends the points of the duplicated
 * nodes in the order of their new ids.
 */
#include "pelsor/algorithm/separate_faults.hpp"

#include "pelsor/algorithm/FaultCut.hpp"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <vector>

using namespace tarvo::core;

namespace pelsor {

namespace {

void CheckIds(const UnstructuredTopology<2>& topology, unsigned int first_new_id, const NodeArray& fault)
{
    const handle_t vertices = topology.number_of_vertices();
    for (const unsigned int node : fault.elements())
        MARDEK_PRECONDITION(node < vertices,
                            "Fault node " << node << " is out of range: the topology has " << vertices << " vertices.");
    MARDEK_PRECONDITION(first_new_id >= vertices, "The first new node id, "
                                                      << first_new_id << ", is taken: the topology has " << vertices
                                                      << " vertices.");
    // Each fault node may need a duplicate, so there must be room for that many ids. Comparing
    // with a difference avoids a sum that could wrap.
    MARDEK_PRECONDITION(fault.size() <= Inf<handle_t>() - first_new_id,
                        "The first new node id, " << first_new_id << ", is too large.");
}

} // namespace

bool SeparateFaults(boost::shared_ptr<UnstructuredTopology<2>> p_topology, NodeArray& o_duplicated_nodes,
                    unsigned int p_first_new_id, const NodeArray& p_fault)
{
    // This comes before the topology check, so a short fault returns false even with a null
    // topology.
    if (p_fault.size() < 2)
        return false;
    MARDEK_PRECONDITION(p_topology, "Separating a fault needs a topology.");
    const IArrayImplFactory& factory = o_duplicated_nodes.factory();
    CheckIds(*p_topology, p_first_new_id, p_fault);

    FaultCut cut(*p_topology, p_first_new_id, p_fault.elements());
    // Allocated before the cut, so that a failure here comes before any cell has changed.
    NodeArray duplicated(factory, static_cast<handle_t>(cut.DuplicatedNodes().size()));
    std::ranges::copy(cut.DuplicatedNodes(), duplicated.elements().begin());

    try {
        cut.Toggle();
        o_duplicated_nodes = duplicated;
    } catch (...) {
        // The ids are already swapped when the rebuilding or the assignment fails, so a second
        // `Toggle` puts the old ones back.
        cut.Toggle();
        throw;
    }
    return true;
}

void CreatePointsArrayForSeparateFaults(PointArray& o_new_points_array, const PointArray& p_points,
                                        const NodeArray& p_duplicated_nodes)
{
    MARDEK_PRECONDITION(o_new_points_array.internal_implementation() != NULL,
                        "New Points Array must already have an internal implementation (e.g., from_vector).");

    // Gathered apart, because resizing the output may resize the input too.
    const auto old_points = p_points.elements();
    std::vector points(old_points.begin(), old_points.end());
    for (const unsigned int node : p_duplicated_nodes.elements()) {
        MARDEK_PRECONDITION(node < old_points.size(), "Duplicated node " << node << " is out of range: there are "
                                                                         << old_points.size() << " points.");
        // With 4 points and the duplicated nodes 1 and 3, the copies land at 4 and 5, which fits a
        // first new id of 4.
        points.push_back(old_points[node]);
    }

    // `numeric_cast` throws if the count doesn't fit, before the output changes.
    o_new_points_array.resize(boost::numeric_cast<handle_t>(points.size()));
    std::ranges::copy(points, o_new_points_array.elements().begin());
}

} // namespace pelsor
