#pragma once

#include <bit>
#include <cstdint>

namespace mardek {

/// A byte order, tagged by the letters "II" or "MM".
enum TByteOrder { boLittleEndian = 0x4949, boBigEndian = 0x4D4D };

/// What the library knows of the platform it was built for.
class IPlatform {
public:
    static constexpr TByteOrder byteOrder = std::endian::native == std::endian::little ? boLittleEndian : boBigEndian;
};

/// Reverses the bytes inside each of `count` consecutive elements, in place, and returns `data`.
void* msblsbrev(void* data, std::uint32_t elementSize, std::uint32_t count);

} // namespace mardek
