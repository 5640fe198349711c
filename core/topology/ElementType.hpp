#pragma once

#include <cstdint>
#include <iterator>

namespace tarvo::core {

/// The shape of a cell. A solid's code is its number of vertices; any other's is one less.
enum ElementType : std::int32_t {
    etPoint = 0,
    etBar = 1,
    etTri = 2,
    etQuad = 3,
    etTetra = 4,
    etPyra = 5,
    etWedge = 6,
    etHexa = 8
};

constexpr const char* element_type_name(ElementType type)
{
    constexpr const char* names[] = {"Point", "Bar", "Tri", "Quad", "Tetra", "Pyra", "Wedge", "INVALID", "Hexa"};
    return type >= 0 && type < std::ssize(names) ? names[type] : "INVALID";
}

} // namespace tarvo::core
