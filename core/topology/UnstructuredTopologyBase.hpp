#pragma once

#include "core/topology/ConnectivityArrays.hpp"
#include "core/topology/ITopology.hpp"

namespace tarvo::core {

/// All of an unstructured topology that does not depend on its dimension. Cells are numbered in the order of their
/// insertion, and there is a vertex for every id up to the largest that a cell names.
class UnstructuredTopologyBase : public ITopology {
public:
    handle_t number_of_cells() const final { return m_cells.size(); }
    handle_t number_of_vertices() const final { return m_number_of_vertices; }
    handle_t number_of_edges() const override;
    handle_t number_of_faces() const override;

    AnyHandle shape() const override { return number_of_cells(); }
    AnyHandle cells_shape() const override { return shape(); }
    AnyHandle vertices_shape() const override { return number_of_vertices(); }

    AcceptableHandles acceptable_handles(LocationType location) const override;

    /// The vertex ids of every cell.
    const ConnectivityArrays& cells() const { return m_cells; }

    /// The vertex ids of one cell. Refuses an index out of range.
    std::span<const unsigned int> cell_vertices(handle_t cell) const
    {
        check_cell(cell);
        return m_cells[cell];
    }

    /// The same, for renumbering; call `update_vertex_cells` afterwards.
    std::span<unsigned int> edit_cell_vertices(handle_t cell)
    {
        check_cell(cell);
        return m_cells[cell];
    }

    /// The cells that name a vertex, ascending. Built on first need; refuses an id out of range.
    std::span<const unsigned int> vertex_cells(handle_t vertex);

    /// The vertices that some cell names, ascending. Built on first need.
    const Array<unsigned int, 1>& used_vertices();

    bool vertex_cells_up_to_date() const { return m_vertex_cells_up_to_date; }

    void update_number_of_vertices();

    /// Recounts the vertices and rebuilds `vertex_cells` and `used_vertices`, in storage of the factory's kind.
    void update_vertex_cells(const IArrayImplFactory& factory);

    using ITopology::create_array;

protected:
    UnstructuredTopologyBase() = default;

    void do_get_elements_on(LocationType, const AnyHandle&, LocationType, const CellPredicate&,
                            HandleCollection&) const override;
    void do_get_adjacents_of(LocationType, const AnyHandle&, LocationType, LocationType, const CellPredicate&,
                             AdjacentsCollection&) const override;
    boost::shared_ptr<IArray> do_create_array(const IGridFunction& p_gf,
                                              const IArrayImplFactory& p_factory) const override;
    Array<double, 1> do_create_histogram(const IGridFunction& p_gf, double p_min, double p_max, int p_bins,
                                         const IGridFunction& p_weight, const IArrayImplFactory& p_factory,
                                         bool p_include_max) const override;

private:
    template <int D>
    friend class UnstructuredTopologyBuilder;

    void check_cell(handle_t cell) const
    {
        MARDEK_PRECONDITION(cell < number_of_cells(),
                            "Cell " << cell << " is out of range: the topology has " << number_of_cells() << " cells.");
    }

    /// `T` can't be deduced, so a public call always means the operation of `ITopology`.
    template <class T, class GF>
    boost::shared_ptr<Array<T, 1>> create_array(const GF& p_gf, const IArrayImplFactory& p_factory) const;

    handle_t m_number_of_vertices = 0;
    ConnectivityArrays m_cells;
    Array<unsigned int, 1> m_used_vertices;
    ConnectivityArrays m_vertex_cells;
    bool m_vertex_cells_up_to_date = false;
};

/// Builds the topology's cells around each vertex in vector storage, unless they are built already.
void default_update(UnstructuredTopologyBase& topology);

} // namespace tarvo::core
