/*
 * Derives from the cells' vertex lists how many vertices there are, which cells meet at each and
 * which are in use. The derived lists are cached: the accessors first call `default_update`, which
 * rebuilds them if the flag says that they are not current. A rebuild counts the vertices first,
 * because the transposed lists are indexed by vertex id.
 */
#include "core/topology/UnstructuredTopologyBase.hpp"

#include "core/array/ArrayGenerator.hpp"

#include <boost/numeric/conversion/cast.hpp>

namespace tarvo::core {

namespace {

/// For each vertex the cells that name it, by a counting sort.
ConnectivityArrays transpose(const ConnectivityArrays& cells, handle_t vertices, const IArrayImplFactory& factory)
{
    ConnectivityArrays result{Array<unsigned int, 1>(factory), Array<unsigned int, 1>(factory)};
    auto& [offsets, ids] = result;
    // `cells.ids` also holds one length per cell, which is no incidence. The cells (0, 1, 2) and
    // (2, 1, 3, 4) give 9 - 2 = 7, and with 5 vertices the result has 12 ids.
    const std::size_t incidences = cells.ids.size() - cells.size();
    ids.resize(boost::numeric_cast<handle_t>(vertices + incidences));
    offsets.resize(vertices);

    std::ranges::fill(offsets.elements(), 0);
    for (handle_t cell = 0; cell < cells.size(); ++cell)
        for (const unsigned vertex : cells[cell])
            ++offsets[vertex];

    // Turns each count into the start of its list, leaving one place for the length. The counts 1,
    // 2, 2, 1, 1 become the offsets 0, 2, 5, 8, 10. The lengths start at zero because the next
    // pass uses them as fill positions.
    unsigned next = 0;
    for (unsigned& offset : offsets.elements()) {
        ids[next] = 0;
        next += 1 + std::exchange(offset, next);
    }

    // Visiting the cells in ascending order leaves each vertex's list sorted.
    for (handle_t cell = 0; cell < cells.size(); ++cell)
        for (const unsigned vertex : cells[cell]) {
            const unsigned length = ++ids[offsets[vertex]];
            ids[offsets[vertex] + length] = cell;
        }
    return result;
}

} // namespace

AcceptableHandles UnstructuredTopologyBase::acceptable_handles(LocationType location) const
{
    // The row is the numeric value of the location. No enumerator has the value 2, but its row
    // must stay to keep `onFace` at 3 and `onNode` at 4.
    static constexpr AcceptableHandles by_location[] = {
        {htHandle1, htHandle2}, {htHandle1}, {htHandle2}, {htHandle2, htHandle4}, {htHandle1, htHandle2}};
    MARDEK_PRECONDITION(location >= onVertex && location <= onNode, "There is no location " << location << '.');
    return by_location[location];
}

std::span<const unsigned int> UnstructuredTopologyBase::vertex_cells(handle_t vertex)
{
    default_update(*this);
    MARDEK_PRECONDITION(vertex < m_vertex_cells.size(), "Vertex " << vertex << " is out of range: the topology has "
                                                                  << m_vertex_cells.size() << " vertices.");
    return m_vertex_cells[vertex];
}

const Array<unsigned int, 1>& UnstructuredTopologyBase::used_vertices()
{
    default_update(*this);
    return m_used_vertices;
}

void UnstructuredTopologyBase::update_number_of_vertices()
{
    const handle_t cells = number_of_cells();
    unsigned largest_id = 0;
    for (handle_t cell = 0; cell < cells; ++cell)
        for (const unsigned vertex : m_cells[cell])
            largest_id = std::max(largest_id, vertex);

    MARDEK_PRECONDITION(largest_id < Inf<handle_t>(), "The vertex id " << largest_id << " is too large to be counted.");
    // Without cells the largest id is still 0, which would otherwise count as one vertex.
    m_number_of_vertices = cells == 0 ? 0 : largest_id + 1;
}

void UnstructuredTopologyBase::update_vertex_cells(const IArrayImplFactory& factory)
{
    update_number_of_vertices();
    const ConnectivityArrays vertex_cells = transpose(m_cells, m_number_of_vertices, factory);

    ArrayGenerator<unsigned int> used(factory);
    for (handle_t vertex = 0; vertex < m_number_of_vertices; ++vertex)
        if (!vertex_cells[vertex].empty())
            used.push_back(vertex);

    // The members are replaced only after both results are built, so a failure while building
    // leaves the earlier lists in place.
    m_used_vertices = used.create();
    m_vertex_cells = vertex_cells;
    m_vertex_cells_up_to_date = true;
}

void default_update(UnstructuredTopologyBase& topology)
{
    if (!topology.vertex_cells_up_to_date())
        topology.update_vertex_cells(*vector_array_impl_factory);
}

} // namespace tarvo::core
