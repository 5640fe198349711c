/*
 * Gives Python the grid part classes: a base with topology, geometry and named grid functions, and
 * four subclasses, one for each dimension from 0 to 3, that define no methods here. Looking up and
 * removing by name both go through `stored_name`, which turns the name a script uses into the one
 * the part holds, so the two act on the same function. Adding passes a check for None first.
 */
#include "core/grid_part/GridPart.hpp"
#include "mardek/bindings/ExposeClass.hpp"
#include "modules/tarvocore/Arguments.hpp"
#include "modules/tarvocore/Classes.hpp"

namespace bp = boost::python;
using namespace mardek::bindings;
using namespace tarvo::core;

namespace tarvo::bindings {
namespace {

/// The bytes of the name that a script sees as `name`; they differ for a function that a simulator named.
std::string stored_name(const IGenericGridPart& part, const std::string& name)
{
    const auto functions = *part.grid_functions();
    // Both sides are compared as a script would see them, so differing bytes can still match. Null
    // entries are skipped and the first match wins.
    for (const auto& function : functions)
        if (function && name_to_python(function->name()) == name_to_python(name))
            return function->name();
    // Without a match the name goes on unchanged, and the part itself deals with an unknown name.
    return name;
}

boost::shared_ptr<IGridFunction> grid_function(const IGenericGridPart& part, const std::string& name)
{
    return part.grid_function(stored_name(part, name));
}

void add_grid_function(IGenericGridPart& part, const boost::shared_ptr<IGridFunction>& function)
{
    // Boost.Python turns None into an empty pointer, so this must be caught before the part stores
    // it.
    part.add_grid_function(not_none(function, "a grid function is needed, not None"));
}

void remove_grid_function(IGenericGridPart& part, const std::string& name)
{
    part.remove_grid_function(stored_name(part, name));
}

} // namespace

void expose_grid_parts()
{
    expose_class<IGenericGridPart>("GridPart", "A topology, its geometry and named grid functions.")
        .def("topology", &IGenericGridPart::topology, "The topology.")
        .def("geometry", &IGenericGridPart::geometry, "The geometry.")
        .def("grid_function", &grid_function, (bp::arg("self"), bp::arg("name")),
             "The first grid function of that name.")
        .def("add_grid_function", &add_grid_function, (bp::arg("self"), bp::arg("f")), "Appends a grid function.")
        .def("remove_grid_function", &remove_grid_function, (bp::arg("self"), bp::arg("name")),
             "Removes the first grid function of that name.");
    expose_class<UnstructuredGridPart<0>, IGenericGridPart>("GridPart0D", "A group of points.");
    expose_class<UnstructuredGridPart<1>, IGenericGridPart>("GridPart1D", "A line.");
    expose_class<UnstructuredGridPart<2>, IGenericGridPart>("GridPart2D", "A surface.");
    expose_class<UnstructuredGridPart<3>, IGenericGridPart>("GridPart3D", "A volume.");
}

} // namespace tarvo::bindings
