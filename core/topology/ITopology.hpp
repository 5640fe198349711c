#pragma once

#include "core/ITarvObject.hpp"
#include "core/array/Array.hpp"
#include "core/handle/AcceptableHandles.hpp"
#include "core/topology/ElementType.hpp"
#include "core/topology/LocationType.hpp"

namespace tarvo::core {

class IGridFunction;

/// The arguments of the adjacency queries and of the walk over cells, which no topology implements.
struct CellPredicate {};
struct HandleCollection {};
struct AdjacentsCollection {};
struct IFunctor {};

/// Which cells a grid has and which vertices they join, without any coordinates.
class ITopology : public ITarvObject {
public:
    virtual unsigned dimension() const = 0;

    virtual handle_t number_of_cells() const = 0;
    virtual handle_t number_of_vertices() const = 0;
    virtual handle_t number_of_edges() const = 0;
    virtual handle_t number_of_faces() const = 0;

    /// The numbers of cells and of vertices, as shapes.
    virtual AnyHandle shape() const = 0;
    virtual AnyHandle cells_shape() const = 0;
    virtual AnyHandle vertices_shape() const = 0;

    virtual AcceptableHandles acceptable_handles(LocationType location) const = 0;
    virtual ElementType cell_type(const AnyHandle& cell) const = 0;

    void get_elements_on(LocationType location, const AnyHandle& handle, LocationType wanted,
                         const CellPredicate& predicate, HandleCollection& result) const
    {
        do_get_elements_on(location, handle, wanted, predicate, result);
    }

    void get_adjacents_of(LocationType location, const AnyHandle& handle, LocationType through, LocationType wanted,
                          const CellPredicate& predicate, AdjacentsCollection& result) const
    {
        do_get_adjacents_of(location, handle, through, wanted, predicate, result);
    }

    void for_each_cell(IFunctor& functor) const { do_for_each_cell(functor); }

    /// The values of a grid function on every vertex or cell, in storage of the factory's kind. A function that
    /// already holds its values in such storage is not copied: the result shares that storage.
    boost::shared_ptr<IArray> create_array(const IGridFunction& p_gf, const IArrayImplFactory& p_factory) const
    {
        return do_create_array(p_gf, p_factory);
    }

    /// The summed weights of the vertices or cells whose value lies below `p_min`, in each of `p_bins` equal bins, and
    /// at or above `p_max`: `p_bins` + 2 entries. With `p_include_max`, `p_max` itself belongs to the last bin.
    Array<double, 1> create_histogram(const IGridFunction& p_gf, double p_min, double p_max, int p_bins,
                                      const IGridFunction& p_weight, const IArrayImplFactory& p_factory,
                                      bool p_include_max) const
    {
        return do_create_histogram(p_gf, p_min, p_max, p_bins, p_weight, p_factory, p_include_max);
    }

protected:
    virtual void do_get_elements_on(LocationType, const AnyHandle&, LocationType, const CellPredicate&,
                                    HandleCollection&) const = 0;
    virtual void do_get_adjacents_of(LocationType, const AnyHandle&, LocationType, LocationType, const CellPredicate&,
                                     AdjacentsCollection&) const = 0;
    virtual void do_for_each_cell(IFunctor&) const = 0;
    virtual boost::shared_ptr<IArray> do_create_array(const IGridFunction&, const IArrayImplFactory&) const = 0;
    virtual Array<double, 1> do_create_histogram(const IGridFunction&, double, double, int, const IGridFunction&,
                                                 const IArrayImplFactory&, bool) const = 0;
};

} // namespace tarvo::core
