#pragma once

#include "core/topology/ElementType.hpp"

#include <array>
#include <span>

namespace tarvo::core {

/// A face of a solid cell, as positions in the cell's list of vertices.
struct LocalFace {
    ElementType type;
    std::array<unsigned, 4> corners; ///< A triangle leaves the last unused.
};

/// The faces of a cell, in the order of their local index. Only solids have any.
inline std::span<const LocalFace> faces_of(ElementType cell)
{
    static constexpr LocalFace tetra[] = {
        {etTri, {3, 0, 1}}, {etTri, {3, 1, 2}}, {etTri, {3, 2, 0}}, {etTri, {2, 1, 0}}};
    static constexpr LocalFace pyra[] = {
        {etTri, {4, 0, 1}}, {etTri, {4, 1, 2}}, {etTri, {4, 2, 3}}, {etTri, {4, 3, 0}}, {etQuad, {3, 2, 1, 0}}};
    static constexpr LocalFace wedge[] = {
        {etTri, {0, 2, 1}}, {etTri, {3, 4, 5}}, {etQuad, {0, 1, 4, 3}}, {etQuad, {1, 2, 5, 4}}, {etQuad, {2, 0, 3, 5}}};
    static constexpr LocalFace hexa[] = {{etQuad, {0, 3, 2, 1}}, {etQuad, {4, 5, 6, 7}}, {etQuad, {0, 1, 5, 4}},
                                         {etQuad, {1, 2, 6, 5}}, {etQuad, {2, 3, 7, 6}}, {etQuad, {3, 0, 4, 7}}};
    switch (cell) {
    case etTetra: return tetra;
    case etPyra: return pyra;
    case etWedge: return wedge;
    case etHexa: return hexa;
    default: return {};
    }
}

} // namespace tarvo::core
