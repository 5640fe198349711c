#pragma once

#include "core/handle/AcceptableHandles.hpp"

namespace tarvo::core {

/// A set of handle kinds known at compile time. Types that are not handles, like `InvalidHandle`, add nothing to it.
template <class... Handles>
struct GenAcceptableHandlesTrait {
    template <class H>
    using accepts = std::disjunction<std::is_same<H, Handles>...>;

    static constexpr AcceptableHandles acceptable_handles()
    {
        return set_of(boost::mp11::mp_copy_if<HandleTypes, accepts>());
    }

private:
    template <class... Accepted>
    static constexpr AcceptableHandles set_of(boost::mp11::mp_list<Accepted...>)
    {
        return {handle_type_of<Accepted>...};
    }
};

template <class... Handles>
using GenAcceptableHandlesTraitPlusHandle1 = GenAcceptableHandlesTrait<Handle1, Handles...>;

} // namespace tarvo::core
