#pragma once

#include "core/geometry/IGeometry.hpp"

namespace tarvo::core {

/// These appear only in operations that no geometry implements.
template <class Point, class Scalar, class Value>
class Basis;
template <class T, int N>
class IDimCellLocator;

/// A geometry whose points have N = 2 or 3 coordinates of type `T`.
template <class T, int N>
class IDimGeometry : public IGeometry {
public:
    using point_type = qel::RigidVector<N, T>;
    using basis_type = Basis<point_type, T, T>;
    using locator_type = IDimCellLocator<T, N>;

    /// A point given by its cell and its natural coordinates in that cell.
    struct full_natural_point_type {
        handle_t cell;
        point_type coordinates;
    };
    using natural_points_type = Array<full_natural_point_type, 1>;

    const basis_type& basis() const { return do_get_basis(); }

    /// A scalar function of the vertices at each natural point: linear in triangles, bilinear in quadrilaterals, and
    /// 0 in any other cell.
    boost::shared_ptr<IArray> interpolate_points(natural_points_type natural_points,
                                                 boost::shared_ptr<IGridFunction> function,
                                                 const IArrayImplFactory& factory) const
    {
        return do_interpolate_points(natural_points, std::move(function), factory);
    }

    natural_points_type physical_to_natural_points(boost::shared_ptr<IGeometry> geometry,
                                                   boost::shared_ptr<locator_type> locator, Array<bool, 1> mask) const
    {
        return do_physical_to_natural_points(std::move(geometry), std::move(locator), mask);
    }

    natural_points_type physical_to_natural_points(const Array<point_type, 1>& points,
                                                   boost::shared_ptr<locator_type> locator, Array<bool, 1> mask) const
    {
        return do_physical_to_natural_points(points, std::move(locator), mask);
    }

protected:
    int do_get_dimension() const final { return N; }

    virtual const basis_type& do_get_basis() const;
    virtual boost::shared_ptr<IArray> do_interpolate_points(natural_points_type, boost::shared_ptr<IGridFunction>,
                                                            const IArrayImplFactory&) const;
    virtual natural_points_type do_physical_to_natural_points(boost::shared_ptr<IGeometry>,
                                                              boost::shared_ptr<locator_type>, Array<bool, 1>) const;
    virtual natural_points_type do_physical_to_natural_points(const Array<point_type, 1>&,
                                                              boost::shared_ptr<locator_type>, Array<bool, 1>) const;
};

extern template class IDimGeometry<double, 2>;
extern template class IDimGeometry<double, 3>;

} // namespace tarvo::core
