#include "mardek/bindings/Arguments.hpp"

#include "mardek/bindings/Interpreter.hpp"

#include <boost/python/converter/registry.hpp>
#include <boost/python/converter/rvalue_from_python_data.hpp>

#include <type_traits>

namespace bp = boost::python;

namespace mardek::bindings {

/// Its entry in Boost.Python's registry, which all modules of the process share, says the converters are in place.
struct NumberConversionsGuarded {};

namespace {

template <class T>
class GuardedNumber {
public:
    static void put_in_front()
    {
        bp::converter::registry::insert(&convertible, &construct, bp::type_id<T>());
        s_others = bp::converter::registry::query(bp::type_id<T>())->rvalue_chain->next;
    }

private:
    static void* convertible(PyObject* value)
    {
        // A built-in type's slots run no script code, and Boost.Python's tests of a value run none at all.
        if (!PyType_HasFeature(Py_TYPE(value), Py_TPFLAGS_HEAPTYPE))
            return nullptr;
        for (const bp::converter::rvalue_from_python_chain* other = s_others; other; other = other->next)
            if (other->convertible(value))
                return value;
        return nullptr;
    }

    /// What Boost.Python would make of `value`, by the same slot. `float()` gives an exact `float` or an error, and
    /// Boost.Python narrows a `double` to a `float` as a cast does.
    static T plain(PyObject* value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            const int truth = run_script_code(PyObject_IsTrue, value);
            if (truth < 0)
                throw bp::error_already_set();
            return truth != 0;
        } else
            return static_cast<T>(PyFloat_AS_DOUBLE(adopt(run_script_code(PyNumber_Float, value)).ptr()));
    }

    static void construct(PyObject* value, bp::converter::rvalue_from_python_stage1_data* data)
    {
        const T converted = plain(value);
        void* storage = reinterpret_cast<bp::converter::rvalue_from_python_storage<T>*>(data)->storage.bytes;
        data->convertible = new (storage) T(converted);
    }

    static inline const bp::converter::rvalue_from_python_chain* s_others = nullptr;
};

// Boost.Python takes integers only from `int` and its subclasses, whose digits it reads without running their code.
template <class... Numbers>
void put_in_front()
{
    (GuardedNumber<Numbers>::put_in_front(), ...);
}

} // namespace

void guard_number_conversions()
{
    const bp::type_info marker = bp::type_id<NumberConversionsGuarded>();
    if (bp::converter::registry::query(marker))
        return;
    put_in_front<bool, float, double>();
    bp::converter::registry::lookup(marker);
}

} // namespace mardek::bindings
