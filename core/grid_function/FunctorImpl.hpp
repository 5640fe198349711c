#pragma once

#include "core/grid_function/GridFunction.hpp"

namespace tarvo::core {

/// Values computed on demand by `Member` of a geometry, which takes a `Handle` of the entities at `Location`.
template <class Geometry, auto Member, class Location, class Handle>
class FunctorImpl : public GenAcceptableHandlesTraitPlusHandle1<Handle> {
public:
    using value_type = std::invoke_result_t<decltype(Member), const Geometry&, Handle>;

    /// Without a geometry, it refuses to evaluate.
    FunctorImpl() = default;

    /// For the functions that the geometry owns, which must not own it in turn.
    explicit FunctorImpl(const Geometry* geometry) : m_geometry(geometry) {}

    value_type get(const Handle& handle) const
    {
        // A geometry may have more points than its topology has vertices.
        if constexpr (Location::location == onVertex)
            MARDEK_PRECONDITION(handle < size(),
                                "Vertex " << handle << " is out of range: the topology has " << size() << " vertices.");
        return (geometry().*Member)(handle);
    }

    value_type get(Handle1 index) const requires(!std::is_same_v<Handle, Handle1>)
    {
        return get(geometry().topology()->from_continuous(Location(), index));
    }

    handle_t size() const
    {
        const auto& topology = *geometry().topology();
        switch (Location::location) {
        case onVertex: return topology.number_of_vertices();
        case onCell: return topology.number_of_cells();
        default: return topology.number_of_faces();
        }
    }

    /// The copy keeps the geometry alive.
    FunctorImpl share() const
    {
        FunctorImpl copy(m_geometry);
        if (m_geometry)
            copy.m_owner = m_geometry->shared_from_this();
        return copy;
    }

private:
    const Geometry& geometry() const
    {
        MARDEK_PRECONDITION(m_geometry, "This grid function is empty: it has no geometry to evaluate.");
        return *m_geometry;
    }

    const Geometry* m_geometry = nullptr;
    boost::shared_ptr<const ITarvObject> m_owner;
};

} // namespace tarvo::core
