#pragma once

#include "core/mapper/IHandleMapper.hpp"

namespace tarvo::core {

/// A mapper made of a conversion, `Impl`, and the pairs of kinds that it serves, `Trait`.
template <class Impl, class Trait>
class GenHandleMapper final : public IHandleMapper, public Impl, public Trait {
protected:
    bool do_accepts(HandleType source, HandleType target) const override { return Trait::accepts(source, target); }
    AnyHandle do_map(const AnyHandle& source, HandleType target) const override
    {
        return Impl::convert(source, target);
    }
};

struct PassHandleMapperImpl {
    static AnyHandle convert(const AnyHandle& source, HandleType) { return source; }
};

struct PassAcceptableHandleMappingsTrait {
    static bool accepts(HandleType source, HandleType target) { return source == target; }
};

/// Passes a handle through unchanged, and refuses to change its kind.
using PassHandleMapper = GenHandleMapper<PassHandleMapperImpl, PassAcceptableHandleMappingsTrait>;

} // namespace tarvo::core
