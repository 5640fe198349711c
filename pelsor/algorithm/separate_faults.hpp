#pragma once

#include "core/array/Array.hpp"
#include "core/array/RigidVector.hpp"
#include "core/topology/UnstructuredTopology.hpp"

namespace pelsor {

using NodeArray = tarvo::core::Array<unsigned int, 1>;
using PointArray = tarvo::core::Array<tarvo::qel::RigidVector<2, double>, 1>;

/// Cuts a mesh, whose cells all turn the same way, along the edges between consecutive nodes of `p_fault`. Each of
/// those nodes, except an end that lies inside the mesh, gets a duplicate, which replaces it in the cells to the right
/// of the fault. The duplicate of `o_duplicated_nodes[k]` has the id `p_first_new_id + k`, so `p_first_new_id` is
/// normally the number of points. `o_duplicated_nodes` gets a new storage of the kind that it has.
///
/// Returns false for a fault of fewer than two nodes. Refuses nodes outside the mesh, new ids that are taken already,
/// and a fault that it can't follow through the cells. Unless it returns true, nothing has changed.
bool SeparateFaults(boost::shared_ptr<tarvo::core::UnstructuredTopology<2>> p_topology, NodeArray& o_duplicated_nodes,
                    unsigned int p_first_new_id, const NodeArray& p_fault);

/// Resizes `o_new_points_array` to hold `p_points`, followed by the point of each of `p_duplicated_nodes`. It must have
/// a storage, which may be that of `p_points`. Refuses a node that has no point.
void CreatePointsArrayForSeparateFaults(PointArray& o_new_points_array, const PointArray& p_points,
                                        const NodeArray& p_duplicated_nodes);

} // namespace pelsor
