// How an array's size changes: by its own wish, or because its storage was resized.

#include "core/array/ArrayBase.hpp"

#include "core/array/IArrayImpl.hpp"

namespace tarvo::core {

void ArrayBase::resize(handle_t new_size)
{
    if (new_size == m_Size)
        return;
    MARDEK_PRECONDITION(!m_IsFixedShape, "Trying to resize an array with fixed shape.");

    if (m_Impl)
        m_Impl->resize(new_size);
    else
        m_Size = new_size;
}

void ArrayBase::update()
{
    if (!m_Impl) {
        m_Size = 0;
        return;
    }

    // Follow the storage before refusing: it has been resized already, and its buffer may have moved.
    const handle_t old_size = m_Size;
    m_Data = m_Impl->data(m_Size);
    MARDEK_PRECONDITION(old_size == 0 || !m_IsFixedShape || m_Size == old_size,
                        "An Array was resized, but it was sharing the same implementation with"
                        " another array that had fixed shape.");
}

} // namespace tarvo::core
