/*
 * Holds the parts of an array that depend on its element type. Constructors and assignment all
 * lead to `set_implementation`, which compares element sizes before the base class attaches the
 * storage. Work on the elements goes through `elements`, which refuses a size without a buffer.
 * Since storage is shared, `negate` and `scale` change what every array on it sees.
 */
#pragma once

#include "core/array/Array.hpp"
#include "core/array/ScalarConversion.hpp"

#include <algorithm>

namespace tarvo::core {

template <class T>
Array<T, 1>::Array(boost::shared_ptr<IArrayImpl> p_ArrayImplementation)
{
    // `set_implementation` would take a null pointer as a request to become empty, so it is
    // refused here.
    MARDEK_PRECONDITION(p_ArrayImplementation, "Trying to create an array over an empty implementation pointer.");
    set_implementation(std::move(p_ArrayImplementation));
}

template <class T>
Array<T, 1>::Array(const IArrayImplFactory& factory, handle_t size, const T& value) : Array(factory, size)
{
    std::ranges::fill(elements(), value);
}

template <class T>
Array<T, 1>& Array<T, 1>::operator=(const Array& other)
{
    // Only the storage is taken: a size that `other` recorded without one is lost, and this array
    // becomes empty. A target of fixed shape accepts only a storage of its own size.
    set_implementation(other.implementation());
    return *this;
}

template <class T>
std::span<T> Array<T, 1>::elements()
{
    check_elements();
    return {static_cast<T*>(data()), size()};
}

template <class T>
std::span<const T> Array<T, 1>::elements() const
{
    check_elements();
    return {static_cast<const T*>(data()), size()};
}

template <class T>
bool Array<T, 1>::is_equal(const IArray& other) const
{
    // The 2D and 3D arrays derive from this class, so the cast accepts them and shape is ignored:
    // 2 by 3 equals 3 by 2 if the bytes match.
    const auto* same_type = dynamic_cast<const Array*>(&other);
    return same_type && *this == *same_type;
}

template <class T>
void Array<T, 1>::negate()
{
    MARDEK_PRECONDITION(is_not_unsigned<T_>::value,
                        "Error: trying to negate an unsigned array or an array that is not scalar.");
    // Being virtual, this is compiled for element types that cannot be negated too; the condition
    // drops the loop for them, and the check above refuses the call.
    if constexpr (is_not_unsigned<T>::value)
        for (T& element : elements())
            element = qel::negated(element);
}

template <class T>
void Array<T, 1>::scale([[maybe_unused]] double factor)
{
    MARDEK_PRECONDITION(is_scalar_type<T_>::value, "Error: trying to scale an array that is not scalar.");
    // The product is formed in double, so that a factor of 0.5 is not cut to 0 for integers.
    if constexpr (is_scalar_type<T>::value)
        for (T& element : elements())
            element = saturating_cast<T>(static_cast<double>(element) * factor);
}

template <class T>
void Array<T, 1>::set_implementation(boost::shared_ptr<IArrayImpl> p_ArrayImplementation)
{
    if (p_ArrayImplementation)
        MARDEK_PRECONDITION(p_ArrayImplementation->element_size() == sizeof(value_type),
                            "\nArray implementation have a different element type (or tuple size).\n"
                                << "Element size for Array: " << sizeof(value_type) << '\n'
                                << "Element size for Array Implementation: " << p_ArrayImplementation->element_size()
                                << '.');
    ArrayBase::set_implementation(std::move(p_ArrayImplementation));
}

} // namespace tarvo::core
