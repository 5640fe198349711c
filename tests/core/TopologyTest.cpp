/*
 * Checks the topology builder and the topology it produces: which cells are taken, how they are
 * stored, and what can be asked about vertices and faces. Cells go into a builder,
 * create_topology() hands over the arrays, and the tests compare these with lists written out by
 * hand. Cells are stored as one row of IDs with an offset per cell. The vertex-to-cell lists are
 * derived from that row, so they have to be updated after an edit.
 */
#include "tests/Failures.hpp"
#include "tests/core/Grids.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <boost/numeric/conversion/cast.hpp>

using namespace tarvo::core;
using tarvo::vtk::vtk_array_impl_factory;
using testing::ElementsAre;

namespace {

// Tries cells of 0 to 11 vertices and reads back what was stored. Since the counts come from the
// finished topology, this also shows that a refused cell leaves no trace in the builder.
template <int D>
std::vector<unsigned> accepted_counts()
{
    UnstructuredTopologyBuilder<D> builder(vectors());
    for (unsigned count = 0; count < 12; ++count) {
        try {
            builder.insert_cell(std::vector<unsigned>(count));
        } catch (const mardek::IPreconditionException&) {
        }
    }
    const auto topology = builder.create_topology();
    std::vector<unsigned> counts;
    for (handle_t cell = 0; cell < topology->number_of_cells(); ++cell)
        counts.push_back(topology->cell_vertices(cell).size());
    return counts;
}

std::vector<unsigned> list(std::span<const unsigned> ids)
{
    return {ids.begin(), ids.end()};
}

} // namespace

TEST(Builder, TakesOnlyCellsOfItsDimension)
{
    EXPECT_THAT(accepted_counts<0>(), ElementsAre(1));
    EXPECT_THAT(accepted_counts<1>(), ElementsAre(2));
    EXPECT_THAT(accepted_counts<2>(), ElementsAre(3, 4));
    EXPECT_THAT(accepted_counts<3>(), ElementsAre(4, 5, 6, 8));

    EXPECT_REFUSED(topology_of<3>({std::vector<unsigned>(7)}),
                   "this->valid_number_of_vertices_on_cell( CHECKED_NUMERIC_CAST(uint16, boost::size(p_ids)))\nInvalid "
                   "number of IDs passed to insert_cell: 7\n");
    // 65540 cut to 16 bits would be 4 and pass as a tetrahedron, so the conversion has to throw.
    EXPECT_THROW(topology_of<3>({std::vector<unsigned>(65536 + 4)}), boost::numeric::positive_overflow);
    // The vertex count is the highest ID plus one, which for 4294967295 does not fit 32 bits.
    EXPECT_REFUSED(topology_of<0>({{4294967295u}}), "too large to be counted");
}

TEST(Builder, TakesManyCellsOfOneShapeAtOnce)
{
    const std::vector<unsigned> ids = {0, 1, 2, 3, 4, 5};
    UnstructuredTopologyBuilder<2> builder(vectors());
    builder.insert_cell({9, 8, 7, 6});
    builder.insert_cells(ids, 3);
    // No IDs means no cells; this call is accepted and adds nothing.
    builder.insert_cells({}, 4);
    // Each size fails for its own reason: 0 cannot divide anything, 2 divides 6 but is no
    // two-dimensional cell, and 4 is a valid cell but does not divide 6.
    for (const std::uint16_t ids_per_cell : {0, 2, 4})
        EXPECT_REFUSED(builder.insert_cells(ids, ids_per_cell), "Can not insert 6 IDs as cells of");
    const auto topology = builder.create_topology();

    // A cell is stored as its vertex count followed by its IDs. The quadrilateral takes 1 + 4 = 5
    // places and a triangle 4, so the cells start at 0, 5 and 9.
    EXPECT_THAT(values_of(topology->cells().offsets), ElementsAre(0, 5, 9));
    EXPECT_THAT(values_of(topology->cells().ids), ElementsAre(4, 9, 8, 7, 6, 3, 0, 1, 2, 3, 3, 4, 5));
}

TEST(Builder, HandsItsStorageToOneTopology)
{
    UnstructuredTopologyBuilder<2> builder(*vtk_array_impl_factory);
    // The reserved room must not show in the result: the arrays end after the two cells inserted.
    builder.reserve(100, 400);
    builder.insert_cell({0, 1, 2});
    builder.insert_cell({2, 1, 3, 9});
    const auto topology = builder.create_topology();

    EXPECT_THAT(values_of(topology->cells().offsets), ElementsAre(0, 4));
    EXPECT_THAT(values_of(topology->cells().ids), ElementsAre(3, 0, 1, 2, 4, 2, 1, 3, 9));
    EXPECT_EQ(&topology->cells().ids.factory(), vtk_array_impl_factory);
    EXPECT_EQ(topology->cells_shape(), 2);
    // The highest ID used is 9, so there are 10 vertices although IDs 4 to 8 are unused.
    EXPECT_EQ(topology->vertices_shape(), 10);

    // The arrays have gone to the topology, so a second use must be refused or it would work on
    // storage given away.
    EXPECT_REFUSED(builder.create_topology(), "already created");
    EXPECT_REFUSED(builder.insert_cell({0, 1, 2}), "already created");
    EXPECT_FAILURE(IAvailabilityException, builder.create_geometry(),
                   "is not available for tarvo::core::UnstructuredTopologyBuilder<2>");
}

TEST(Topology, KnowsTheCellsAroundEachVertex)
{
    // Cell 0 names vertex 5 twice and so appears twice in that vertex's list. Vertex 4 lies in the
    // range 0 to 5 but is in no cell, which gives an empty list; 6 is outside and refused.
    const auto topology = topology_of<2>({{0, 5, 5}, {5, 2, 0}});
    EXPECT_THAT(list(topology->vertex_cells(5)), ElementsAre(0, 0, 1));
    EXPECT_THAT(list(topology->vertex_cells(2)), ElementsAre(1));
    EXPECT_TRUE(topology->vertex_cells(4).empty());
    EXPECT_THAT(values_of(topology->used_vertices()), ElementsAre(0, 2, 5));
    EXPECT_REFUSED(topology->vertex_cells(6), "Vertex 6 is out of range");

    // Cell 1 becomes 5, 7, 0. The edit alone does not refresh the derived data; after
    // update_vertex_cells the count grows to 8 and vertex 2 is no longer used.
    topology->edit_cell_vertices(1)[1] = 7;
    topology->update_vertex_cells(*vtk_array_impl_factory);
    EXPECT_EQ(topology->number_of_vertices(), 8u);
    EXPECT_THAT(values_of(topology->used_vertices()), ElementsAre(0, 5, 7));

    EXPECT_EQ(topology_of<1>({})->used_vertices().size(), 0u);
}

TEST(Topology, NamesTheVerticesOfAFace)
{
    using Face = tarvo::qel::RigidVector<4, unsigned>;
    const auto topology = topology_of<3>({{10, 11, 12, 13, 14, 15, 16, 17}, {10, 11, 12, 13}});
    // The handle names the cell, then its face. The IDs are those of the cell's own vertices, so
    // local corners 0, 3, 2, 1 become 10, 13, 12, 11.
    EXPECT_EQ(topology->face_vertices({0, 0}), Face(10, 13, 12, 11));
    // A triangle fills three of the four places, and the last holds 0xFFFFFFFF to mark that there
    // is no corner. A tetrahedron has faces 0 to 3, so 4 is refused.
    EXPECT_EQ(topology->face_vertices({1, 3}), Face(12, 11, 10, 0xFFFFFFFF));
    EXPECT_REFUSED(topology->face_vertices({1, 4}), "Face 4 is out of range");
    EXPECT_REFUSED(topology->face_vertices({2, 0}), "Cell 2 is out of range");
}

TEST(Topology, FacesOfEverySolidCloseUpWithOneOrientation)
{
    for (const ElementType type : {etTetra, etPyra, etWedge, etHexa}) {
        std::set<std::pair<unsigned, unsigned>> edges;
        // Walks round each face and collects its directed edges; a face has one more corner than
        // the value of its type. A directed edge may occur once, and its reverse must occur too,
        // which holds when neighbouring faces run the same way round. One flipped face would break
        // both rules.
        for (const auto& [face_type, corners] : faces_of(type))
            for (int i = 0, n = face_type + 1; i < n; ++i)
                EXPECT_TRUE(edges.emplace(corners[i], corners[(i + 1) % n]).second);
        for (const auto& [from, to] : edges)
            EXPECT_TRUE(edges.contains({to, from}));
        // For solids the value of the type equals the number of vertices. Each edge is in the set
        // twice, once per direction: a tetrahedron has 12 entries, so 4 + 4 = 2 + 12 / 2.
        EXPECT_EQ(type + faces_of(type).size(), 2 + edges.size() / 2) << "Euler's formula";
    }
}

TEST(Topology, RefusesWhatItDoesNotImplement)
{
    // The calls go through the base interface, and the message must still name the concrete class
    // with its dimension.
    const boost::shared_ptr<ITopology> topology = topology_of<0>({{0}});
    const std::string verdict = " is not implemented yet for tarvo::core::UnstructuredTopology<0>";
    HandleCollection elements;
    AdjacentsCollection adjacents;
    IFunctor functor;
    EXPECT_FAILURE(IAvailabilityException, topology->number_of_faces(), "number_of_faces() const" + verdict);
    EXPECT_FAILURE(IAvailabilityException, topology->number_of_edges(), verdict);
    EXPECT_FAILURE(IAvailabilityException, topology->get_elements_on(onCell, 0, onVertex, {}, elements), verdict);
    EXPECT_FAILURE(IAvailabilityException, topology->get_adjacents_of(onCell, 0, onFace, onCell, {}, adjacents),
                   verdict);
    EXPECT_FAILURE(IAvailabilityException, topology->for_each_cell(functor), verdict);

    EXPECT_REFUSED(topology->cell_type(Handle2(0, 0)), "(m_HandleType) == (htHandle1)");
    EXPECT_REFUSED(topology->cell_type(1), "Cell 1 is out of range");
    EXPECT_REFUSED(topology->acceptable_handles(static_cast<LocationType>(5)), "There is no location 5.");
    EXPECT_EQ(topology->acceptable_handles(onFace), (AcceptableHandles{htHandle2, htHandle4}));
}
