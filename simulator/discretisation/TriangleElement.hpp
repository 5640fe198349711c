#pragma once

#include "simulator/model/MeshInput.hpp"
#include "simulator/model/SimulationInput.hpp"

#include <cmath>
#include <span>

namespace pelsor {

/// One value for each node of a triangle, or for each of its faces.
template <class T>
using Triple = std::array<T, 3>;

inline double Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline double Dot(const Triple<double>& a, const Triple<double>& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// The values of a nodal field at the nodes of an element.
inline Triple<double> GatherElementValues(const Triangle& nodes, std::span<const double> field)
{
    return {field[nodes[0]], field[nodes[1]], field[nodes[2]]};
}

/// What the fluxes through the faces of one element depend on.
struct FaceGeometry {
    Triple<Vector2> faceNormal; ///< Of each face, and as long as it.
    Triple<Vector2> kGradN;     ///< K ∇N of each node's shape function N, the same at every face.

    double FaceLength(int face) const { return std::sqrt(Dot(faceNormal[face], faceNormal[face])); }

    /// K ∇N · normal
    double FluxCoefficient(int face, int local) const { return Dot(kGradN[local], faceNormal[face]); }

    /// K ∇p, given p at the nodes.
    Vector2 FaceGradient(const Triple<double>& pressure) const
    {
        const auto& [a, b, c] = kGradN;
        return {Dot({a.x, b.x, c.x}, pressure), Dot({a.y, b.y, c.y}, pressure)};
    }

    /// K ∇p · normal
    double FaceFlux(int face, const Triple<double>& pressure) const
    {
        return Dot(FaceGradient(pressure), faceNormal[face]);
    }
};

/// The linear triangle, whose nodes are at (1, 0), (0, 1) and (0, 0) in reference coordinates. Three faces from the
/// centroid to the midpoints of the edges cut it into one sub-control volume for each node. The normal of face a points
/// out of the volume of node a, into that of `Previous(a)`.
class TriangleElement {
public:
    static constexpr int Next(int local) { return (local + 1) % 3; }
    static constexpr int Previous(int local) { return (local + 2) % 3; }

    /// The midpoint of a face, in reference coordinates.
    static constexpr Vector2 FaceIntegrationPoint(int face)
    {
        return Triple<Vector2>{{{5.0 / 12, 1.0 / 6}, {5.0 / 12, 5.0 / 12}, {1.0 / 6, 5.0 / 12}}}[face];
    }

    static constexpr Triple<double> ShapeFunctions(Vector2 reference)
    {
        return {reference.x, reference.y, 1 - reference.x - reference.y};
    }

    static double InterpolateAtFace(const Triangle& nodes, std::span<const double> field, int face)
    {
        return Dot(ShapeFunctions(FaceIntegrationPoint(face)), GatherElementValues(nodes, field));
    }

    static Triple<double> InterpolateAtFaces(const Triangle& nodes, std::span<const double> field)
    {
        return {InterpolateAtFace(nodes, field, 0), InterpolateAtFace(nodes, field, 1),
                InterpolateAtFace(nodes, field, 2)};
    }

    static FaceGeometry ComputeFaceGeometry(const Triangle& nodes, std::span<const Vector2> coordinates,
                                            const Permeability& permeability);

    /// A third of the area, for each of the nodes; negative when they run clockwise.
    static double SubControlVolume(const Triangle& nodes, std::span<const Vector2> coordinates);
};

} // namespace pelsor
