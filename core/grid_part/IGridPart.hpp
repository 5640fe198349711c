/*
 * Defines a grid part as a holder of pieces that can also stand in as a generator. The public
 * methods pass straight to protected virtuals, so an implementation can check or store pieces its
 * own way behind one interface. The generator's hooks for topology, geometry and named functions
 * read through the same storage and build nothing, so their results are shared with the part.
 * Hooks that concern an input refuse.
 */
#pragma once

#include "core/generator/IGridGenerator.hpp"

#include <vector>

namespace tarvo::core {

// Declared ahead because the general template derives from the specialization below, which must
// therefore be complete first.
template <class Topology, class Geometry, class Function>
class IGridPart;

/// A topology, its geometry and a list of named grid functions. As a generator it hands out what it holds.
template <>
class IGridPart<ITopology, IGeometry, IGridFunction> : public virtual IGenericGridGenerator,
                                                       public virtual ITarvObject {
public:
    using FunctionList = std::vector<FunctionPointer>;

    boost::shared_ptr<ITopology> topology() const { return do_get_topology(); }
    void set_topology(boost::shared_ptr<ITopology> topology) { do_set_topology(std::move(topology)); }

    boost::shared_ptr<IGeometry> geometry() const { return do_get_geometry(); }
    void set_geometry(boost::shared_ptr<IGeometry> geometry) { do_set_geometry(std::move(geometry)); }

    /// The list itself, not a copy. Names may repeat, and entries may be empty.
    boost::shared_ptr<FunctionList> grid_functions() const { return do_get_grid_functions(); }
    void add_grid_function(FunctionPointer function) { do_add_grid_function(std::move(function)); }

    /// These take the first entry that matches, and refuse when none does.
    FunctionPointer grid_function(const std::string& name) const;
    void remove_grid_function(const std::string& name) { do_remove_grid_function(name); }
    // `GridPart` matches by pointer, not by name, so this can remove the second of two functions
    // with equal names. An empty pointer removes the first empty entry.
    void remove_grid_function(FunctionPointer function) { do_remove_grid_function(std::move(function)); }

protected:
    // Gives `end()` when nothing matches, which callers must test before use. The iterator holds
    // only until the list changes.
    static FunctionList::iterator find_by_name(FunctionList& functions, const std::string& name);

    virtual boost::shared_ptr<ITopology> do_get_topology() const = 0;
    // The argument has only the base class, so a part with typed pieces must check it before
    // storing: the typed getters of `GridPart` cast without a check.
    virtual void do_set_topology(boost::shared_ptr<ITopology> topology) = 0;
    virtual boost::shared_ptr<IGeometry> do_get_geometry() const = 0;
    virtual void do_set_geometry(boost::shared_ptr<IGeometry> geometry) = 0;
    // Callers get the live list, so they can change it without passing through the add and remove
    // hooks below.
    virtual boost::shared_ptr<FunctionList> do_get_grid_functions() const = 0;
    virtual void do_add_grid_function(FunctionPointer function) = 0;
    virtual void do_remove_grid_function(const std::string& name) = 0;
    virtual void do_remove_grid_function(FunctionPointer function) = 0;

    // The held object itself, which is empty in a `GridPart` until one is set.
    boost::shared_ptr<ITopology> do_create_topology() override { return do_get_topology(); }
    boost::shared_ptr<IGeometry> do_create_geometry() override { return do_get_geometry(); }
    // Returned without a look at the list, so a function that the part does not hold passes too.
    FunctionPointer do_create_grid_function(FunctionPointer function) override { return function; }
    FunctionPointer do_create_grid_function(const std::string& name) override { return grid_function(name); }
    FunctionPointer do_create_grid_function(boost::shared_ptr<IInformation>) override { TARVO_NOT_AVAILABLE(); }
    void do_set_input(boost::shared_ptr<IGeometry>) override { TARVO_NOT_AVAILABLE(); }
    boost::shared_ptr<ITopology> do_get_input_topology() const override { TARVO_NOT_AVAILABLE(); }
    boost::shared_ptr<IGeometry> do_get_input_geometry() const override { TARVO_NOT_AVAILABLE(); }
};

using IGenericGridPart = IGridPart<ITopology, IGeometry, IGridFunction>;

/// A grid part whose pieces have known classes.
template <class Topology, class Geometry, class Function>
class IGridPart : public IGridGenerator<Geometry, Topology, Function>, public virtual IGenericGridPart {};

} // namespace tarvo::core
