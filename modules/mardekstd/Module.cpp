/*
 * Builds the extension module `_mardekstd`: the body sets up docstrings, then registers the
 * vector, map and pair classes and two small functions that hand their argument back.
 */
#include "mardek/bindings/Module.hpp"
#include "mardek/bindings/Arguments.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "mardek/bindings/PairWrapper.hpp"
#include "modules/mardekstd/Classes.hpp"

#include <boost/python/def.hpp>
#include <boost/python/docstring_options.hpp>
#include <boost/python/list.hpp>
#include <boost/python/scope.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;

namespace {

double TestReturnDouble(double value)
{
    return value;
}

bp::list TestReturnArray(const bp::object& array)
{
    // Accepts subclasses of `ndarray` too, and raises ImportError if NumPy can't be imported.
    if (!is_instance(array, "numpy", "ndarray"))
        raise_error(PyExc_TypeError, "argument must be a NumPy array");
    bp::list elements;
    // The length is asked for again on each round, because `item` may run Python code. Only the
    // first axis is walked: a 2 by 3 array gives a list of two rows.
    for (std::ptrdiff_t i = 0; i < length(array); ++i)
        elements.append(item(array, bp::object(i)));
    return elements;
}

} // namespace

MARDEK_PYTHON_MODULE(_mardekstd)
{
    guard_number_conversions();
    // The settings last as long as this object lives, so it has to precede the registrations and
    // stay in scope through them.
    bp::docstring_options docstrings;
    docstrings.disable_cpp_signatures();
    bp::scope().attr("__doc__") = "The C++ vectors, maps and pairs that Tarvo's modules take and return.";

    expose_narrow_vectors();
    expose_wide_vectors();
    expose_maps();
    PairWrapper<double, double>::expose("pair_double");
    PairWrapper<int, int>::expose("pair_int");
    bp::def("TestReturnDouble", &TestReturnDouble, "Returns its argument.");
    bp::def("TestReturnArray", &TestReturnArray, "The elements of a NumPy array, as a list.");
}
