#pragma once

#include "core/handle/AnyHandle.hpp"
#include "mardek/Check.hpp"

namespace tarvo::core {

/// Converts a handle of any kind into one of any kind, or refuses to.
class IHandleMapper {
public:
    template <IsHandle Target>
    Target map(const AnyHandle& source) const
    {
        if (!do_accepts(source.type(), handle_type_of<Target>))
            MARDEK_PRECONDITION(0, "Mapper don't know how to map, etc, etc, etc");
        return do_map(source, handle_type_of<Target>).template get<Target>();
    }

protected:
    ~IHandleMapper() = default;

    virtual bool do_accepts(HandleType source, HandleType target) const = 0;
    virtual AnyHandle do_map(const AnyHandle& source, HandleType target) const = 0;
};

} // namespace tarvo::core
