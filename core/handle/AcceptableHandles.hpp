/*
 * Keeps a set of handle kinds as one bit for each `HandleType`, so order and repeats in the
 * initializer make no difference to equality.
 */
#pragma once

#include "core/handle/Handles.hpp"

#include <initializer_list>

namespace tarvo::core {

/// A set of handle kinds.
class AcceptableHandles {
public:
    constexpr AcceptableHandles(std::initializer_list<HandleType> types = {})
    {
        // For `{htHandle1, htHandle3}` the bits are 1 and 4, so `m_bits` becomes 5.
        for (const HandleType type : types)
            m_bits |= 1u << type;
    }

    constexpr bool contains(HandleType type) const { return m_bits & (1u << type); }

    friend constexpr bool operator==(AcceptableHandles, AcceptableHandles) = default;

private:
    std::uint32_t m_bits = 0;
};

/// Writes "Handle1, Handle2", or "none".
std::ostream& operator<<(std::ostream& stream, AcceptableHandles handles);

} // namespace tarvo::core
