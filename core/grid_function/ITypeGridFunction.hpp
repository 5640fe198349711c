/*
 * Builds the untyped reads of `IGridFunction` on one typed read, `do_get`, which a concrete class
 * supplies. Scalar and shaped values are made from its result, while the scalar type and shape
 * come from `T` alone, without a read.
 */
#pragma once

#include "core/TypeName.hpp"
#include "core/grid_function/IScalarGridFunction.hpp"

#include <boost/make_shared.hpp>

namespace tarvo::core {

/// A grid function whose values are read as `T`: a scalar, a `RigidVector`, or a constant reference to one.
template <class T>
class ITypeGridFunction : public std::conditional_t<is_scalar_type<T>::value, IScalarGridFunction, IGridFunction> {
public:
    using value_type = std::remove_cvref_t<T>;

    T get(const AnyHandle& handle) const { return do_get(handle); }

protected:
    virtual T do_get(const AnyHandle& handle) const = 0;

    ScalarValue do_get_scalar(const AnyHandle& handle) const override
    {
        // Read before the type is tested, so a handle that `do_get` refuses fails there even when
        // `T` is a vector.
        [[maybe_unused]] const T value = do_get(handle);
        if constexpr (is_scalar_type<T>::value)
            return {scalar_type_of<T>, value};
        else
            MARDEK_PRECONDITION(0, "\nCannot convert object of type " << name_of(typeid(T)) << " to a scalar.\n");
    }

    ShapedValue do_get_shaped_value(const AnyHandle& handle) const override
    {
        // `T` may be a reference, so the copy is made as `value_type` and does not follow later
        // writes.
        return {.data = boost::make_shared<value_type>(do_get(handle)), .rows = ElementTraits<value_type>::components};
    }

    ScalarType do_get_scalar_type() const override { return scalar_type_of<value_type>; }
    ValueShape do_get_value_shape() const override { return value_shape_of<value_type>; }
};

} // namespace tarvo::core
