#pragma once

#include "core/array/Array.hpp"
#include "core/array/VectorArrayImplFactory.hpp"

namespace tarvo::core {

/// A list of ids for each entity, such as the vertices of each cell, in two flat arrays. Copies share the storage.
///
/// The lists (0, 1, 2) and (2, 1, 3, 4) are `offsets` [0, 4] and `ids` [3, 0, 1, 2, 4, 2, 1, 3, 4].
struct ConnectivityArrays {
    Array<unsigned int, 1> offsets{*vector_array_impl_factory}; ///< Where each entity's list begins in `ids`.
    Array<unsigned int, 1> ids{*vector_array_impl_factory};     ///< Each list, preceded by its length.

    handle_t size() const { return offsets.size(); }

    /// The list of an entity. The index is not checked.
    std::span<const unsigned int> operator[](handle_t entity) const
    {
        const unsigned int* length = &ids[offsets[entity]];
        return {length + 1, *length};
    }

    std::span<unsigned int> operator[](handle_t entity)
    {
        unsigned int* length = &ids[offsets[entity]];
        return {length + 1, *length};
    }
};

} // namespace tarvo::core
