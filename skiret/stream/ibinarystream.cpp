#include "skiret/stream/ibinarystream.hpp"

#include <streambuf>

namespace mardek {

ibinarystream& ibinarystream::read(std::span<std::byte> bytes)
{
    fill_bytes(bytes);
    return *this;
}

ibinarystream& ibinarystream::read_value(void* value)
{
    constexpr std::uint32_t size = 4;
    if (fill_bytes({static_cast<std::byte*>(value), size}) && swap_bytes())
        msblsbrev(value, size, 1);
    return *this;
}

bool ibinarystream::fill_bytes(std::span<std::byte> bytes)
{
    try {
        if (rdbuf()->sgetn(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) == std::ssize(bytes))
            return true;
    } catch (const failure&) {
        // A file buffer throws when the system refuses to read; here that is one more short read.
    }
    clear(eofbit | failbit);
    return false;
}

} // namespace mardek
