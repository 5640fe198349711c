/*
 * Completes a grid function: a tag picks the readable or writable base, and the class adds the
 * virtual constructors that let callers copy a function without knowing its class.
 */
#pragma once

#include "core/grid_function/GenWritableGridFunction.hpp"
#include "core/mapper/GenHandleMapper.hpp"

namespace tarvo::is {

struct Const {};
struct Writable {};

} // namespace tarvo::is

namespace tarvo::core {

// Any tag other than `is::Writable` selects the read-only base. Naming the base that is not chosen
// does not instantiate it, so a read-only `Impl` needs no `set`.
template <class Impl, class Mapper, class Writability>
using GridFunctionBase =
    std::conditional_t<std::is_same_v<Writability, is::Writable>, WritableGridFunctionCommon<Mapper, Impl>,
                       GridFunctionCommon<Mapper, ITypeGridFunction<typename Impl::value_type>, Impl>>;

/// A complete grid function over an implementation, made from its location and that implementation.
/// `Writability` is `is::Const` or `is::Writable`.
template <class Impl, class Mapper, class Writability>
class GridFunction : public GridFunctionBase<Impl, Mapper, Writability> {
    using Base = GridFunctionBase<Impl, Mapper, Writability>;

public:
    using Base::Base;

protected:
    IGridFunction* do_create_empty() const override { return new GridFunction; }
    IGridFunction* do_clone() const override { return new GridFunction(this->location(), this->m_impl.share()); }

    IGridFunction* do_clone_unique() const override
    {
        // Owns the copy while `make_unique` runs, so an exception there does not leak it.
        std::unique_ptr<IGridFunction> copy(do_clone());
        copy->make_unique();
        return copy.release();
    }
};

} // namespace tarvo::core
