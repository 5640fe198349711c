/*
 * Searches, extends and builds lists packed into one vector. Lists grow in one of two ways:
 * `Insert` appends to the open list at the end, or `GroupPositions` counts first and then fills
 * every list in place.
 */
#include "simulator/sparse/IndexLists.hpp"

#include <algorithm>
#include <numeric>

namespace pelsor {

Index IndexLists::Find(Index list, Index item) const
{
    for (const Index position : Positions(list))
        if (items[position] == item)
            return position;
    return noIndex;
}

Index IndexLists::Insert(Index item)
{
    // The search starts at the open list, so an item of an earlier list may be inserted again.
    const auto position =
        static_cast<Index>(std::find(items.begin() + starts.back(), items.end(), item) - items.begin());
    if (position == items.size())
        items.push_back(item);
    return position;
}

IndexLists GroupPositions(std::span<const Index> keys, Index keyCount)
{
    IndexLists groups{std::vector<Index>(keyCount + 1), std::vector<Index>(keys.size())};
    // Counting one place to the right lets the running sum yield the starts: keys 1, 0, 1 count as
    // 0, 1, 2 and become 0, 1, 3. Each key must be below `keyCount`.
    for (const Index key : keys)
        ++groups.starts[key + 1];
    std::partial_sum(groups.starts.begin(), groups.starts.end(), groups.starts.begin());

    // The fill advances a copy, since `starts` must keep the beginnings.
    std::vector<Index> next = groups.starts;
    for (Index position = 0; position < keys.size(); ++position)
        groups.items[next[keys[position]]++] = position;
    return groups;
}

std::vector<Index> ListOfEachItem(const IndexLists& lists)
{
    std::vector<Index> owners(lists.items.size());
    for (Index list = 0; list < lists.Count(); ++list)
        for (const Index position : lists.Positions(list))
            owners[position] = list;
    return owners;
}

} // namespace pelsor
