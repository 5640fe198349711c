/*
 * Builds the Python module _pelsor. It first imports the modules whose types it shares, then sets
 * how docstrings look, and then adds the classes and the two functions for faults.
 */
#include "mardek/bindings/Module.hpp"
#include "mardek/bindings/Arguments.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "modules/pelsor/Classes.hpp"
#include "pelsor/algorithm/separate_faults.hpp"

#include <boost/python/def.hpp>
#include <boost/python/docstring_options.hpp>
#include <boost/python/scope.hpp>

MARDEK_PYTHON_MODULE(_pelsor)
{
    namespace bp = boost::python;
    using namespace pelsor::bindings;
    using bp::arg;

    mardek::bindings::guard_number_conversions();
    // They register the vectors, arrays and grids that this module takes and returns.
    mardek::bindings::import_module("_mardekstd");
    mardek::bindings::import_module("_tarvocore");

    // Applies to what is defined while this object lives, so it must come before the first class
    // or function. It leaves only the written texts, without C++ signatures.
    bp::docstring_options docstrings;
    docstrings.disable_cpp_signatures();
    bp::scope().attr("__doc__") = "Oil-water reservoir models, and the simulator plug-ins that run them. Units are SI.";

    // Simulator methods mention classes that are registered further down. That works because
    // Boost.Python looks up argument converters when a method is called.
    ExposeSimulator();
    ExposeMeshes();
    ExposeSolutionMaps();
    ExposeModel();

    // The first of two steps: the duplicated_nodes filled here are the input of
    // CreatePointsArrayForSeparateFaults, which makes the matching points.
    bp::def("SeparateFaults", &pelsor::SeparateFaults,
            (arg("topology"), arg("duplicated_nodes"), arg("first_new_id"), arg("fault")),
            "Cuts the topology along a path of nodes, and fills duplicated_nodes; False for fewer than two nodes.");
    bp::def("CreatePointsArrayForSeparateFaults", &pelsor::CreatePointsArrayForSeparateFaults,
            (arg("new_points"), arg("points"), arg("duplicated_nodes")),
            "Fills new_points with the points, followed by those of the duplicated nodes.");
}
