/*
 * Maps a triangle from reference to mesh coordinates and derives what its fluxes need. Two edge
 * vectors form the Jacobian, which turns the constant face vectors into normals and, through its
 * inverse transpose, the shape function derivatives into gradients. These are constant over a
 * linear triangle, so one set serves all three faces.
 */
#include "simulator/discretisation/TriangleElement.hpp"

namespace pelsor {

namespace {

// They sum to zero along each axis, so a uniform pressure drives no flux.
constexpr Triple<Vector2> shapeDerivatives{{{1, 0}, {0, 1}, {-1, -1}}};

/// From the centroid to the midpoint of an edge, in reference coordinates.
constexpr Triple<Vector2> faceVectors{{{1.0 / 6, -1.0 / 3}, {1.0 / 6, 1.0 / 6}, {-1.0 / 3, 1.0 / 6}}};

/// The derivatives of the position along the two reference axes.
struct Jacobian {
    Jacobian(const Triangle& nodes, std::span<const Vector2> coordinates)
        : xi{coordinates[nodes[0]].x - coordinates[nodes[2]].x, coordinates[nodes[0]].y - coordinates[nodes[2]].y},
          eta{coordinates[nodes[1]].x - coordinates[nodes[2]].x, coordinates[nodes[1]].y - coordinates[nodes[2]].y}
    {}

    // Twice the signed area: nodes at (2, 0), (0, 1) and (0, 0) give 2, and the opposite order
    // gives -2.
    double Determinant() const { return xi.x * eta.y - xi.y * eta.x; }

    Vector2 MapVector(Vector2 reference) const
    {
        return {reference.x * xi.x + reference.y * eta.x, reference.x * xi.y + reference.y * eta.y};
    }

    Vector2 MapGradient(Vector2 reference) const
    {
        // The nodes must not lie on one line, or the determinant is 0 and no inverse exists.
        const double scale = 1 / Determinant();
        return {Dot({scale * eta.y, scale * -xi.y}, reference), Dot({scale * -eta.x, scale * xi.x}, reference)};
    }

    Vector2 xi;
    Vector2 eta;
};

} // namespace

FaceGeometry TriangleElement::ComputeFaceGeometry(const Triangle& nodes, std::span<const Vector2> coordinates,
                                                  const Permeability& permeability)
{
    const Jacobian jacobian(nodes, coordinates);
    FaceGeometry geometry;
    for (int face = 0; face < 3; ++face) {
        const Vector2 along = jacobian.MapVector(faceVectors[face]);
        // A quarter turn clockwise keeps the length, and points out of the volume of node `face`
        // when the nodes run counter-clockwise.
        geometry.faceNormal[face] = {along.y, -along.x};
    }
    for (int local = 0; local < 3; ++local) {
        const Vector2 gradient = jacobian.MapGradient(shapeDerivatives[local]);
        geometry.kGradN[local] = {Dot({permeability.xx, permeability.xy}, gradient),
                                  Dot({permeability.xy, permeability.yy}, gradient)};
    }
    return geometry;
}

double TriangleElement::SubControlVolume(const Triangle& nodes, std::span<const Vector2> coordinates)
{
    return Jacobian(nodes, coordinates).Determinant() / 6;
}

} // namespace pelsor
