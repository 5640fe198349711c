// The values of the quantities are judged by NumPy and VTK, in tests/modules/test_quantities.py.

#include "tests/Failures.hpp"
#include "tests/core/Grids.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <boost/weak_ptr.hpp>

using namespace tarvo::core;
using tarvo::vtk::vtk_array_impl_factory;
using testing::ElementsAre;

namespace {

using NaturalPoint = IDimGeometry<double, 3>::full_natural_point_type;

Array<NaturalPoint, 1> natural_points(const std::vector<NaturalPoint>& points)
{
    // Each element gets room for four 64-bit floats, because an array refuses storage whose
    // element size differs from its own.
    Array<NaturalPoint, 1> array(vectors().create(stFloat64, {4, 1}, points.size()));
    std::ranges::copy(points, array.elements().begin());
    return array;
}

} // namespace

TEST(Geometry, LivesExactlyAsLongAsItsFunctionsAndTheirClones)
{
    auto geometry = brick();
    // The weak pointer watches the geometry without keeping it alive.
    const boost::weak_ptr<IGeometry> watcher = geometry;
    // The pointer is dropped at once, so finding the name again below shows that the geometry
    // keeps the function and returns the same one each time.
    geometry->volume_function()->set_name("kept");

    auto function = geometry->volume_function();
    EXPECT_EQ(function, geometry->volume_function());
    EXPECT_EQ(function->name(), "kept");
    geometry.reset();
    EXPECT_EQ(function->get_as_float64(0), 2.75);

    // This pointer is of a base type, hence the cast below. It must keep the geometry alive on its
    // own once `function` is gone.
    auto self = function->shared_from_this();
    function.reset();
    std::unique_ptr<IGridFunction> clone(dynamic_cast<IGridFunction&>(*self).clone_unique());
    self.reset();
    EXPECT_EQ(clone->get_as_float64(0), 2.75);

    const std::unique_ptr<IGridFunction> empty(clone->create_empty());
    clone.reset();
    // `empty` still exists here, so an empty clone does not hold the geometry that its source had.
    EXPECT_TRUE(watcher.expired());
    EXPECT_REFUSED(empty->get_as_float64(0), "no geometry");
    EXPECT_REFUSED(empty->number_of_elements(), "no geometry");

    // The geometry is a temporary that no shared pointer owns, so a function could not keep it
    // alive.
    EXPECT_REFUSED(UnstructuredGeometry<1>(topology_of<1>({})).dz_function(), "shared pointer owns");
}

TEST(Geometry, FollowsItsPointsAndRefusesTooFew)
{
    const auto geometry = brick();
    auto points = geometry->points();
    // `points` shares the geometry's storage, so the new size and the point at 999 show up in the
    // geometry.
    points.resize(1000);
    points[999] = {1, 2, 3};
    EXPECT_EQ(geometry->point(999), Point(1, 2, 3));
    EXPECT_REFUSED(geometry->point(1000), "Vertex 1000 is out of range");
    // The limit here is the topology's 8 vertices, although there are now 1000 points.
    EXPECT_REFUSED(geometry->point_function()->get_shaped_value(8), "the topology has 8 vertices");

    // Points now end at 999, so the cell names one that does not exist. That stops the volume, but
    // does not raise the topology's count of vertices.
    geometry->topology()->edit_cell_vertices(0)[7] = 1000;
    EXPECT_REFUSED(geometry->volume(0), "Vertex 1000 is out of range");
    EXPECT_REFUSED(geometry->point_function()->get_shaped_value(8), "the topology has 8 vertices");

    points.resize(7);
    const char* refusal = "The geometry has 7 points for the topology's 8 vertices.";
    // Point 0 exists, yet it is refused too: too few points make the whole geometry unusable, not
    // just the cells that lack one.
    EXPECT_REFUSED(geometry->point(0), refusal);
    EXPECT_REFUSED(geometry->cell_center(0), refusal);
    EXPECT_REFUSED(geometry->face_area({0, 0}), refusal);
}

TEST(Geometry, InterpolatesInTrianglesAndQuadrilaterals)
{
    const auto surface = geometry_of<2>({{0, 1, 3}, {0, 1, 2, 3}}, std::vector<Point>(4));
    const auto function = function_of<double>(onVertex, {1, 2, 8, 4});
    const auto points = natural_points({{0, {0, 0, 9}}, {0, {0.25, 0.5, 0}}, {1, {1, 1, 0}}, {1, {0.25, 0.5, 0}}});
    EXPECT_EQ(points.scalar_type(), stNotAScalar);
    // The first point shows that a triangle ignores the third coordinate. At (0.25, 0.5) the
    // triangle weighs its corners 0.25, 0.25 and 0.5, so 0.25 * 1 + 0.25 * 2 + 0.5 * 4 = 2.75. The
    // quadrilateral weighs them 0.375, 0.125, 0.125 and 0.375, so 0.375 + 0.25 + 1 + 1.5 = 3.125.
    EXPECT_THAT(values_of<double>(surface->interpolate_points(points, function, vectors())),
                ElementsAre(1, 2.75, 8, 3.125));

    // A point in a solid cell gives 0 instead of a failure, though the function has only four
    // values for the brick's eight vertices.
    const auto in_a_solid = natural_points({{0, {0.5, 0.5, 0.5}}});
    EXPECT_THAT(values_of<double>(brick()->interpolate_points(in_a_solid, function, *vtk_array_impl_factory)),
                ElementsAre(0));

    using Tensor = tarvo::qel::RigidVector<6, double>;
    // The surface has cells 0 and 1.
    EXPECT_REFUSED(surface->interpolate_points(natural_points({{2, {}}}), function, vectors()),
                   "Cell 2 is out of range");
    EXPECT_REFUSED(surface->interpolate_points(points, surface->point_function(), vectors()),
                   "Vectorial grid functions not implemented yet in interpolate points.");
    EXPECT_REFUSED(surface->interpolate_points(points, boost::make_shared<ArrayGridFunction<Tensor>>(), vectors()),
                   "Interpolate points only accepts scalar and vectorial grid functions with dim <= 4.");
}

TEST(Geometry, RefusesWhatItDoesNotOffer)
{
    const auto geometry = brick();
    const std::string unavailable = " is not available for tarvo::core::Geometry<";
    EXPECT_FAILURE(IAvailabilityException, geometry->face_center_function(), unavailable);
    EXPECT_FAILURE(IAvailabilityException, geometry->edge_center_function(), unavailable);
    EXPECT_FAILURE(IAvailabilityException, geometry->basis(), unavailable);

    const std::string unimplemented = " is not implemented yet for tarvo::core::Geometry<";
    EXPECT_FAILURE(IAvailabilityException, geometry->is_equal(*geometry), unimplemented);
    EXPECT_FAILURE(IAvailabilityException, geometry->physical_to_natural_points(geometry, {}, {}), unimplemented);
    // A geometry of another cell dimension is simply unequal; the refusal above comes when the
    // types match.
    EXPECT_FALSE(geometry->is_equal(*geometry_of<0>({}, {})));

    const auto plane = boost::make_shared<UnstructuredGeometry<2, 2>>(topology_of<2>({}));
    EXPECT_EQ(plane->dimension(), 2);
    // The plane has two coordinates per point and the brick three, so the cast fails before the
    // call gets as far as reporting that it is not implemented.
    EXPECT_REFUSED(geometry->physical_to_natural_points(plane, {}, {}), "Invalid pointer cast");
}
