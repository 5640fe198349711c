#pragma once

#include "core/topology/UnstructuredTopology.hpp"
#include "skiret/BlockLayout.hpp"
#include "skiret/CellProgress.hpp"
#include "skiret/PartFile.hpp"

namespace tarvo::skiret {

using NodeArray = core::Array<qel::RigidVector<3, double>, 1>;

/// The first `number_of_nodes` nodes of a block, in new VTK storage. Throws `std::runtime_error` if it holds fewer.
NodeArray ReadNodeCoordinates(PartFile& file, Block block, const GridInfo& header);

/// The cells at the start of a block, in new VTK storage. Throws `std::runtime_error` if the block is too short for
/// them, or if one names a node that is not among the `nodes` there are. A report of `progress` may move the file.
template <int D>
boost::shared_ptr<core::UnstructuredTopology<D>> ReadCells(PartFile& file, Block block, std::span<const CellRun> runs,
                                                           core::handle_t nodes, CellProgress& progress);

} // namespace tarvo::skiret
