/*
 * Gives tests a default storage factory and copies values between vectors and one-dimensional
 * arrays. `array_of` resizes before it copies, so that the elements exist; the vector from
 * `values_of` does not follow later changes to the array.
 */
#pragma once

#include "core/array/Array.hpp"
#include "core/array/VectorArrayImplFactory.hpp"

#include <vector>

inline const tarvo::core::IArrayImplFactory& vectors()
{
    return *tarvo::core::vector_array_impl_factory;
}

template <class T>
tarvo::core::Array<T, 1> array_of(const std::vector<T>& values,
                                  const tarvo::core::IArrayImplFactory& factory = vectors())
{
    tarvo::core::Array<T, 1> array(factory);
    array.resize(values.size());
    std::copy(values.begin(), values.end(), array.elements().begin());
    return array;
}

template <class T>
std::vector<T> values_of(const tarvo::core::Array<T, 1>& array)
{
    return {array.elements().begin(), array.elements().end()};
}
