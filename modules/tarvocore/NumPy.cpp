/*
 * Moves numbers between Python and the core arrays. At import, `initialize_numpy` registers
 * converters that let NumPy scalars be passed where C++ expects an int, unsigned int or double.
 * Whole arrays are copied in both directions: `from_numpy` checks integer ranges and then lets
 * NumPy fill the new array's memory, while `to_numpy` copies the raw bytes out. The element type
 * is matched through `dtype_of`, which names the core scalar type to NumPy.
 */
#include "modules/tarvocore/NumPy.hpp"

#include "core/array/VectorArrayImplFactory.hpp"
#include "mardek/bindings/Conversion.hpp"
#include "modules/tarvocore/Arguments.hpp"

#include <boost/python/numpy.hpp>

#include <cstring>
#include <utility>

namespace bp = boost::python;
namespace np = boost::python::numpy;
using namespace mardek::bindings;
using namespace tarvo::core;

namespace tarvo::bindings {
namespace {

/// Lets the instances of `numpy.<Kind>` convert to `T` as the plain number of the same value does.
template <class T, const char* Kind>
class ScalarConverter {
public:
    // Sets the class before registering, because `convertible` reads it as soon as Boost tries an
    // overload. The reference taken here is never given back, so the pointer stays valid.
    static void enable()
    {
        s_class = reinterpret_cast<PyTypeObject*>(bp::incref(module_attribute("numpy", Kind).ptr()));
        bp::converter::registry::push_back(&convertible, &construct, bp::type_id<T>());
    }

private:
    // Boost's first stage only asks whether conversion is possible; null lets it try other
    // converters.
    static void* convertible(PyObject* value) { return PyObject_TypeCheck(value, s_class) ? value : nullptr; }

    static void construct(PyObject* value, bp::converter::rvalue_from_python_stage1_data* data)
    {
        // An integral `T` goes through `PyNumber_Index`, which refuses floats instead of
        // truncating them. `PyNumber_Float` also takes integers, which `ScalarConverter<double,
        // integer>` needs.
        const bp::object plain = adopt(run_script_code(std::is_integral_v<T> ? PyNumber_Index : PyNumber_Float, value));
        void* storage = reinterpret_cast<bp::converter::rvalue_from_python_storage<T>*>(data)->storage.bytes;
        // Builds the value in the storage Boost supplies; pointing `convertible` at it tells Boost
        // to destroy it after the call.
        data->convertible = new (storage) T(Conversion<T>::from_python(plain));
    }

    static inline PyTypeObject* s_class = nullptr;
};

// Named arrays are needed because a string literal can't be a template argument.
constexpr char integer[] = "integer";
constexpr char floating[] = "floating";

np::dtype dtype_of(const IArray& array)
{
    return np::dtype(bp::object(scalar_type_name(array.scalar_type())));
}

char kind_of(const np::ndarray& values)
{
    return Conversion<char>::from_python(values.get_dtype().attr("kind"));
}

} // namespace

void initialize_numpy()
{
    // Import it first: Boost only prints a failure to.
    import_module("numpy");
    run_script_code(np::initialize, false);
    ScalarConverter<int, integer>::enable();
    ScalarConverter<unsigned int, integer>::enable();
    ScalarConverter<double, integer>::enable();
    // A NumPy float converts to double only, so it is never silently cut to an integer.
    ScalarConverter<double, floating>::enable();
}

np::ndarray as_ndarray(const bp::object& values)
{
    return np::from_object(call(module_attribute("numpy", "asarray"), values));
}

bool holds_floats(const np::ndarray& values)
{
    return kind_of(values) == 'f';
}

bool holds_integers(const np::ndarray& values)
{
    return kind_of(values) == 'i' || kind_of(values) == 'u';
}

boost::shared_ptr<IArray> from_numpy(const np::ndarray& values, unsigned components)
{
    // Counts elements, not scalars: shape (4, 3) with 3 components gives 12 / 3 = 4. `components`
    // must not be 0.
    const std::size_t size = Conversion<std::size_t>::from_python(values.attr("size")) / components;
    if (!std::in_range<handle_t>(size))
        raise_error(PyExc_ValueError, "there are too many values for an array");

    const bool are_ids = holds_integers(values);
    const auto storage = vector_array_impl_factory->create(are_ids ? stUInt32 : stFloat64, {components, 1});
    storage->resize(static_cast<handle_t>(size));
    const boost::shared_ptr<IArray> array(storage->create_array());
    // Must come before the range check, since NumPy raises on the min or max of an empty array.
    if (size == 0)
        return array;

    // If both extremes fit, so does everything between them. Without this, the assignment below
    // could wrap -1 to 4294967295.
    if (are_ids)
        for (const char* extreme : {"min", "max"})
            to_id(call_method(values, extreme));

    const np::dtype dtype = dtype_of(*array);
    const std::vector<Py_intptr_t> shape{static_cast<Py_intptr_t>(size * components)};
    const std::vector<Py_intptr_t> strides{dtype.get_itemsize()};
    // A NumPy view of the new array's own memory, with `array` as owner so that the memory
    // outlives the view.
    const np::ndarray flat = np::from_data(array->data(), dtype, shape, strides, bp::object(array));
    bp::object view = flat.reshape(bp::tuple(values.attr("shape")));
    // Assigning through a view of the same shape leaves strides, byte order and type conversion to
    // NumPy, so sliced or transposed input still lands in C order.
    view[bp::slice()] = values;
    return array;
}

np::ndarray to_numpy(const IArray& array)
{
    const handle_t size = array.size();
    const unsigned components = array.value_shape()[0];
    const np::dtype dtype = dtype_of(array);
    const np::ndarray copy =
        np::empty(components == 1 ? bp::make_tuple(size) : bp::make_tuple(size, components), dtype);

    // Making a Python object can start the garbage collector, whose finalisers may resize the array.
    if (array.size() != size)
        raise_error(PyExc_RuntimeError, "the array changed size while it was copied");
    // `np::empty` leaves its memory uninitialised, and this fills all of it. An empty array has
    // nothing to copy and its data pointer may be null.
    if (size > 0)
        std::memcpy(copy.get_data(), array.data(), std::size_t{size} * components * dtype.get_itemsize());
    return copy;
}

} // namespace tarvo::bindings
