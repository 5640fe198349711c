#pragma once

#include "core/grid_function/ITypeGridFunction.hpp"

namespace tarvo::core {

/// A grid function whose values are read as `Result` and written as `Value`.
template <class Result, class Value>
class IWritableTypeGridFunction : public ITypeGridFunction<Result> {
public:
    void set(const AnyHandle& handle, const Value& value) { do_set(handle, value); }

protected:
    virtual void do_set(const AnyHandle& handle, const Value& value) = 0;
};

} // namespace tarvo::core
