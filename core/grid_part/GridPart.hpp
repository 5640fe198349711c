#pragma once

#include "core/CheckedPointerCast.hpp"
#include "core/geometry/Geometry.hpp"
#include "core/grid_part/IGridPart.hpp"

#include <utility>

namespace tarvo::core {

template <class Topology, class Geometry, class Function>
class GridPart;

/// A grid part that takes pieces of any class.
template <>
class GridPart<ITopology, IGeometry, IGridFunction> : public virtual IGenericGridPart {
public:
    GridPart();

    /// Releases the grid functions even if somebody still holds the list, which keeps its length.
    ~GridPart() override;

    /// Empties the list, whatever the text.
    virtual void clear_grid_functions(const std::string&)
    {
        const FunctionList removed = std::exchange(*m_functions, {});
    }

protected:
    boost::shared_ptr<ITopology> do_get_topology() const final { return m_topology; }
    void do_set_topology(boost::shared_ptr<ITopology> topology) override { m_topology = std::move(topology); }
    boost::shared_ptr<IGeometry> do_get_geometry() const final { return m_geometry; }
    void do_set_geometry(boost::shared_ptr<IGeometry> geometry) override { m_geometry = std::move(geometry); }

    boost::shared_ptr<FunctionList> do_get_grid_functions() const final { return m_functions; }
    void do_add_grid_function(FunctionPointer function) override { m_functions->push_back(std::move(function)); }
    void do_remove_grid_function(const std::string& name) override;
    void do_remove_grid_function(FunctionPointer function) override;

private:
    void remove_at(FunctionList::iterator pos, const std::string& function_name);

    boost::shared_ptr<ITopology> m_topology;
    boost::shared_ptr<IGeometry> m_geometry;
    const boost::shared_ptr<FunctionList> m_functions;
};

using GenericGridPart = GridPart<ITopology, IGeometry, IGridFunction>;

/// A grid part that hands out its pieces under their own classes, and refuses pieces of any other.
template <class Topology, class Geometry, class Function>
class GridPart : public GenericGridPart, public IGridPart<Topology, Geometry, Function> {
public:
    boost::shared_ptr<Topology> topology() const { return boost::static_pointer_cast<Topology>(do_get_topology()); }
    void set_topology(boost::shared_ptr<Topology> topology) { GenericGridPart::do_set_topology(std::move(topology)); }

    boost::shared_ptr<Geometry> geometry() const { return boost::static_pointer_cast<Geometry>(do_get_geometry()); }
    void set_geometry(boost::shared_ptr<Geometry> geometry) { GenericGridPart::do_set_geometry(std::move(geometry)); }

protected:
    void do_set_topology(boost::shared_ptr<ITopology> topology) final
    {
        set_topology(checked_pointer_cast<Topology>(topology, __FILE__, __LINE__));
    }

    void do_set_geometry(boost::shared_ptr<IGeometry> geometry) final
    {
        set_geometry(checked_pointer_cast<Geometry>(geometry, __FILE__, __LINE__));
    }
};

/// The grid part of cells of dimension D in space.
template <int D>
using UnstructuredGridPart = GridPart<UnstructuredTopology<D>, UnstructuredGeometry<D>, IGridFunction>;

} // namespace tarvo::core
