#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

namespace tarvo::hdf {

inline void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

/// Passes on the result of an HDF5 call, unless it is negative: that is how HDF5 reports a failure.
template <std::signed_integral Result>
Result Check(Result result, const std::string& failure)
{
    Require(result >= 0, failure);
    return result;
}

/// The whole of a name, from an HDF5 call `query(buffer, size)` that returns its length.
template <class Query>
std::string QueryName(Query query, const std::string& failure)
{
    std::string name(Check(query(nullptr, 0), failure), '\0');
    Check(query(name.data(), name.size() + 1), failure);
    return name;
}

} // namespace tarvo::hdf
