#pragma once

#include "core/grid_function/GridFunction.hpp"

namespace tarvo::core {

/// The same value at every handle of every kind.
template <class T, T Value>
class StaticConstantGridFunctionImpl : public GenAcceptableHandlesTrait<Handle1, Handle2, Handle3, Handle4> {
public:
    using value_type = T;

    handle_t size() const { return Inf<handle_t>(); }
    T get(const AnyHandle&) const { return Value; }
    StaticConstantGridFunctionImpl share() const { return *this; }
};

/// The weight with which a histogram simply counts.
using AlwaysOneGridFunction = GridFunction<StaticConstantGridFunctionImpl<int, 1>, PassHandleMapper, is::Const>;

} // namespace tarvo::core
