#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::skiret {

/// The header of a part file. A count that the file's version lacks is 0. The totals of cells and the number of
/// couples are whatever the file's writer put there: nothing depends on them.
struct GridInfo {
    std::uint32_t number_of_nodes = 0;
    std::uint32_t number_of_hexas = 0;
    std::uint32_t number_of_wedges = 0;
    std::uint32_t number_of_pyramids = 0;
    std::uint32_t number_of_tetras = 0;
    std::uint32_t number_of_quads = 0;
    std::uint32_t number_of_triangles = 0;
    std::uint32_t number_of_segments = 0;
    std::uint32_t number_of_points = 0;
    std::uint32_t number_of_volumes = 0;
    std::uint32_t number_of_surfaces = 0;
    std::uint32_t number_of_lines = 0;
    std::uint32_t number_of_point_groups = 0;
    std::uint32_t number_of_couples = 0;
};

/// The attached ids are in the numbering of the file's writer.
struct VolumeInfo {
    std::uint32_t number_of_hexas = 0;
    std::uint32_t number_of_wedges = 0;
    std::uint32_t number_of_pyramids = 0;
    std::uint32_t number_of_tetras = 0;
    std::vector<std::uint32_t> attached_surfaces;
    std::vector<std::uint32_t> attached_lines;
    std::vector<std::uint32_t> attached_point_groups;
};

struct SurfaceInfo {
    std::string name;
    std::uint32_t number_of_quads = 0;
    std::uint32_t number_of_triangles = 0;
};

struct LineInfo {
    std::string name;
    std::uint32_t number_of_segments = 0;
};

struct PointGroupInfo {
    std::string name;
    std::uint32_t number_of_points = 0;
};

} // namespace tarvo::skiret
