/*
 * Rates the shape of triangles and quadrilaterals by how far their corner angles stray from those
 * of the regular polygon. `angle_between` reports a degenerate corner as infinite, and `skew`
 * turns that into the worst rating, 1.
 */
#include "core/geometry/EquiangleSkew.hpp"

#include <algorithm>
#include <limits>
#include <numbers>

namespace tarvo::core {

namespace {

using std::numbers::pi;

double skew(std::initializer_list<double> angles, double ideal)
{
    const auto [min, max] = std::minmax(angles);
    if (max > pi || min < 0)
        return 1;
    // The worse of the widest and the narrowest angle counts. A triangle of 90, 60 and 30 degrees
    // gives max(30 / 120, 30 / 60) = 0.5.
    return std::max((max - ideal) / (pi - ideal), (ideal - min) / ideal);
}

} // namespace

double angle_between(const Vector3& u, const Vector3& v)
{
    constexpr double negligible = std::numeric_limits<float>::epsilon();
    const double a = length(u);
    const double b = length(v);
    const double cosine = dot(u, v) / a / b;
    if (a < b * negligible || b < a * negligible || !std::isfinite(cosine))
        return std::numeric_limits<double>::infinity();
    // Rounding can push the cosine of parallel vectors just past 1, where `acos` gives NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double triangle_equiangle_skew(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    const double a = angle_between(p2 - p0, p1 - p0);
    const double b = angle_between(p0 - p1, p2 - p1);
    return skew({a, b, pi - a - b}, pi / 3);
}

double quadrilateral_equiangle_skew(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3)
{
    return skew({angle_between(p2 - p3, p0 - p3), angle_between(p1 - p2, p3 - p2), angle_between(p0 - p1, p2 - p1),
                 angle_between(p3 - p0, p1 - p0)},
                pi / 2);
}

} // namespace tarvo::core
