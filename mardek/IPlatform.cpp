/*
 * Reverses byte order within packed elements.
 */
#include "mardek/IPlatform.hpp"

#include <algorithm>
#include <cstddef>

namespace mardek {

void* msblsbrev(void* data, std::uint32_t elementSize, std::uint32_t count)
{
    auto* element = static_cast<std::byte*>(data);
    // With `elementSize` 2 and `count` 2, bytes 1 2 3 4 become 2 1 4 3.
    for (std::uint32_t i = 0; i < count; ++i, element += elementSize)
        std::reverse(element, element + elementSize);
    return data;
}

} // namespace mardek
