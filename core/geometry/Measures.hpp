#pragma once

#include "core/array/RigidVector.hpp"

#include <cmath>

namespace tarvo::core {

using Vector3 = qel::RigidVector<3, double>;

inline double length(const Vector3& v)
{
    return std::sqrt(dot(v, v));
}

inline double triple_product(const Vector3& u, const Vector3& v, const Vector3& w)
{
    return dot(u, cross(v, w));
}

inline double triangle_area(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    return 0.5 * length(cross(p1 - p0, p2 - p0));
}

/// Exact for a planar quadrilateral.
inline double quadrilateral_area(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3)
{
    return 0.5 * length(cross(p2 - p0, p3 - p1));
}

inline double tetrahedron_volume(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3)
{
    return std::abs(triple_product(p1 - p0, p2 - p0, p3 - p0) / 6);
}

/// The mean of the two ways to cut the base, p0 to p3, along a diagonal.
inline double pyramid_volume(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                             const Vector3& apex)
{
    return std::abs(triple_product(apex - p0, p2 - p0, p3 - p1) / 6 + triple_product(p2 - p0, p1 - p0, p3 - p0) / 12);
}

/// Exact for the trilinear hexahedron, warped faces included. p4 to p7 lie over p0 to p3.
inline double hexahedron_volume(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                const Vector3& p4, const Vector3& p5, const Vector3& p6, const Vector3& p7)
{
    const double a = triple_product((p6 - p1) + (p7 - p0), p6 - p3, p2 - p0);
    const double b = triple_product((p6 - p3) + (p5 - p0), p6 - p4, p7 - p0);
    const double c = triple_product((p6 - p4) + (p2 - p0), p6 - p1, p5 - p0);
    return std::abs((a + b + c) / 12);
}

/// A hexahedron with two edges collapsed. p3 to p5 lie over p0 to p2.
inline double wedge_volume(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                           const Vector3& p4, const Vector3& p5)
{
    return hexahedron_volume(p0, p1, p2, p2, p3, p4, p5, p5);
}

} // namespace tarvo::core
