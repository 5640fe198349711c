/*
 * Checks how grid functions hand out values, refuse bad requests, describe themselves and turn
 * into arrays. The fixtures from Grids.hpp supply two kinds of function: those that hold an array,
 * and those that compute their values from a small geometry. Control goes from a test into a
 * getter, setter or create_array, and the result is compared with a value worked out by hand or
 * with part of a refusal message. Many expected texts are exact, so rewording a message in the
 * library breaks these tests. Where two handles might share storage, a write through one is
 * followed by a read through the other.
 */
#include "core/grid_function/AlwaysOneGridFunction.hpp"
#include "tests/Failures.hpp"
#include "tests/core/Grids.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

using namespace tarvo::core;
using tarvo::vtk::vtk_array_impl_factory;
using testing::ElementsAre;
using testing::EndsWith;

TEST(GridFunction, ConvertsScalars)
{
    // Conversion to int32 cuts towards zero, so -2.7 gives -2. For bool, 0.0 is false and NAN is
    // true, as in C++ itself. NAN has no int32 value and 3e9 lies above the int32 maximum of
    // 2147483647, so both are refused instead of wrapping.
    const auto function = function_of<double>(onCell, {-2.7, 0.0, NAN, 3e9});
    EXPECT_EQ(function->get_as_int32(0), -2);
    EXPECT_FALSE(function->get_as_bool(1));
    EXPECT_TRUE(function->get_as_bool(2));
    EXPECT_REFUSED(function->get_as_int32(2), "outside the range");
    EXPECT_REFUSED(function->get_as_int32(3), "outside the range");

    // The brick measures 1 by 1 by 2.75, so its volume is exactly 2.75 and an exact comparison of
    // doubles holds.
    const ScalarValue scalar = brick()->volume_function()->get_scalar(0);
    EXPECT_EQ(scalar.type, stFloat64);
    EXPECT_EQ(std::get<double>(scalar.value), 2.75);
}

TEST(GridFunction, RefusesToConvertVectorsBeforeItLooksAtTheHandle)
{
    const auto centers = brick()->cell_center_function();
    const std::string refusal = "0\nActual value_type (tarvo::qel::RigidVector<3, double>) is not convertible to ";
    // The message names the vector type although the handle is a Handle2, so the value type is
    // checked before the handle. Swapping the two checks would change which refusal a caller sees.
    EXPECT_REFUSED(centers->get_as_bool(Handle2(0, 0)), refusal + "bool.");
    EXPECT_REFUSED(centers->get_as_float64(0), refusal + "float64.");
    EXPECT_REFUSED(centers->get_as_int32(0), refusal + "int32.");
    EXPECT_REFUSED(centers->get_scalar(0),
                   "0\n\nCannot convert object of type tarvo::qel::RigidVector<3, double> to a scalar.\n\n");

    // A vector still gets out as an untyped pointer with its row count. The cast back to Point is
    // valid because the value type is a RigidVector of 3 doubles; z is 2.75 / 2 = 1.375.
    const ShapedValue center = centers->get_shaped_value(0);
    EXPECT_EQ(center.rows, 3);
    EXPECT_EQ(*static_cast<const Point*>(center.data.get()), Point(0.5, 0.5, 1.375));
}

TEST(GridFunction, RefusesHandlesOfOtherKinds)
{
    const auto areas = brick()->face_area_function();
    // Three cases are kept apart: a handle of a kind that is not accepted is a refused
    // precondition, while an accepted Handle1 for which no value can be worked out raises
    // IAvailabilityException.
    EXPECT_REFUSED(areas->get_as_float64(Handle3(1, 2, 3)),
                   "accepts<HandleType_>::value\n\nTrying to access a grid function with the wrong handle "
                   "type.\nHandle passed: [1, 2, 3] (Handle3)\nAccepted handles: (Handle1, Handle2)\n\n");
    EXPECT_FAILURE(IAvailabilityException, areas->get_as_float64(0), "from_continuous");
    // The accepted kinds depend on the dimension of the geometry: with dimension 1 Handle2 drops
    // out, while the three-dimensional brick takes both.
    EXPECT_EQ(geometry_of<1>({}, {})->face_area_function()->accepted_handles(), AcceptableHandles{htHandle1});
    // The expected text here is the source path, which shows that the refusal reports where the
    // check stands.
    EXPECT_REFUSED(function_of<double>(onCell, {1})->set(Handle2(0, 0), 1),
                   "core/grid_function/GenWritableGridFunction.hpp:");
}

TEST(GridFunction, ComputedValuesCannotBeWrittenOrMoved)
{
    const auto volumes = brick()->volume_function();
    EXPECT_FALSE(volumes->holds_array());
    EXPECT_REFUSED(volumes->get_array(), "0\nCan't get array: this Grid Function does not hold an array.");
    EXPECT_REFUSED(volumes->set_as_float64(Handle2(0, 0), 1),
                   "0\nCan't set values on this grid function, because is not Writable!");
    // The message contains the function's own type_name, so the expected text is put together at
    // run time.
    EXPECT_FAILURE(IAvailabilityException, volumes->change_location(onVertex),
                   "is not available for " + volumes->type_name() + ": \nCan't change this GridFunction location.");
}

TEST(GridFunction, ClonesShareValuesUnlessUnique)
{
    // The clone and the original share one array, so the later write of 7.9, cut to 7 for
    // unsigned, shows up in the clone. The result of clone_unique has its own values and keeps 1.
    // The clones must be made before the write, or both would read 7.
    const auto function = function_of<unsigned>(onNode, {1, 2});
    function->set_name("ids");
    const std::unique_ptr<IGridFunction> clone(function->clone());
    const std::unique_ptr<IGridFunction> unique(function->clone_unique());
    function->set_as_float64(0, 7.9);

    EXPECT_THAT(values_of<unsigned>(clone->get_array()), ElementsAre(7, 2));
    EXPECT_THAT(values_of<unsigned>(unique->get_array()), ElementsAre(1, 2));
    // A clone takes over the location but not the name "ids".
    EXPECT_EQ(clone->location(), onNode);
    EXPECT_EQ(clone->name(), "");

    // Setters check the range of the stored type: unsigned has no -1, and 1e300 is far beyond the
    // largest float, about 3.4e38.
    EXPECT_REFUSED(function->set_as_float64(0, -1), "outside the range");
    EXPECT_REFUSED(function_of<float>(onCell, {0})->set_as_float64(0, 1e300), "outside the range");
    // With two elements the valid indexes are 0 and 1, so 2 is the first one refused, for reading
    // and writing alike.
    EXPECT_REFUSED(function->set(2, 1), "Element 2 is out of range");
    EXPECT_REFUSED(function->get(2), "Element 2 is out of range");

    // A function without elements must survive a deep copy and still report a count of 0.
    const std::unique_ptr<IGridFunction> empty(function->create_empty());
    EXPECT_EQ(std::unique_ptr<IGridFunction>(empty->clone_unique())->number_of_elements(), 0u);

    // This array is default-constructed and then resized to 3, yet reading element 0 must be
    // refused and not touch memory that is not there.
    Array<double, 1> without_storage;
    without_storage.resize(3);
    EXPECT_REFUSED(ArrayGridFunction<double>(onCell, without_storage).get(0), "out of range");
}

TEST(GridFunction, DescribesItself)
{
    std::ostringstream text;
    // The prefix "|" starts every line, whereas the title passed as third argument does not
    // replace "GridFunction".
    brick()->point_function()->print(text, "|", "ignored");
    EXPECT_THAT(text.str(), testing::StartsWith("|GridFunction\n|  Name: (anonymous)\n"));
    EXPECT_THAT(text.str(), EndsWith("|  Information: <null>\n|  Accepted Handles: Handle1\n|  Location: 0\n|  Result "
                                     "Scalar Type: float64\n|  Result Shape: [3, 1]\n|  Number of Elements: 8\n"));
    EXPECT_THAT(AlwaysOneGridFunction().description(), EndsWith("  Number of Elements: (infinity)\n"));

    // The count is asked for last, and for face areas that throws. What was printed before stays
    // in the stream, so the text ends right after the label.
    EXPECT_THROW(brick()->face_area_function()->print(text, ""), IAvailabilityException);
    EXPECT_THAT(text.str(), EndsWith("  Number of Elements: "));
}

TEST(CreateArray, SharesHeldValuesOnlyWithinOneKindOfStorage)
{
    const auto topology = topology_of<1>({{0, 1}, {1, 2}});
    const auto function = function_of<short>(onNode, {4, 5, 6});
    // With vectors() the function's own storage is handed over, so the later write of 9 is
    // visible. The VTK factory needs another kind of storage, which forces a copy that keeps 4.
    const auto shared = function->create_array(topology, vectors());
    const auto copied = function->create_array(topology, *vtk_array_impl_factory);
    function->set(0, 9);

    EXPECT_THAT(values_of<short>(shared), ElementsAre(9, 5, 6));
    EXPECT_THAT(values_of<short>(copied), ElementsAre(4, 5, 6));
    EXPECT_EQ(&copied->factory(), vtk_array_impl_factory);
    // For faces the size comes from the function's single value; it is not compared with the two
    // cells.
    EXPECT_EQ(topology->create_array(*function_of<bool>(onFace, {true}), vectors())->size(), 1u);
}

TEST(CreateArray, TakesItsSizeFromTheTopology)
{
    // The vertex count is the highest ID plus one, so IDs up to 3 give 4 vertices although vertex
    // 2 is in no cell. A function without an end takes its length from this: 4 values for
    // vertices, 2 for cells.
    const auto topology = topology_of<1>({{0, 1}, {1, 3}});
    const auto create = [&](const IGridFunction& function) {
        return topology->create_array(function, *vtk_array_impl_factory);
    };
    EXPECT_THAT(values_of<int>(create(AlwaysOneGridFunction(onVertex))), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(values_of<int>(create(AlwaysOneGridFunction(onCell))), ElementsAre(1, 1));

    EXPECT_REFUSED(
        create(*function_of<float>(onVertex, {1, 2, 3})),
        "this->vertices_shape() == p_gf.number_of_elements()\nTrying to create array for a grid function with an "
        "invalid number of elements:\n    Grid function has: 3 elements\n    Topology has: 4 vertices.\n\n");
    EXPECT_REFUSED(create(*function_of<float>(onCell, {1, 2, 3})), "    Topology has: 2 cells.\n");
    // An endless function on faces leaves no size to take from either side, hence the availability
    // failure.
    EXPECT_FAILURE(IAvailabilityException, create(AlwaysOneGridFunction(onFace)),
                   "UnstructuredTopologyBase::create_array(const GF&, const tarvo::core::IArrayImplFactory&)");
    // Two values fit the two cells, so the refusal is due to the type long long alone.
    EXPECT_REFUSED(create(*function_of<long long>(onCell, {1, 2})),
                   "0\nCan not convert this grid function, because there is no conversion registered for its type: "
                   "\ntarvo::core::GridFunction<");
}
