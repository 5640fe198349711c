#pragma once

#include "core/geometry/Measures.hpp"

namespace tarvo::core {

/// In radians; infinite when one vector is zero or negligible beside the other.
double angle_between(const Vector3& u, const Vector3& v);

/// 0 for a regular polygon, growing to 1 for a degenerate one.
double triangle_equiangle_skew(const Vector3& p0, const Vector3& p1, const Vector3& p2);
double quadrilateral_equiangle_skew(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3);

} // namespace tarvo::core
