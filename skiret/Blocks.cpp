#include "skiret/Blocks.hpp"

#include "core/generator/UnstructuredTopologyBuilder.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <algorithm>

namespace tarvo::skiret {

using namespace core;

namespace {

/// Reads a block from its start, in pieces of `T`. The file may be used for something else between two pieces.
template <class T>
class PieceReader {
public:
    /// A piece of this length costs few system calls, and is still in the processor's cache when it is converted.
    static constexpr std::uint64_t bestLength = 128 * 1024 / sizeof(T);

    /// Refuses a block of fewer than `bytes`, which only a changed record asks for.
    PieceReader(PartFile& file, const char* name, Block block, std::uint64_t bytes)
        : m_file(file), m_name(name), m_offset(block.offset)
    {
        if (bytes > block.size)
            throw std::runtime_error("The record's counts need " + std::to_string(bytes) + " bytes, but " + name +
                                     " has " + std::to_string(block.size) + '.');
    }

    /// The piece lasts until the next call.
    std::span<T> Next(std::size_t length)
    {
        m_piece.resize(length);
        m_file.BeginSection(m_name);
        m_file.Seek(m_offset);
        m_file.Read(std::as_writable_bytes(std::span(m_piece)));
        m_offset += length * sizeof(T);
        return m_piece;
    }

private:
    PartFile& m_file;
    const char* m_name;
    std::uint64_t m_offset;
    std::vector<T> m_piece;
};

/// Turns the file's node ids, which count from 1, into vertex ids, which count from 0.
void ToVertexIds(std::span<std::uint32_t> ids, handle_t nodes)
{
    // An id of 0 wraps round to the largest value. The loop has no exit, so that it can be vectorised.
    const auto isUnknown = [nodes](std::uint32_t vertex) { return vertex >= nodes; };
    std::uint32_t unknown = 0;
    for (std::uint32_t& id : ids)
        unknown += isUnknown(--id);

    if (unknown != 0)
        throw std::runtime_error("A cell names node " + std::to_string(*std::ranges::find_if(ids, isUnknown) + 1) +
                                 ", but node ids run from 1 to " + std::to_string(nodes) + '.');
}

} // namespace

NodeArray ReadNodeCoordinates(PartFile& file, Block block, const GridInfo& header)
{
    PieceReader<StoredNode> pieces(file, "the node block", block, NodeBlockSize(header));
    NodeArray nodes(*vtk::vtk_array_impl_factory);
    nodes.resize(header.number_of_nodes);

    for (auto unread = nodes.elements(); !unread.empty();) {
        const auto piece = pieces.Next(std::min(unread.size(), pieces.bestLength));
        std::ranges::transform(piece, unread.begin(), [](const StoredNode& node) {
            return NodeArray::value_type{node[0], node[1], node[2]};
        });
        unread = unread.subspan(piece.size());
    }
    return nodes;
}

template <int D>
boost::shared_ptr<UnstructuredTopology<D>> ReadCells(PartFile& file, Block block, std::span<const CellRun> runs,
                                                     handle_t nodes, CellProgress& progress)
{
    const CellTotals totals(runs);
    PieceReader<std::uint32_t> pieces(file, "the cell block", block, totals.Bytes());
    UnstructuredTopologyBuilder<D> builder(*vtk::vtk_array_impl_factory);
    builder.reserve(totals.cells, totals.ids);

    for (auto [unread, idsPerCell] : runs)
        while (unread != 0) {
            const auto cells = std::min({unread, pieces.bestLength / idsPerCell, progress.CellsToNextReport()});
            const auto ids = pieces.Next(cells * idsPerCell);
            ToVertexIds(ids, nodes);
            builder.insert_cells(ids, idsPerCell);
            unread -= cells;
            progress.ReportCellProgress(cells);
        }
    return builder.create_topology();
}

template decltype(ReadCells<0>) ReadCells<0>;
template decltype(ReadCells<1>) ReadCells<1>;
template decltype(ReadCells<2>) ReadCells<2>;
template decltype(ReadCells<3>) ReadCells<3>;

} // namespace tarvo::skiret
