/*
 * Combines a topology with an array of points into a geometry of the right static type. Python
 * passes both through their general interfaces, so create_geometry tries the supported pairs of
 * cell dimension and coordinate count until one fits. The quantities derived from a geometry are
 * methods of the common base class; only points() belongs to the concrete classes, since its
 * element type depends on the number of coordinates.
 */
#include "core/geometry/Geometry.hpp"
#include "mardek/bindings/ExposeClass.hpp"
#include "modules/tarvocore/Arguments.hpp"
#include "modules/tarvocore/Classes.hpp"

#include <boost/make_shared.hpp>
#include <boost/python/def.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;
using namespace tarvo::core;

namespace tarvo::bindings {
namespace {

/// Empty unless the topology has dimension D and the points have N coordinates.
template <int D, int N>
boost::shared_ptr<IGeometry> try_geometry(const boost::shared_ptr<ITopology>& topology, const IArray& points)
{
    const auto cells = boost::dynamic_pointer_cast<UnstructuredTopology<D>>(topology);
    // The pointer form of dynamic_cast gives null for another element type, where a reference
    // would throw. That lets the caller go on to the next pair.
    const auto* coordinates = dynamic_cast<const Array<qel::RigidVector<N, double>, 1>*>(&points);
    if (!cells || !coordinates)
        return {};
    const auto geometry = boost::make_shared<UnstructuredGeometry<D, N>>(cells);
    // The array object is assigned, not its elements one by one, so the geometry and the array of
    // the script use the same storage: changing one changes the other.
    geometry->points() = *coordinates;
    return geometry;
}

boost::shared_ptr<IGeometry> create_geometry(const boost::shared_ptr<ITopology>& topology, const IArray& points)
{
    // Called only for its exception. Without it, None would fail every attempt below and be blamed
    // on the points. The points need no such test, as Boost.Python does not accept None for a
    // reference.
    not_none(topology, "a geometry needs a topology, not None");
    // At most one pair fits, so the order does not affect the result. Triangles with points of
    // shape (n, 2) fail the four attempts with 3 coordinates and match <2, 2>; bars with such
    // points match nothing.
    for (const auto attempt :
         {try_geometry<0, 3>, try_geometry<1, 3>, try_geometry<2, 3>, try_geometry<3, 3>, try_geometry<2, 2>})
        if (const auto geometry = attempt(topology, points))
            return geometry;
    raise_error(PyExc_ValueError, "the points must be floats of shape (n, 3), or (n, 2) on a two-dimensional topology");
}

// Returns a new array object over the shared storage instead of a reference into the geometry, so
// Python can keep it after the geometry is gone.
template <class G>
boost::shared_ptr<IArray> points_of(const G& geometry)
{
    return boost::make_shared<Array<typename G::point_type, 1>>(geometry.points());
}

// IGeometry must be registered before this is called, because it is the base of each class made
// here.
template <class G>
void expose_geometry(const char* name, const char* doc)
{
    expose_class<G, IGeometry>(name, doc).def("points", &points_of<G>, "An array that shares the points' storage.");
}

} // namespace

void expose_geometries()
{
    // Being on the base, these can be called on a geometry of any kind, even where a quantity is
    // meant for some cells only, such as dz_function for hexahedra.
    expose_class<IGeometry>("Geometry", "A topology's points, and the quantities that follow from them.")
        .def("topology", &IGeometry::topology, "The topology.")
        .def("point_function", &IGeometry::point_function, "The point of each vertex.")
        .def("cell_center_function", &IGeometry::cell_center_function, "The mean of each cell's points.")
        .def("volume_function", &IGeometry::volume_function, "The volume of each solid cell.")
        .def("face_area_function", &IGeometry::face_area_function, "The area of each (cell, face) of solid cells.")
        .def("cell_area_function", &IGeometry::cell_area_function, "The area of each triangle or quadrilateral.")
        .def("dz_function", &IGeometry::dz_function, "The mean height of each hexahedron.")
        .def("equiangle_skew_function", &IGeometry::equiangle_skew_function,
             "Each cell's skew, from 0 (regular) to 1 (degenerate).");
    expose_geometry<UnstructuredGeometry<0>>("Geometry0D", "Points in space.");
    expose_geometry<UnstructuredGeometry<1>>("Geometry1D", "Bars in space.");
    expose_geometry<UnstructuredGeometry<2>>("Geometry2D", "Triangles and quadrilaterals in space.");
    expose_geometry<UnstructuredGeometry<3>>("Geometry3D", "Solid cells in space.");
    // Stands on the same kind of topology as Geometry2D. Which of the two create_geometry makes
    // depends on the number of columns of the points.
    expose_geometry<UnstructuredGeometry<2, 2>>("PlaneGeometry", "Triangles and quadrilaterals with two coordinates.");

    bp::def("create_geometry", &create_geometry, (bp::arg("topology"), bp::arg("points")),
            "A geometry that shares the storage of an array of points with 3 columns, or with 2 in the plane.");
}

} // namespace tarvo::bindings
