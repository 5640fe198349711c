#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <vector>

namespace pelsor {

using Index = std::uint32_t;

/// Stands for an index that is absent or not yet assigned.
inline constexpr Index noIndex = UINT32_MAX;

/// Lists of indices, stored one after the other. As the pattern of a sparse matrix, list i holds the columns of row i.
struct IndexLists {
    std::vector<Index> starts{0}; ///< Where each list begins in `items`, and at last where they end.
    std::vector<Index> items;

    Index Count() const { return static_cast<Index>(starts.size() - 1); }

    std::span<const Index> operator[](Index list) const
    {
        return {items.data() + starts[list], items.data() + starts[list + 1]};
    }

    /// The positions in `items` that a list takes up.
    auto Positions(Index list) const { return std::views::iota(starts[list], starts[list + 1]); }

    /// The position of an item of a list, or `noIndex`.
    Index Find(Index list, Index item) const;

    /// Appends an item to the list under construction, unless it is there already, and returns its position.
    Index Insert(Index item);

    /// Completes the list under construction.
    void EndList() { starts.push_back(static_cast<Index>(items.size())); }
};

/// For each key below `keyCount`, the positions at which it stands in `keys`, in ascending order.
IndexLists GroupPositions(std::span<const Index> keys, Index keyCount);

/// The number of the list that each item belongs to: for a matrix pattern, the row of each entry.
std::vector<Index> ListOfEachItem(const IndexLists& lists);

} // namespace pelsor
