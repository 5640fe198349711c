#pragma once

#include "core/array/ArrayGenerator.hpp"
#include "core/topology/ConnectivityArrays.hpp"

namespace tarvo::core {

/// `ConnectivityArrays` under construction, one entity at a time.
struct GrowableConnectivity {
    ArrayGenerator<unsigned int> offsets;
    ArrayGenerator<unsigned int> ids;

    explicit GrowableConnectivity(const IArrayImplFactory& factory) : offsets(factory), ids(factory) {}

    void append_cell(std::span<const unsigned int> list)
    {
        // Make room first, so that a failure leaves no half-written list.
        ids.reserve(ids.count() + 1 + list.size());
        offsets.push_back(ids.count());
        ids.push_back(static_cast<unsigned int>(list.size()));
        ids.append(list);
    }

    /// Hands over the storage; this can be done once.
    ConnectivityArrays create() { return {offsets.create(), ids.create()}; }
};

} // namespace tarvo::core
