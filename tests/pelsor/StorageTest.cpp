// What depends on kinds of storage that a script can't make.

#include "core/generator/UnstructuredTopologyBuilder.hpp"
#include "pelsor/MeshImpl.hpp"
#include "pelsor/algorithm/separate_faults.hpp"
#include "tests/Failures.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

using namespace pelsor;
using namespace tarvo::core;
using tarvo::vtk::vtk_array_impl_factory;
using testing::ElementsAre;

namespace {

/// A square of two triangles, and the fault along its diagonal.
struct DiagonalFault : testing::Test {
    DiagonalFault()
    {
        UnstructuredTopologyBuilder<2> builder(*vector_array_impl_factory);
        builder.insert_cell({0, 1, 2});
        builder.insert_cell({0, 2, 3});
        topology = builder.create_topology();
        // The array starts as two zeros, so this makes the fault run through vertices 0 and 2, the
        // edge that both triangles share.
        fault[1] = 2;
    }

    // Confirms the original connectivity: both triangles still meet at vertex 2, and no vertex was
    // added.
    void ExpectUncut() const
    {
        EXPECT_THAT(Vector(topology->cell_vertices(0)), ElementsAre(0, 1, 2));
        EXPECT_THAT(Vector(topology->vertex_cells(2)), ElementsAre(0, 1));
        EXPECT_EQ(topology->number_of_vertices(), 4U);
    }

    static std::vector<unsigned int> Vector(std::span<const unsigned int> ids) { return {ids.begin(), ids.end()}; }

    boost::shared_ptr<UnstructuredTopology<2>> topology;
    NodeArray fault{*vector_array_impl_factory, 2, 0};
};

TEST_F(DiagonalFault, OutputKeepsItsKindOfStorageAndTheConnectivityFollowsTheCut)
{
    NodeArray duplicated(*vtk_array_impl_factory);
    // The mesh has vertices 0 to 3, so the duplicates are numbered from 4: vertex 4 copies 0 and
    // vertex 5 copies 2.
    ASSERT_TRUE(SeparateFaults(topology, duplicated, 4, fault));
    EXPECT_EQ(&duplicated.factory(), vtk_array_impl_factory);
    EXPECT_THAT(Vector(duplicated.elements()), ElementsAre(0, 2));
    // After the cut the second triangle keeps vertex 2, while the first uses its duplicate, 5.
    EXPECT_THAT(Vector(topology->vertex_cells(2)), ElementsAre(1));
    EXPECT_THAT(Vector(topology->vertex_cells(5)), ElementsAre(0));
}

TEST_F(DiagonalFault, OutputWithoutStorageIsRefused)
{
    // A default-constructed array has no storage, and so no factory with which to create any.
    NodeArray duplicated;
    EXPECT_REFUSED(SeparateFaults(topology, duplicated, 4, fault),
                   "This array does not have an internal implementation.");
    ExpectUncut();

    PointArray points;
    // Passing the same array as input and output is harmless here, because the call is refused.
    EXPECT_REFUSED(CreatePointsArrayForSeparateFaults(points, points, fault),
                   "o_new_points_array.internal_implementation() != NULL\n"
                   "New Points Array must already have an internal implementation (e.g., from_vector).");
}

TEST_F(DiagonalFault, CutIsTakenBackWhenTheOutputRefusesIt)
{
    // The fixed size of 1 can't take the two duplicated nodes. The output therefore refuses them,
    // and the topology must return to its former state.
    NodeArray duplicated(*vector_array_impl_factory, 1);
    duplicated.fix_shape();
    EXPECT_REFUSED(SeparateFaults(topology, duplicated, 4, fault), "fixed shape");
    ExpectUncut();
}

TEST(MeshImpl, KeepsSolutionsInVtkStorage)
{
    MeshImpl mesh;
    mesh.AddNodeSolution(0, "p", "pressure", "Pa", {1, 2});
    // Compares addresses, so the solution must use this very factory object and not merely an
    // equivalent one.
    EXPECT_EQ(&mesh.GetNodeSolution(0, "p")->get_array()->factory(), vtk_array_impl_factory);
}

} // namespace
