/*
 * Gives an array a fixed first extent and works out the second whenever `update` runs: 12 elements
 * with `ni` = 4 give 3, while 10 are refused.
 */
#pragma once

#include "core/array/Array.hpp"

namespace tarvo::core {

template <class T>
Array<T, 2>::Array(boost::shared_ptr<IArrayImpl> storage, unsigned ni) : m_shape(std::max(ni, 1u), 0)
{
    // Called here, not in the base constructor, where the virtual `update` would not yet reach
    // this class.
    this->set_implementation(std::move(storage));
}

template <class T>
void Array<T, 2>::update()
{
    Array<T, 1>::update();
    MARDEK_PRECONDITION(this->size() % m_shape[I] == 0,
                        "Trying to resize a 2D array to a size that is not multiple to its dimensions.");
    m_shape[J] = this->size() / m_shape[I];
}

} // namespace tarvo::core
