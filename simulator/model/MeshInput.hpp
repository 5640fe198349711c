#pragma once

#include "pelsor/Well.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace pelsor {

struct Vector2 {
    double x = 0;
    double y = 0;
};

/// The nodes of an element, counter-clockwise.
using Triangle = std::array<std::uint32_t, 3>;

struct WellInput {
    std::uint32_t node = 0;
    Well::WellCondition condition = Well::wbcPrescribedPressure;
    double flowRate = 0; ///< 0 unless it is prescribed.
    double pressure = 0; ///< 0 unless it is prescribed.
    double radius = 0;

    bool HasPrescribedPressure() const { return condition != Well::wbcPrescribedFlowRate; }
};

using WellInputList = std::vector<WellInput>;

/// The shape of a reservoir and its wells, in SI units.
struct MeshInput {
    std::vector<Vector2> nodes;
    std::vector<Triangle> elements;
    WellInputList injectors;
    WellInputList producers;
};

} // namespace pelsor
