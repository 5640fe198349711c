/*
 * Wraps arrays as grid functions and lets scripts read, change and summarise them.
 * create_grid_function finds the element type of an array by trying the supported ones, much as
 * create_geometry does. The other free functions adapt C++ methods to Python: they convert handles
 * and names, and supply the array factory that the library asks for and scripts need not know
 * about.
 */
#include "core/array/VectorArrayImplFactory.hpp"
#include "core/grid_function/AlwaysOneGridFunction.hpp"
#include "core/grid_function/ArrayGridFunctionImpl.hpp"
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/ExposeEnum.hpp"
#include "modules/tarvocore/Arguments.hpp"
#include "modules/tarvocore/Classes.hpp"

#include <boost/python/def.hpp>

namespace bp = boost::python;
using namespace mardek::bindings;
using namespace tarvo::core;

namespace tarvo::bindings {
namespace {

/// Empty unless the elements are of type `T`.
template <class T>
boost::shared_ptr<IGridFunction> try_function(const IArray& array, LocationType location)
{
    // The cast succeeds only for exactly this element type; numbers are not converted, so an array
    // of unsigned integers does not match double.
    const auto* values = dynamic_cast<const Array<T, 1>*>(&array);
    return values ? boost::make_shared<ArrayGridFunction<T>>(location, *values) : nullptr;
}

boost::shared_ptr<IGridFunction> create_grid_function(const IArray& array, LocationType location,
                                                      const std::string& name)
{
    using qel::RigidVector;
    // An array has one element type, so at most one attempt succeeds and their order is free. A
    // new type that create_array can make has to be added here too, or scripts get the TypeError
    // below.
    for (const auto attempt : {try_function<double>, try_function<unsigned int>, try_function<RigidVector<2, double>>,
                               try_function<RigidVector<3, double>>})
        if (const auto function = attempt(array, location)) {
            function->set_name(name);
            return function;
        }
    raise_error(PyExc_TypeError, "the array must have an element type that create_array makes");
}

// Not bound directly, because Boost.Python would decode the std::string as UTF-8 and fail on a
// name that a simulator wrote in code page 1252.
bp::object name(const IGridFunction& function)
{
    return name_to_python(function.name());
}

// Serves as __str__, so it needs the same fallback as name(): print() should not fail on such a
// text.
bp::object description(const IGridFunction& function)
{
    return name_to_python(function.description());
}

// Takes a general Python object because the handle is either an index or a pair, for example 7 for
// a cell or (7, 2) for one of its faces.
double get_as_float64(const IGridFunction& function, const bp::object& handle)
{
    return function.get_as_float64(to_handle(handle));
}

void set_as_float64(IGridFunction& function, const bp::object& index, double value)
{
    function.set_as_float64(to_handle(index), value);
}

// In C++ this is a method of the topology; scripts call it on the function instead, which takes
// the first place here as self.
boost::shared_ptr<IArray> create_array(const IGridFunction& function, const ITopology& topology)
{
    return topology.create_array(function, *vector_array_impl_factory);
}

// The weight is a pointer because Boost.Python passes None as null to a pointer but rejects it for
// a reference.
boost::shared_ptr<IArray> create_histogram(const IGridFunction& function, const ITopology& topology, double min,
                                           double max, int bins, const IGridFunction* weight, bool include_max)
{
    // Without a weight, each value counts as 1, which makes the sums plain counts. It is a named
    // object so that it outlives the call that refers to it.
    const AlwaysOneGridFunction one;
    // There are two more entries than bins. With min 0, max 1 and 4 bins there are 6: below 0,
    // four bins of width 0.25, and from 1 on.
    return boost::make_shared<Array<double, 1>>(function.create_histogram(
        topology, min, max, bins, weight ? *weight : one, *vector_array_impl_factory, include_max));
}

} // namespace

void expose_grid_functions()
{
    using bp::arg;

    // No class scope is open, so export_values makes onVertex, onCell, onFace and onNode names of
    // the module itself.
    expose_enum<LocationType>("LocationType", "Where the values of a grid function live.")
        .value("onVertex", onVertex)
        .value("onCell", onCell)
        .value("onFace", onFace)
        .value("onNode", onNode)
        .export_values();

    // The keyword lists have to name the arguments in the order of the C++ parameters, with self
    // first. The None given for weight becomes the null pointer that create_histogram tests.
    expose_class<IGridFunction>("GridFunction", "A field with one value for each vertex, cell or face.")
        .def("name", &name, "The name, which may be empty.")
        .def("location", &IGridFunction::location, "The LocationType of the values.")
        .def("number_of_elements", &IGridFunction::number_of_elements, "The number of values.")
        .def("get_as_float64", &get_as_float64, (arg("self"), arg("handle")),
             "The scalar at an index, or at a (cell, face) pair.")
        .def("set_as_float64", &set_as_float64, (arg("self"), arg("index"), arg("value")),
             "Stores a scalar in a function that holds an array.")
        .def("get_array", &IGridFunction::get_array, "An array that shares the storage of a function that holds one.")
        .def("create_array", &create_array, (arg("self"), arg("topology")),
             "The values on all of the topology's vertices or cells; shared if the function holds them already.")
        .def("create_histogram", &create_histogram,
             (arg("self"), arg("topology"), arg("min"), arg("max"), arg("bins"), arg("weight") = bp::object(),
              arg("include_max") = false),
             "The counts, or summed weights, below min, in each of the equal bins, and from max on.")
        .def("__str__", &description, "The description.");

    // Since the storage is shared, set_as_float64 on the new function also changes the array it
    // was made from.
    bp::def("create_grid_function", &create_grid_function, (arg("array"), arg("location"), arg("name") = ""),
            "A writable grid function that shares the array's storage.");
}

} // namespace tarvo::bindings
