#pragma once

#include <cstdint>

namespace tarvo::core {

/// Where the values of a grid function live. Nodes are vertices under the name that solutions use.
enum LocationType : std::int32_t { onVertex = 0, onCell = 1, onFace = 3, onNode = 4 };

/// The locations as types.
namespace on {

struct Vertex {
    static constexpr LocationType location = onVertex;
};

struct Cell {
    static constexpr LocationType location = onCell;
};

struct Face {
    static constexpr LocationType location = onFace;
};

} // namespace on

} // namespace tarvo::core
