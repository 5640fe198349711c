#pragma once

#include "skiret/PartFile.hpp"
#include "skiret/Records.hpp"

#include <boost/shared_ptr.hpp>

namespace tarvo::skiret {

/// A part's record, which its holders may change, and where the part's cells lie.
template <class Info>
struct TableEntry {
    boost::shared_ptr<Info> info;
    Block cells;
};

template <class Info>
using Table = std::vector<TableEntry<Info>>;

/// Throws `std::out_of_range` for an index beyond the table.
template <class Info>
const TableEntry<Info>& EntryAt(const Table<Info>& table, unsigned index)
{
    if (index >= table.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return table[index];
}

/// All that a part file holds but its nodes and cells.
struct Contents {
    std::string version;
    boost::shared_ptr<GridInfo> header;
    Block nodes;
    Table<VolumeInfo> volumes;
    Table<SurfaceInfo> surfaces;
    Table<LineInfo> lines;
    Table<PointGroupInfo> pointGroups;
};

/// Replaces `contents` with those of `file`. After a failure it holds what was read until then.
void ReadHeader(PartFile& file, Contents& contents);

} // namespace tarvo::skiret
