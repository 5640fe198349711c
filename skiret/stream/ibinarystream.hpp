#pragma once

#include "skiret/stream/binarystream.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace mardek {

/// Reads binary values, whatever the stream's state. A short read sets the state to eofbit|failbit, and leaves the
/// bytes that did not arrive as they were.
class ibinarystream : public virtual binarystream {
public:
    ibinarystream& read_int32(std::uint32_t& value) { return read_value(&value); }
    ibinarystream& read_float32(float& value) { return read_value(&value); }

    /// Takes the bytes as they are stored, whatever the byte order.
    ibinarystream& read(std::span<std::byte> bytes);

protected:
    ibinarystream() = default;

private:
    ibinarystream& read_value(void* value);

    /// Whether all the bytes arrived.
    bool fill_bytes(std::span<std::byte> bytes);
};

} // namespace mardek
