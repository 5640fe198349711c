#pragma once

#include "mardek/IPlatform.hpp"

#include <ios>
#include <utility>

namespace mardek {

/// A stream that knows whether the bytes of its values must be reversed. At first they are not.
class binarystream : public virtual std::ios {
public:
    virtual bool swap_bytes() const { return m_swap; }

    /// Returns the previous setting.
    virtual bool swap_bytes(bool swap) { return std::exchange(m_swap, swap); }

    virtual TByteOrder byte_order() const { return m_swap ? foreignOrder : IPlatform::byteOrder; }

    /// Returns the previous order.
    virtual TByteOrder byte_order(const TByteOrder& order)
    {
        const TByteOrder previous = byte_order();
        m_swap = order != IPlatform::byteOrder;
        return previous;
    }

protected:
    binarystream() = default;

private:
    static constexpr TByteOrder foreignOrder = IPlatform::byteOrder == boBigEndian ? boLittleEndian : boBigEndian;

    bool m_swap = false;
};

} // namespace mardek
