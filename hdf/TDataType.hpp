#pragma once

#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstdint>

namespace tarvo::hdf {

namespace TDataType {

/// The element types of arrays, attributes and table columns. Where two codes name the same datatype, stored data are
/// recognised as the lower one.
enum TDataType : std::int32_t {
    dtSChar = 1,
    dtUChar,
    dtShort,
    dtUShort,
    dtInt,
    dtUInt,
    dtInt64LE,
    dtUInt64LE,
    dtLong,
    dtULong,
    dtLongLong,
    dtULongLong,
    dtFloat,
    dtDouble,
    dtFloat32LE,
    dtFloat64LE,
    dtString,
    dtVarString, ///< A variable-length sequence of characters; never written.
};

} // namespace TDataType

/// The code 0, which is no type: where a type is optional, it stands for the array's own.
constexpr TDataType::TDataType ownType{};

/// The numbers that can be written from a `std::vector` and read into one.
using NumberTypes = boost::mp11::mp_list<char, unsigned char, short, unsigned short, int, unsigned int, long,
                                         unsigned long, long long, unsigned long long, float, double>;

template <class T>
concept Number = boost::mp11::mp_contains<NumberTypes, T>::value;

template <Number T>
constexpr TDataType::TDataType dataTypeOf = [] {
    using namespace TDataType;
    constexpr std::array codes{dtSChar, dtUChar, dtShort,    dtUShort,    dtInt,   dtUInt,
                               dtLong,  dtULong, dtLongLong, dtULongLong, dtFloat, dtDouble};
    return codes[boost::mp11::mp_find<NumberTypes, T>::value];
}();

} // namespace tarvo::hdf
