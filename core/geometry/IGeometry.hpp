/*
 * Gives callers one way to reach a geometry's topology, dimension and derived quantities without
 * knowing its coordinate type. The public methods are non-virtual and forward to protected
 * virtuals, which derived classes override. IDimGeometry settles the dimension, ITypeGeometry the
 * topology, and Geometry supplies the grid functions.
 */
#pragma once

#include "core/IAvailabilityException.hpp"
#include "core/grid_function/IGridFunction.hpp"
#include "core/topology/ITopology.hpp"

namespace tarvo::core {

/// A topology's place in space, and the quantities that follow from it.
class IGeometry : public ITarvObject {
public:
    // ITypeGeometry hides this with a version returning the concrete topology class; both give the
    // same object.
    boost::shared_ptr<ITopology> topology() const { return do_get_topology(); }

    /// The number of coordinates of a point.
    int dimension() const { return do_get_dimension(); }

    /// The quantities as read-only grid functions, computed at each read. Each keeps the geometry alive.
    boost::shared_ptr<IGridFunction> point_function() const { return do_get_point_function(); }
    boost::shared_ptr<IGridFunction> cell_area_function() const { return do_get_cell_area_function(); }
    boost::shared_ptr<IGridFunction> face_area_function() const { return do_get_face_area_function(); }
    boost::shared_ptr<IGridFunction> volume_function() const { return do_get_volume_function(); }
    boost::shared_ptr<IGridFunction> cell_center_function() const { return do_get_cell_center_function(); }
    boost::shared_ptr<IGridFunction> face_center_function() const { return do_get_face_center_function(); }
    boost::shared_ptr<IGridFunction> edge_center_function() const { return do_get_edge_center_function(); }
    boost::shared_ptr<IGridFunction> dz_function() const { return do_get_dz_function(); }
    boost::shared_ptr<IGridFunction> equiangle_skew_function() const { return do_get_equiangle_skew_function(); }

    // The left operand picks the comparison, and `other` may be any kind of geometry, so an
    // override can't assume its own type.
    bool is_equal(const IGeometry& other) const { return do_is_equal(other); }

protected:
    virtual boost::shared_ptr<ITopology> do_get_topology() const = 0;
    // Counts coordinates, not the dimension of the cells: triangles placed in space (D = 2, N = 3)
    // give 3.
    virtual int do_get_dimension() const = 0;
    // The result must share ownership of the geometry, because a caller may keep the function
    // after dropping the geometry.
    virtual boost::shared_ptr<IGridFunction> do_get_point_function() const = 0;
    virtual boost::shared_ptr<IGridFunction> do_get_cell_area_function() const = 0;
    virtual boost::shared_ptr<IGridFunction> do_get_face_area_function() const = 0;
    virtual boost::shared_ptr<IGridFunction> do_get_volume_function() const = 0;
    virtual boost::shared_ptr<IGridFunction> do_get_cell_center_function() const = 0;
    // Not pure, so a geometry without face centers can still be instantiated; Geometry leaves this
    // default, so the request itself is refused, before any value is read.
    virtual boost::shared_ptr<IGridFunction> do_get_face_center_function() const { TARVO_NOT_AVAILABLE(); }
    virtual boost::shared_ptr<IGridFunction> do_get_edge_center_function() const { TARVO_NOT_AVAILABLE(); }
    virtual boost::shared_ptr<IGridFunction> do_get_dz_function() const = 0;
    virtual boost::shared_ptr<IGridFunction> do_get_equiangle_skew_function() const = 0;
    virtual bool do_is_equal(const IGeometry&) const { TARVO_NOT_AVAILABLE(); }
};

} // namespace tarvo::core
