#pragma once

#include "core/array/RigidVector.hpp"
#include "mardek/Check.hpp"

#include <boost/mp11/algorithm.hpp>

#include <cstdint>

namespace tarvo::core {

enum ScalarType : std::int32_t {
    stFloat32,
    stFloat64,
    stInt8,
    stInt16,
    stInt32,
    stInt64,
    stUInt8,
    stUInt16,
    stUInt32,
    stUInt64,
    stBool,
    stNotAScalar,
};

/// In the order of `ScalarType`.
using ScalarTypes = boost::mp11::mp_list<float, double, signed char, short, int, long long, unsigned char,
                                         unsigned short, unsigned int, unsigned long long, bool>;

/// "float32", "float64", ..., or "<unknown scalar type>".
const char* scalar_type_name(ScalarType type);

/// Calls `function` with the `std::type_identity` of the type that `code` names.
template <class Function>
decltype(auto) with_scalar_type(ScalarType code, Function&& function)
{
    using namespace boost::mp11;
    MARDEK_PRECONDITION(code >= stFloat32 && code <= stBool, "The code " << code << " names no scalar type.");
    return mp_with_index<mp_size<ScalarTypes>>(
        code, [&](auto index) { return function(std::type_identity<mp_at<ScalarTypes, decltype(index)>>()); });
}

/// The rows and columns of one element: (1, 1) for a scalar, (K, 1) for a `RigidVector<K, T>`.
using ValueShape = qel::RigidVector<2, unsigned int>;

/// Whether `shape` is (K, 1) with K from 1 to `max_rows`.
constexpr bool is_column(const ValueShape& shape, unsigned max_rows)
{
    return shape[1] == 1 && shape[0] >= 1 && shape[0] <= max_rows;
}

/// The element of K components of type T. A single component is the scalar itself.
template <int K, class T>
using Element = std::conditional_t<K == 1, T, qel::RigidVector<K, T>>;

template <class E>
struct ElementTraits {
    using component_type = E;
    static constexpr unsigned components = 1;
};

template <int K, class T>
struct ElementTraits<qel::RigidVector<K, T>> {
    using component_type = T;
    static constexpr unsigned components = K;
};

/// The code of an element's components; `stNotAScalar` for any other record.
template <class E>
constexpr ScalarType scalar_type_of =
    static_cast<ScalarType>(boost::mp11::mp_find<ScalarTypes, typename ElementTraits<E>::component_type>::value);

template <class E>
constexpr ValueShape value_shape_of{ElementTraits<E>::components, 1};

template <class E>
using is_scalar_type = boost::mp11::mp_contains<ScalarTypes, E>;

/// Whether an element can be negated.
template <class E>
using is_not_unsigned = std::is_signed<typename ElementTraits<E>::component_type>;

} // namespace tarvo::core
