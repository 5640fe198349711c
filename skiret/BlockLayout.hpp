#pragma once

#include "skiret/Records.hpp"

#include <array>
#include <span>

namespace tarvo::skiret {

/// A node as the file stores it.
using StoredNode = std::array<float, 3>;

inline std::uint64_t NodeBlockSize(const GridInfo& header)
{
    return std::uint64_t{header.number_of_nodes} * sizeof(StoredNode);
}

/// Consecutive cells of one shape.
struct CellRun {
    std::uint64_t cells;
    std::uint16_t idsPerCell;
};

/// What a record's cell block holds, in the file's order.
inline std::array<CellRun, 4> CellRuns(const VolumeInfo& volume)
{
    return {{{volume.number_of_hexas, 8},
             {volume.number_of_wedges, 6},
             {volume.number_of_pyramids, 5},
             {volume.number_of_tetras, 4}}};
}

inline std::array<CellRun, 2> CellRuns(const SurfaceInfo& surface)
{
    return {{{surface.number_of_quads, 4}, {surface.number_of_triangles, 3}}};
}

inline std::array<CellRun, 1> CellRuns(const LineInfo& line)
{
    return {{{line.number_of_segments, 2}}};
}

inline std::array<CellRun, 1> CellRuns(const PointGroupInfo& group)
{
    return {{{group.number_of_points, 1}}};
}

/// The totals of a cell block. They are wide enough for any 32-bit counts.
struct CellTotals {
    std::uint64_t cells = 0;
    std::uint64_t ids = 0;

    explicit CellTotals(std::span<const CellRun> runs)
    {
        for (const CellRun& run : runs) {
            cells += run.cells;
            ids += run.cells * run.idsPerCell;
        }
    }

    std::uint64_t Bytes() const { return ids * sizeof(std::uint32_t); }
};

} // namespace tarvo::skiret
