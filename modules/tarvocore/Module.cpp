/*
 * Builds the `_tarvocore` Python module by running each registration function in turn, with NumPy
 * set up first.
 */
#include "mardek/bindings/Module.hpp"
#include "mardek/bindings/Arguments.hpp"
#include "modules/tarvocore/Classes.hpp"
#include "modules/tarvocore/NumPy.hpp"

#include <boost/python/docstring_options.hpp>
#include <boost/python/scope.hpp>

MARDEK_PYTHON_MODULE(_tarvocore)
{
    using namespace tarvo::bindings;

    mardek::bindings::guard_number_conversions();

    // The setting lasts as long as this object, so it has to exist before the classes are exposed.
    boost::python::docstring_options docstrings;
    docstrings.disable_signatures();
    boost::python::scope().attr("__doc__") = "Tarvo's arrays, topologies, geometries, grid functions and grid parts.";

    initialize_numpy();
    expose_arrays();
    expose_topologies();
    expose_geometries();
    expose_grid_functions();
    expose_grid_parts();
}
