/*
 * Collects cells as lists of vertex ids in a growable connectivity and finally moves them into a
 * topology. Both ways of inserting check the number of ids per cell against the dimension before
 * they append. Reserving room first is optional, and creating the topology comes last.
 */
#include "core/generator/UnstructuredTopologyBuilder.hpp"

#include <boost/make_shared.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <boost/range/size.hpp>

// Throws when the value does not fit. A plain cast would turn 65540 ids into 4, which passes for a
// tetrahedron.
#define CHECKED_NUMERIC_CAST(type, value) boost::numeric_cast<std::type##_t>(value)

namespace tarvo::core {

template <int D>
void UnstructuredTopologyBuilder<D>::reserve(std::size_t cells, std::size_t ids)
{
    m_connectivity.offsets.reserve(cells);
    // One entry per cell on top of the ids: 10 tetrahedra with 40 ids reserve 50.
    m_connectivity.ids.reserve(cells + ids);
}

template <int D>
void UnstructuredTopologyBuilder<D>::insert_cell(const std::vector<unsigned int>& p_ids)
{
    // The failure quotes the condition, blanks and all.
    // clang-format off
    MARDEK_PRECONDITION(this->valid_number_of_vertices_on_cell( CHECKED_NUMERIC_CAST(uint16, boost::size(p_ids))),
                        "Invalid number of IDs passed to insert_cell: " << p_ids.size());
    // clang-format on
    m_connectivity.append_cell(p_ids);
}

template <int D>
void UnstructuredTopologyBuilder<D>::insert_cells(std::span<const unsigned int> ids, std::uint16_t ids_per_cell)
{
    // The count is tested first, since a count of 0 must not reach the remainder.
    MARDEK_PRECONDITION(valid_number_of_vertices_on_cell(ids_per_cell) && ids.size() % ids_per_cell == 0,
                        "Can not insert " << ids.size() << " IDs as cells of " << ids_per_cell << '.');

    // With a length that the compiler knows, a cell is copied in a few instructions.
    constexpr std::size_t most_ids_per_cell = 8;
    // Index 3 stands for cells of 4 ids, and the highest, 7, for hexahedra.
    boost::mp11::mp_with_index<most_ids_per_cell>(
        ids_per_cell - 1, [&](auto index) { m_connectivity.append_cells<decltype(index)::value + 1>(ids); });
}

template <int D>
boost::shared_ptr<UnstructuredTopology<D>> UnstructuredTopologyBuilder<D>::create_topology()
{
    const auto topology = boost::make_shared<UnstructuredTopology<D>>();
    topology->m_cells = m_connectivity.create();
    topology->update_number_of_vertices();
    return topology;
}

template class UnstructuredTopologyBuilder<0>;
template class UnstructuredTopologyBuilder<1>;
template class UnstructuredTopologyBuilder<2>;
template class UnstructuredTopologyBuilder<3>;

} // namespace tarvo::core
