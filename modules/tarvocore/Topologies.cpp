/*
 * Lets Python create and inspect topologies. `create_topology` picks a builder for the dimension
 * and feeds it cells by one of two routes: a numeric NumPy table is converted in one go and cut
 * into rows, anything else is walked item by item. Both routes hand each cell to the builder as a
 * vector of unsigned ids, and the builder then makes the topology. The class registrations run
 * from base to derived.
 */
#include "core/generator/UnstructuredTopologyBuilder.hpp"
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/ExposeEnum.hpp"
#include "mardek/bindings/SizedIterator.hpp"
#include "modules/tarvocore/Arguments.hpp"
#include "modules/tarvocore/Classes.hpp"
#include "modules/tarvocore/NumPy.hpp"

#include <boost/python/def.hpp>
#include <boost/python/list.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;
using namespace tarvo::core;

namespace tarvo::bindings {
namespace {

void insert_rows(auto& builder, const bp::numpy::ndarray& cells)
{
    // `from_numpy` would accept floats and make an array of doubles, which can't be read as the
    // unsigned ids needed below.
    if (!holds_integers(cells))
        raise_error(PyExc_TypeError, "vertex ids must be integers");
    if (cells.get_nd() != 2)
        raise_error(PyExc_ValueError, "an array of cells must have the shape (n, k)");

    const auto [rows, columns] = std::pair(cells.shape(0), cells.shape(1));
    // With one component the table becomes a flat run of ids in row order, already checked for
    // range.
    const Array<unsigned int, 1> all_ids(from_numpy(cells, 1)->implementation());
    std::vector<unsigned int> ids;
    for (std::ptrdiff_t row = 0; row < rows; ++row) {
        // Row r starts at r * columns: in a (2, 3) table, row 1 takes ids 3 to 5.
        const auto cell = all_ids.elements().subspan(row * columns, columns);
        ids.assign(cell.begin(), cell.end());
        builder.insert_cell(ids);
    }
}

void insert_sequences(auto& builder, const bp::object& cells)
{
    std::vector<unsigned int> ids;
    // The ids are cleared after each cell rather than before, which is enough because the vector
    // starts empty; its memory is reused from cell to cell.
    for (SizedIterator sequences(cells); const auto cell = sequences.next(); ids.clear()) {
        SizedIterator items(*cell);
        // Checked before any id is read, so an oversized cell is refused early: 65535 ids pass,
        // 65536 raise.
        if (items.remaining() > std::numeric_limits<std::uint16_t>::max())
            raise_error(PyExc_ValueError, "a cell has too many vertex ids");
        while (const auto id = items.next())
            ids.push_back(to_id(*id));
        builder.insert_cell(ids);
    }
}

boost::shared_ptr<ITopology> create_topology(int dimension, const bp::object& cells)
{
    // `mp_with_index<4>` requires an index from 0 to 3, so the range must be settled first.
    if (dimension < 0 || dimension > 3)
        raise_error(PyExc_ValueError, "the dimension must be 0, 1, 2 or 3");
    // An array of Python objects may hold rows of different lengths, so it takes the sequence
    // route. The class is tested first, so that a plain list is never converted to an array here.
    const bool is_table = is_instance(cells, "numpy", "ndarray") && as_ndarray(cells).get_dtype().attr("kind") != "O";

    // Turns the run-time dimension into a compile-time constant: for 2, `d` can serve as the
    // template argument of `UnstructuredTopologyBuilder<2>`.
    return boost::mp11::mp_with_index<4>(dimension, [&](auto d) -> boost::shared_ptr<ITopology> {
        UnstructuredTopologyBuilder<d> builder(*vector_array_impl_factory);
        if (is_table)
            insert_rows(builder, as_ndarray(cells));
        else
            insert_sequences(builder, cells);
        return builder.create_topology();
    });
}

ElementType cell_type(const ITopology& topology, const bp::object& cell)
{
    return topology.cell_type(to_id(cell));
}

bp::list cell_vertices(const UnstructuredTopologyBase& topology, const bp::object& cell)
{
    // A new Python list, so a script that changes it doesn't alter the topology.
    bp::list ids;
    for (const unsigned id : topology.cell_vertices(to_id(cell)))
        ids.append(id);
    return ids;
}

} // namespace

void expose_topologies()
{
    // `export_values` also puts the names in the module itself, so a script can use `etTri`
    // without going through `ElementType`.
    expose_enum<ElementType>("ElementType", "The shape of a cell.")
        .value("etPoint", etPoint)
        .value("etBar", etBar)
        .value("etTri", etTri)
        .value("etQuad", etQuad)
        .value("etTetra", etTetra)
        .value("etPyra", etPyra)
        .value("etWedge", etWedge)
        .value("etHexa", etHexa)
        .export_values();

    expose_class<ITopology>("Topology", "Cells and the vertices that they join, without coordinates.")
        .def("dimension", &ITopology::dimension, "The dimension of the cells, 0 to 3.")
        .def("number_of_cells", &ITopology::number_of_cells, "The number of cells.")
        .def("number_of_vertices", &ITopology::number_of_vertices, "One more than the largest vertex id of any cell.")
        .def("cell_type", &cell_type, "The ElementType of cell i.");
    // Boost.Python needs a base class to be registered before the classes derived from it, which
    // fixes the order of these calls.
    expose_class<UnstructuredTopologyBase, ITopology>("UnstructuredTopology",
                                                      "A topology that lists each cell's vertices.")
        .def("cell_vertices", &cell_vertices, "The vertex ids of cell i, as a list.");
    expose_class<UnstructuredTopology<0>, UnstructuredTopologyBase>("Topology0D", "Points.");
    expose_class<UnstructuredTopology<1>, UnstructuredTopologyBase>("Topology1D", "Bars.");
    expose_class<UnstructuredTopology<2>, UnstructuredTopologyBase>("Topology2D", "Triangles and quadrilaterals.");
    expose_class<UnstructuredTopology<3>, UnstructuredTopologyBase>("Topology3D", "Solid cells.");

    bp::def("create_topology", &create_topology, (bp::arg("dimension"), bp::arg("cells")),
            "A topology from an integer array of shape (n, k), or from a sequence of sequences of vertex ids.");
}

} // namespace tarvo::bindings
