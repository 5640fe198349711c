#pragma once

#include "core/array/RigidVector.hpp"

#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <limits>

namespace tarvo::core {

/// The type of indices and counts.
using handle_t = unsigned int;

/// As a number of elements: there is no bound.
template <class T>
constexpr T Inf()
{
    return std::numeric_limits<T>::max();
}

/// A handle names a vertex, cell or face, or gives the shape of an array. `Handle1` is the plain index.
using Handle1 = handle_t;
using Handle2 = qel::RigidVector<2, unsigned int>;
using Handle3 = qel::RigidVector<3, unsigned short>;
using Handle4 = qel::RigidVector<4, unsigned short>;

/// Stands for the handle of something that does not exist, such as a face of a line.
struct InvalidHandle {};

enum HandleType : std::int32_t { htHandle1, htHandle2, htHandle3, htHandle4 };

/// In the order of `HandleType`.
using HandleTypes = boost::mp11::mp_list<Handle1, Handle2, Handle3, Handle4>;

template <class H>
concept IsHandle = boost::mp11::mp_contains<HandleTypes, H>::value;

template <IsHandle H>
constexpr HandleType handle_type_of = static_cast<HandleType>(boost::mp11::mp_find<HandleTypes, H>::value);

std::ostream& operator<<(std::ostream& stream, HandleType type);

} // namespace tarvo::core
