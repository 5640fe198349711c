#pragma once

#include "core/handle/AnyHandle.hpp"
#include "core/pattern/ISubject.hpp"

#include <boost/enable_shared_from_this.hpp>

namespace tarvo::core {

class IArray;
class IArrayImplFactory;

/// The storage behind arrays: one contiguous buffer, owned through shared pointers and observed by every array on it.
class IArrayImpl : public ISubject, public boost::enable_shared_from_this<IArrayImpl> {
public:
    /// The first element, or null when there is none. `size` receives the number of elements.
    void* data(handle_t& size);

    /// Keeps the elements that fit, then updates every array on this storage. An array's refusal arrives afterwards.
    void resize(handle_t p_NewSize);

    /// Bytes per element.
    virtual unsigned element_size() const = 0;
    virtual handle_t max_size() const = 0;
    virtual const IArrayImplFactory& factory() const = 0;

    /// A copy of the elements in a new storage of the same class. The caller owns it.
    [[nodiscard]] virtual IArrayImpl* clone() const = 0;

    /// A new array on this storage, with its element type and dimension. The caller owns it.
    [[nodiscard]] virtual IArray* create_array() = 0;

protected:
    virtual void* do_get_data(AnyHandle& shape) = 0;
    virtual void do_resize(handle_t size) = 0;
};

} // namespace tarvo::core
