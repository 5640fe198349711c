/*
 * Extends a readable grid function with writes that end in `m_impl`. A write arrives with a handle
 * of any kind; `do_set` finds the actual kind and forwards it only if the `Impl` accepts that
 * kind. A float64 is first cast to `Value` and then takes the same path, so both routes share one
 * handle check.
 */
#pragma once

#include "core/grid_function/GenGridFunction.hpp"
#include "core/grid_function/IWritableTypeGridFunction.hpp"

namespace tarvo::core {

/// Adds the writing side, for an `Impl` that also offers `set(handle, value)`.
template <class Mapper, class Impl, class Value = typename Impl::value_type>
class WritableGridFunctionCommon : public GridFunctionCommon<Mapper, IWritableTypeGridFunction<Value, Value>, Impl> {
public:
    using GridFunctionCommon<Mapper, IWritableTypeGridFunction<Value, Value>, Impl>::GridFunctionCommon;

    template <class H>
    using accepts = typename Impl::template accepts<H>;

protected:
    void do_set(const AnyHandle& any_handle, const Value& value) final
    {
        any_handle.visit([&]<class HandleType_>(const HandleType_& handle) {
            MARDEK_PRECONDITION(accepts<HandleType_>::value, this->wrong_handle_message(handle));
            // The visitor is instantiated for all four handle kinds, so without this compile-time
            // test an `Impl` lacking `set` for one of them would not compile.
            if constexpr (accepts<HandleType_>::value)
                this->m_impl.set(handle, value);
        });
    }

    void do_set_as_float64([[maybe_unused]] const AnyHandle& handle, [[maybe_unused]] double value) final
    {
        if constexpr (is_scalar_type<Value>::value)
            do_set(handle, refusing_cast<Value>(value));
        else
            MARDEK_PRECONDITION(0, "A float64 is not convertible to the actual value_type (" << name_of(typeid(Value))
                                                                                             << ").");
    }
};

} // namespace tarvo::core
