#pragma once

#include <cstddef>
#include <string>

namespace pelsor {

/// The code page 1252 bytes of a UTF-8 literal. It covers the characters up to U+00FF, which are all that Portuguese
/// needs, and which have their own number as their byte.
inline std::string operator""_cp1252(const char* utf8, std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        bytes += static_cast<char>(lead < 0x80 ? lead : (lead << 6) | (utf8[++i] & 0x3F));
    }
    return bytes;
}

} // namespace pelsor
