/*
 * Builds the `_tarvoskiret` Python module: it loads the modules whose classes it depends on, then
 * registers the reader, its records and one vector class for each dimension of grid part.
 */
#include "mardek/bindings/Module.hpp"
#include "core/grid_part/GridPart.hpp"
#include "mardek/bindings/Arguments.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "mardek/bindings/VectorWrapper.hpp"
#include "modules/tarvoskiret/Classes.hpp"

#include <boost/python/docstring_options.hpp>
#include <boost/python/scope.hpp>

namespace bp = boost::python;

namespace {

template <int D>
using PartVector = mardek::bindings::VectorWrapper<boost::shared_ptr<tarvo::core::UnstructuredGridPart<D>>>;

} // namespace

MARDEK_PYTHON_MODULE(_tarvoskiret)
{
    mardek::bindings::guard_number_conversions();
    // These register the classes of the vectors and grid parts that the reader returns.
    mardek::bindings::import_module("_mardekstd");
    // A failed import raises here and stops this module's import, rather than leaving the reader
    // to return objects that Python has no class for.
    mardek::bindings::import_module("_tarvocore");

    bp::docstring_options docstrings;
    docstrings.disable_signatures();
    bp::scope().attr("__doc__") = "Reads the volumes, surfaces, lines and point groups of part files as grid parts.";

    tarvo::bindings::expose_reader();
    tarvo::bindings::expose_records();
    // Each vector holds shared pointers to parts of one dimension, so the four are distinct C++
    // types and each needs a Python class of its own.
    PartVector<3>::expose("vector_unstructured_grid_3d");
    PartVector<2>::expose("vector_unstructured_grid_2d");
    PartVector<1>::expose("vector_unstructured_grid_1d");
    PartVector<0>::expose("vector_unstructured_grid_0d");
}
