#pragma once

#include "core/array/ScalarType.hpp"
#include "core/handle/AnyHandle.hpp"

#include <boost/shared_ptr.hpp>

namespace tarvo::core {

class IArrayImpl;
class IArrayImplFactory;

/// An array of any element type and dimension: a view of a storage that other arrays may share.
class IArray {
public:
    virtual ~IArray() = default;

    virtual unsigned dimension() const = 0;
    virtual ScalarType scalar_type() const = 0;
    virtual ValueShape value_shape() const = 0;

    /// The number of elements; a vector element counts once.
    virtual handle_t size() const = 0;

    /// A `Handle1`, `Handle2` or `Handle3`, by the dimension.
    virtual AnyHandle shape() const = 0;

    /// The first of the contiguous elements; null when there are none. Valid until the storage is resized.
    virtual void* data() = 0;
    virtual const void* data() const = 0;

    /// Arrays are equal when they have the same element type, size and bytes. Shapes do not count.
    virtual bool is_equal(const IArray& other) const = 0;
    virtual bool is_different(const IArray& other) const = 0;

    /// Refuses elements without a sign.
    virtual void negate() = 0;

    /// Refuses elements that are not scalars. Integer products are truncated, and held within their type's range.
    virtual void scale(double factor) = 0;

    /// From now on the array refuses any change of its size, also one made through another array.
    virtual void fix_shape() = 0;

    /// Shares `storage`, whose elements must have the size of the array's. An empty pointer resets the array.
    virtual void set_implementation(boost::shared_ptr<IArrayImpl> storage) = 0;

    /// Lets go of the storage.
    virtual void reset() = 0;

    /// Replaces the storage by a private copy.
    virtual void unshare() = 0;

    /// The storage; empty when there is none.
    virtual boost::shared_ptr<IArrayImpl> implementation() const = 0;
    virtual long implementation_use_count() const = 0;
    virtual bool is_implementation_unique() const = 0;

    /// The factory of the storage's kind. Refuses when there is no storage.
    virtual const IArrayImplFactory& factory() const = 0;
};

} // namespace tarvo::core
