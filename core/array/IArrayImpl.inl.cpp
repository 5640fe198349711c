/*
 * Implements the public access and resizing of a storage on top of the hooks that its derived
 * classes supply.
 */
#include "core/array/IArrayImpl.hpp"

#include "mardek/Check.hpp"

namespace tarvo::core {

void* IArrayImpl::data(handle_t& size)
{
    AnyHandle shape;
    void* const first = do_get_data(shape);
    size = number_of_elements(shape);
    return first;
}

void IArrayImpl::resize(handle_t p_NewSize)
{
    MARDEK_PRECONDITION(p_NewSize <= this->max_size(),
                        "Trying to resize array to invalid size: " << p_NewSize
                                                                   << " elements.\nMaximum size is: " << max_size());
    do_resize(p_NewSize);
    // Has to follow `do_resize`, so that an array that looks at the storage now finds the new
    // buffer.
    notify();
}

} // namespace tarvo::core
