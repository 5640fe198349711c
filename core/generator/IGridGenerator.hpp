/*
 * Defines the interface through which a grid's topology, geometry and grid functions are produced.
 * The public calls are not virtual and pass straight on to protected `do_` hooks, which a
 * generator overrides. The specialization on the three interfaces holds these calls, and the
 * general template derives from it virtually, so a typed generator can be used wherever the
 * generic one is expected.
 */
#pragma once

#include "core/IInformation.hpp"
#include "core/geometry/IGeometry.hpp"

namespace tarvo::core {

// Declared before it is defined, because its base class is its own specialization, which needs a
// template to specialize.
template <class Geometry, class Topology, class Function>
class IGridGenerator;

/// Something that produces the pieces of a grid.
template <>
class IGridGenerator<IGeometry, ITopology, IGridFunction> : public virtual ITarvObject {
public:
    using FunctionPointer = boost::shared_ptr<IGridFunction>;

    boost::shared_ptr<ITopology> create_topology() { return do_create_topology(); }
    boost::shared_ptr<IGeometry> create_geometry() { return do_create_geometry(); }

    // The argument's type picks the hook, so an empty pointer must have a type: a bare `nullptr`
    // matches both pointer overloads.
    FunctionPointer create_grid_function(FunctionPointer function)
    {
        return do_create_grid_function(std::move(function));
    }
    FunctionPointer create_grid_function(const std::string& name) { return do_create_grid_function(name); }
    FunctionPointer create_grid_function(boost::shared_ptr<IInformation> information)
    {
        return do_create_grid_function(std::move(information));
    }

    void set_input(boost::shared_ptr<IGeometry> geometry) { do_set_input(std::move(geometry)); }
    boost::shared_ptr<ITopology> input_topology() const { return do_get_input_topology(); }
    boost::shared_ptr<IGeometry> input_geometry() const { return do_get_input_geometry(); }

protected:
    virtual boost::shared_ptr<ITopology> do_create_topology() = 0;
    virtual boost::shared_ptr<IGeometry> do_create_geometry() = 0;
    virtual FunctionPointer do_create_grid_function(FunctionPointer) = 0;
    // Unlike the pure hooks, this one and the next have bodies, so a generator overrides them only
    // if it supports names or information objects.
    virtual FunctionPointer do_create_grid_function(const std::string&) { TARVO_NOT_AVAILABLE(); }
    virtual FunctionPointer do_create_grid_function(boost::shared_ptr<IInformation>) { TARVO_NOT_AVAILABLE(); }
    virtual void do_set_input(boost::shared_ptr<IGeometry>) = 0;
    virtual boost::shared_ptr<ITopology> do_get_input_topology() const = 0;
    virtual boost::shared_ptr<IGeometry> do_get_input_geometry() const = 0;
};

using IGenericGridGenerator = IGridGenerator<IGeometry, ITopology, IGridFunction>;

/// A generator whose pieces have known classes.
template <class Geometry, class Topology, class Function>
class IGridGenerator : public virtual IGenericGridGenerator {};

} // namespace tarvo::core
