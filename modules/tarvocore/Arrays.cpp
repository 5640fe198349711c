/*
 * Makes arrays from NumPy data and gives them back as NumPy copies. Scripts mostly see the common
 * class Array, whatever the element type, and create_array picks that type from the dtype and
 * shape of its input.
 */
#include "core/array/Array.hpp"
#include "mardek/bindings/ExposeClass.hpp"
#include "mardek/bindings/Interpreter.hpp"
#include "modules/tarvocore/Classes.hpp"
#include "modules/tarvocore/NumPy.hpp"

#include <boost/python/def.hpp>

namespace bp = boost::python;
using namespace tarvo::core;
using namespace mardek::bindings;

namespace tarvo::bindings {
namespace {

boost::shared_ptr<IArray> create_array(const bp::object& sequence)
{
    const auto values = as_ndarray(sequence);
    // The dtype is checked before the shape, so a wrong element type gives a TypeError even if the
    // shape is wrong too.
    if (!holds_floats(values) && !holds_integers(values))
        raise_error(PyExc_TypeError, "the values must be floats, or integers of at most 32 bits");
    if (values.get_nd() == 1)
        return from_numpy(values, 1);
    // Each row becomes one element: floats of shape (4, 3) give 4 elements of 3 components, not 12
    // numbers. Integers in rows and other column counts, such as (4, 1), fall through to the
    // error.
    if (values.get_nd() == 2 && holds_floats(values) && (values.shape(1) == 2 || values.shape(1) == 3))
        return from_numpy(values, static_cast<unsigned>(values.shape(1)));
    raise_error(PyExc_ValueError,
                "the values must be floats of shape (n,), (n, 2) or (n, 3), or integers of shape (n,)");
}

/// NumPy converts the result to the dtype that it asked for.
bp::object copy_for_numpy(const IArray& array, const bp::object& /*dtype*/)
{
    return to_numpy(array);
}

} // namespace

void expose_arrays()
{
    // Registered before the classes below, which name it as their base. The dtype argument has a
    // default because __array__ may be called with or without it.
    expose_class<IArray>("Array", "An array of scalars or short vectors; numpy.asarray gives a copy.")
        .def("__len__", &IArray::size, "The number of elements.")
        .def("__array__", &copy_for_numpy, (bp::arg("self"), bp::arg("dtype") = bp::object()), "A NumPy copy.");

    // Only an array that another module takes under its own type needs a class of its own.
    expose_class<Array<unsigned int, 1>, IArray>("IdArray", "An array of unsigned 32-bit integers.");
    // Arrays of other element types, such as points in space, appear in Python as plain Array:
    // Boost.Python falls back to the class of the pointer's static type.
    expose_class<Array<qel::RigidVector<2, double>, 1>, IArray>("PlanePointArray",
                                                                "An array of points with two coordinates.");

    bp::def("create_array", &create_array, bp::arg("values"),
            "An array with a copy of floats of shape (n,), (n, 2) or (n, 3), or of integers of shape (n,).");
}

} // namespace tarvo::bindings
