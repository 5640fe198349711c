#pragma once

#include "core/geometry/GeneralizedGeometry.hpp"
#include "core/topology/UnstructuredTopology.hpp"

namespace tarvo::core {

/// The geometry of an unstructured topology, owned by a shared pointer. Nothing is cached: each quantity is computed
/// from the cells and points as they are. A quantity refuses an index out of range, a geometry with fewer points than
/// the topology has vertices, and a cell for which it has no formula.
template <class Impl, class Topology>
class Geometry final : public Impl {
public:
    using typename Impl::locator_type;
    using typename Impl::natural_points_type;
    using typename Impl::point_type;

    explicit Geometry(boost::shared_ptr<Topology> topology);

    point_type point(handle_t vertex) const;

    /// The mean of the cell's points.
    point_type cell_center(handle_t cell) const;

    /// Of a solid cell, whatever its orientation.
    double volume(handle_t cell) const;

    /// Of a face of a solid cell.
    double face_area(typename Topology::face_handle_type face) const;

    /// Of a triangle or quadrilateral.
    double cell_area(handle_t cell) const;

    /// The distance between the mean heights of a hexahedron's first four and last four vertices.
    double dz(handle_t p_cell_handle) const;

    /// How far the worst corner is from that of a regular polygon: 0 for none, 1 for a degenerate one.
    double equiangle_skew(handle_t cell) const;

    using Impl::physical_to_natural_points;
    natural_points_type physical_to_natural_points(const Array<point_type, 1>& points,
                                                   boost::shared_ptr<locator_type> locator, Array<bool, 1> mask) const;

protected:
    boost::shared_ptr<IGridFunction> do_get_point_function() const override { return share(*m_point_function); }
    boost::shared_ptr<IGridFunction> do_get_cell_area_function() const override { return share(*m_cell_area_function); }
    boost::shared_ptr<IGridFunction> do_get_face_area_function() const override { return share(*m_face_area_function); }
    boost::shared_ptr<IGridFunction> do_get_volume_function() const override { return share(*m_volume_function); }
    boost::shared_ptr<IGridFunction> do_get_cell_center_function() const override
    {
        return share(*m_cell_center_function);
    }
    boost::shared_ptr<IGridFunction> do_get_dz_function() const override { return share(*m_dz_function); }
    boost::shared_ptr<IGridFunction> do_get_equiangle_skew_function() const override
    {
        return share(*m_equiangle_skew_function);
    }

    bool do_is_equal(const IGeometry& other) const override;

    boost::shared_ptr<IArray> do_interpolate_points(natural_points_type natural_points,
                                                    boost::shared_ptr<IGridFunction> function,
                                                    const IArrayImplFactory& factory) const override;
    natural_points_type do_physical_to_natural_points(boost::shared_ptr<IGeometry> geometry,
                                                      boost::shared_ptr<locator_type> locator,
                                                      Array<bool, 1> mask) const override;
    natural_points_type do_physical_to_natural_points(const Array<point_type, 1>& points,
                                                      boost::shared_ptr<locator_type> locator,
                                                      Array<bool, 1> mask) const override;

private:
    static constexpr int TopologyDimensions_ = Topology::dimensions;

    /// A pointer to one of the geometry's own functions that keeps the geometry alive.
    boost::shared_ptr<IGridFunction> share(IGridFunction& function) const;

    const std::unique_ptr<IGridFunction> m_point_function;
    const std::unique_ptr<IGridFunction> m_cell_center_function;
    const std::unique_ptr<IGridFunction> m_volume_function;
    const std::unique_ptr<IGridFunction> m_face_area_function;
    const std::unique_ptr<IGridFunction> m_cell_area_function;
    const std::unique_ptr<IGridFunction> m_dz_function;
    const std::unique_ptr<IGridFunction> m_equiangle_skew_function;
};

/// The geometry of cells of dimension D whose points have N coordinates: 3 for any D, or 2 for D = 2.
template <int D, int N = 3>
using UnstructuredGeometry =
    Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<D>, N>, UnstructuredTopology<D>>;

extern template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<0>, 3>, UnstructuredTopology<0>>;
extern template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<1>, 3>, UnstructuredTopology<1>>;
extern template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<2>, 2>, UnstructuredTopology<2>>;
extern template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<2>, 3>, UnstructuredTopology<2>>;
extern template class Geometry<GeneralizedGeometryImpl<double, UnstructuredTopology<3>, 3>, UnstructuredTopology<3>>;

} // namespace tarvo::core
