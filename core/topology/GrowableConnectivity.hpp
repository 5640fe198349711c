#pragma once

#include "core/array/ArrayGenerator.hpp"
#include "core/topology/ConnectivityArrays.hpp"

#include <cstring>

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

    /// Appends `lists.size() / Length` lists of the same length.
    template <unsigned int Length>
    void append_cells(std::span<const unsigned int> lists)
    {
        const std::size_t count = lists.size() / Length;
        offsets.reserve(offsets.count() + count);
        const handle_t first = ids.count();
        const auto new_ids = ids.extend(count * (1 + Length));
        const auto new_offsets = offsets.extend(count);
        for (std::size_t i = 0, at = 0; i < count; ++i, at += 1 + Length) {
            new_offsets[i] = static_cast<unsigned int>(first + at);
            new_ids[at] = Length;
            std::memcpy(&new_ids[at + 1], &lists[i * Length], Length * sizeof(unsigned int));
        }
    }

    /// Hands over the storage; this can be done once.
    ConnectivityArrays create() { return {offsets.create(), ids.create()}; }
};

} // namespace tarvo::core
