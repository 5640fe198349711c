#pragma once

#include "core/grid_function/GridFunction.hpp"

namespace tarvo::core {

template <class A>
struct ArrayTraits {
    using value_type = typename A::value_type;
};

/// Values kept in an array: element i is the value at index i.
template <class A, class Traits>
class ArrayGridFunctionImpl : public GenAcceptableHandlesTrait<Handle1> {
public:
    using value_type = typename Traits::value_type;

    ArrayGridFunctionImpl() = default;

    /// Shares the array's storage.
    ArrayGridFunctionImpl(const A& array) : m_array(array) {}

    A& array() { return m_array; }
    const A& array() const { return m_array; }

    handle_t size() const { return m_array.size(); }
    value_type get(Handle1 index) const { return m_array[checked(index)]; }
    void set(Handle1 index, const value_type& value) { m_array[checked(index)] = value; }

    ArrayGridFunctionImpl share() const { return *this; }

private:
    Handle1 checked(Handle1 index) const
    {
        MARDEK_PRECONDITION(index < size(), "Element " << index << " is out of range: the grid function has " << size()
                                                       << " elements.");
        return index;
    }

    A m_array;
};

/// The writable grid function over an array, made as `ArrayGridFunction<double>(onCell, values)`.
template <class T>
using ArrayGridFunction =
    GridFunction<ArrayGridFunctionImpl<Array<T, 1>, ArrayTraits<Array<T, 1>>>, PassHandleMapper, is::Writable>;

} // namespace tarvo::core
