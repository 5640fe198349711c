/*
 * Fixes the first two extents of an array and derives the third in `update`: 24 elements over 2 by
 * 3 give 4.
 */
#pragma once

#include "core/array/Array.hpp"

namespace tarvo::core {

namespace detail {

inline unsigned short checked_extent(handle_t extent)
{
    // Checked before narrowing, as 65536 would become 0 and `update` would then divide by zero.
    MARDEK_PRECONDITION(extent <= std::numeric_limits<unsigned short>::max(),
                        "An extent of a 3D array can be at most 65535, not " << extent << '.');
    return static_cast<unsigned short>(extent);
}

} // namespace detail

template <class T>
Array<T, 3>::Array(boost::shared_ptr<IArrayImpl> storage, const Handle2& extents)
    : m_shape(detail::checked_extent(std::max(extents[I], 1u)), detail::checked_extent(std::max(extents[J], 1u)), 0),
      m_NI_times_NJ(handle_t{m_shape[I]} * m_shape[J])
{
    this->set_implementation(std::move(storage));
}

template <class T>
void Array<T, 3>::update()
{
    Array<T, 1>::update();
    MARDEK_PRECONDITION(this->size() % m_NI_times_NJ == 0,
                        "Trying to resize a 3D array to a size that is not multiple to its dimensions.");
    m_shape[K] = detail::checked_extent(this->size() / m_NI_times_NJ);
}

} // namespace tarvo::core
