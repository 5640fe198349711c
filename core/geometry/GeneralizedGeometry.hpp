#pragma once

#include "core/geometry/ITypeGeometry.hpp"

namespace tarvo::core {

/// A geometry that stores one point for each vertex.
template <class T, class Topology, int N>
class GeneralizedGeometryImpl : public ITypeGeometry<T, Topology, N> {
public:
    using point_type = qel::RigidVector<N, T>;

    /// Element v is the point of vertex v. It starts without storage; the owner has it share one.
    Array<point_type, 1>& points() { return m_points; }
    const Array<point_type, 1>& points() const { return m_points; }

    /// Refuses a vertex that has no point.
    const point_type& point_ref(handle_t vertex) const
    {
        const auto points = m_points.elements();
        MARDEK_PRECONDITION(vertex < points.size(), "Vertex " << vertex << " is out of range: the geometry has "
                                                              << m_points.size() << " points.");
        return points[vertex];
    }

    bool operator==(const GeneralizedGeometryImpl&) const { TARVO_NOT_IMPLEMENTED(); }

protected:
    using ITypeGeometry<T, Topology, N>::ITypeGeometry;

private:
    Array<point_type, 1> m_points;
};

} // namespace tarvo::core
