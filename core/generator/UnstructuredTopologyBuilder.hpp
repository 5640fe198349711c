#pragma once

#include "core/generator/IGridGenerator.hpp"
#include "core/geometry/Geometry.hpp"
#include "core/topology/GrowableConnectivity.hpp"

#include <vector>

namespace tarvo::core {

/// Collects the cells of one topology of dimension D, one at a time. Once it has created that topology it is spent.
template <int D>
class UnstructuredTopologyBuilder final
    : public IGridGenerator<UnstructuredGeometry<D>, UnstructuredTopology<D>, IGridFunction> {
public:
    /// The topology's cells will live in storage of the factory's kind.
    explicit UnstructuredTopologyBuilder(const IArrayImplFactory& factory) : m_connectivity(factory) {}

    static constexpr bool valid_number_of_vertices_on_cell(std::uint16_t count)
    {
        switch (D) {
        case 3: return count == 4 || count == 5 || count == 6 || count == 8;
        case 2: return count == 3 || count == 4;
        default: return count == D + 1;
        }
    }

    /// Makes room for so many cells, with so many vertex ids in all.
    void reserve(std::size_t cells, std::size_t ids);

    /// Appends a cell. Its ids count from 0; only their number is checked.
    void insert_cell(const std::vector<unsigned int>& p_ids);

    /// Appends cells of one shape, whose ids follow one another. Several times faster than a call for each.
    void insert_cells(std::span<const unsigned int> ids, std::uint16_t ids_per_cell);

    /// Hands the cells to a new topology, without copying them. Refusing the id 2^32 - 1 spends the builder too.
    boost::shared_ptr<UnstructuredTopology<D>> create_topology();

protected:
    using FunctionPointer = IGenericGridGenerator::FunctionPointer;

    boost::shared_ptr<ITopology> do_create_topology() override { return create_topology(); }
    boost::shared_ptr<IGeometry> do_create_geometry() override { TARVO_NOT_AVAILABLE(); }
    FunctionPointer do_create_grid_function(FunctionPointer) override { TARVO_NOT_AVAILABLE(); }
    FunctionPointer do_create_grid_function(const std::string&) override { TARVO_NOT_AVAILABLE(); }
    FunctionPointer do_create_grid_function(boost::shared_ptr<IInformation>) override { TARVO_NOT_AVAILABLE(); }
    void do_set_input(boost::shared_ptr<IGeometry>) override { TARVO_NOT_AVAILABLE(); }
    boost::shared_ptr<ITopology> do_get_input_topology() const override { TARVO_NOT_AVAILABLE(); }
    boost::shared_ptr<IGeometry> do_get_input_geometry() const override { TARVO_NOT_AVAILABLE(); }

private:
    GrowableConnectivity m_connectivity;
};

extern template class UnstructuredTopologyBuilder<0>;
extern template class UnstructuredTopologyBuilder<1>;
extern template class UnstructuredTopologyBuilder<2>;
extern template class UnstructuredTopologyBuilder<3>;

} // namespace tarvo::core
