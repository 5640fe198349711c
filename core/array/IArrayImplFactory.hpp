#pragma once

#include "core/array/IArrayImpl.hpp"
#include "core/array/ScalarType.hpp"

#include <boost/shared_ptr.hpp>

namespace tarvo::core {

/// Makes storages of one kind. Code that creates arrays takes a factory, so its caller decides where the values live.
class IArrayImplFactory {
public:
    /// A storage of `size` elements. Refuses an element type that this kind of storage cannot hold.
    boost::shared_ptr<IArrayImpl> create(ScalarType p_scalar_type, ValueShape value_shape, handle_t size) const
    {
        return boost::shared_ptr<IArrayImpl>(do_create(p_scalar_type, value_shape, size));
    }

    /// An empty storage.
    boost::shared_ptr<IArrayImpl> create(ScalarType p_scalar_type, ValueShape value_shape) const
    {
        return boost::shared_ptr<IArrayImpl>(do_create(p_scalar_type, value_shape));
    }

    template <class T>
    boost::shared_ptr<IArrayImpl> create(handle_t size) const
    {
        return create(scalar_type_of<T>, value_shape_of<T>, size);
    }

    template <class T>
    boost::shared_ptr<IArrayImpl> create() const
    {
        return create(scalar_type_of<T>, value_shape_of<T>);
    }

protected:
    ~IArrayImplFactory() = default;

    virtual IArrayImpl* do_create(ScalarType p_scalar_type, ValueShape value_shape, handle_t size) const = 0;
    virtual IArrayImpl* do_create(ScalarType p_scalar_type, ValueShape value_shape) const = 0;
};

} // namespace tarvo::core
