#pragma once

#include "core/array/ArrayBase.hpp"
#include "core/array/IArrayImplFactory.hpp"

#include <span>

namespace tarvo::core {

/// A typed view, in N = 1, 2 or 3 dimensions, of a storage that other arrays may share.
template <class T, int N>
class Array;

/// Copying or assigning an array shares its storage, but not its fixed shape; `unshare` copies the elements.
template <class T>
class Array<T, 1> : public ArrayBase {
    using T_ = T;

public:
    using value_type = T;

    /// An array without storage.
    Array() = default;

    /// Shares a storage. Only the size of its elements is compared with `T`, not their type.
    explicit Array(boost::shared_ptr<IArrayImpl> p_ArrayImplementation);

    explicit Array(const IArrayImplFactory& factory) : Array(factory.create<T>()) {}

    /// The elements are zero in vector storage and unset in VTK storage.
    Array(const IArrayImplFactory& factory, handle_t size) : Array(factory.create<T>(size)) {}

    Array(const IArrayImplFactory& factory, handle_t size, const T& value);

    Array(const Array& other) : ArrayBase() { *this = other; }
    Array& operator=(const Array& other);

    /// Checks neither the index nor that there is a storage.
    T& operator[](handle_t index) { return static_cast<T*>(data())[index]; }
    const T& operator[](handle_t index) const { return static_cast<const T*>(data())[index]; }

    /// All elements, until the storage is resized. Refuses an array that has a size but no storage.
    std::span<T> elements();
    std::span<const T> elements() const;

    ScalarType scalar_type() const final { return scalar_type_of<T>; }
    ValueShape value_shape() const final { return value_shape_of<T>; }

    /// Compares bytes, not values: 0.0 differs from -0.0, and a NaN equals itself.
    bool operator==(const Array& other) const { return has_same_bytes(other, sizeof(T)); }
    bool is_equal(const IArray& other) const final;

    void negate() final;
    void scale(double factor) final;

    void set_implementation(boost::shared_ptr<IArrayImpl> p_ArrayImplementation) final;

    using ArrayBase::reset;

    /// Shares a new storage of `p_InitialSize` elements.
    void reset(const IArrayImplFactory& factory, handle_t p_InitialSize) { reset_from(factory, p_InitialSize); }
};

/// The first extent is fixed and the second follows the storage, whose size must stay a multiple of the first.
template <class T>
class Array<T, 2> : public Array<T, 1> {
public:
    /// An extent of 0 counts as 1.
    Array(boost::shared_ptr<IArrayImpl> storage, unsigned ni);

    Array(const Array&) = default;
    Array& operator=(const Array&) = delete;

    unsigned dimension() const override { return 2; }
    AnyHandle shape() const override { return m_shape; }
    void update() override;

private:
    enum Axis { I, J };

    Handle2 m_shape;
};

/// The first two extents are fixed and the third follows the storage, whose size must stay a multiple of their product.
/// No extent may pass 65535.
template <class T>
class Array<T, 3> : public Array<T, 1> {
public:
    /// An extent of 0 counts as 1.
    Array(boost::shared_ptr<IArrayImpl> storage, const Handle2& extents);

    Array(const Array&) = default;
    Array& operator=(const Array&) = delete;

    unsigned dimension() const override { return 3; }
    AnyHandle shape() const override { return m_shape; }
    void update() override;

private:
    enum Axis { I, J, K };

    Handle3 m_shape;
    handle_t m_NI_times_NJ;
};

} // namespace tarvo::core

#include "core/array/Array1D.inl.hpp"
#include "core/array/Array2D.inl.hpp"
#include "core/array/Array3D.inl.hpp"
