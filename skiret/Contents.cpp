/*
 * Reads the header and tables of a part file, and notes where the node block and the cell blocks
 * lie without reading them. ReadHeader finds the version first, since it decides which fields the
 * file holds. ContentsReader then follows the file's order, in which each count comes before the
 * data that it sizes. The same reader also serves as a test: a doubtful file is read on trial as
 * version 1.0 to see whether its counts fit its length.
 */
#include "skiret/Contents.hpp"

#include "mardek/Check.hpp"
#include "skiret/BlockLayout.hpp"

#include <boost/make_shared.hpp>

namespace tarvo::skiret {
namespace {

constexpr std::size_t versionWidth = 8;

/// Reads what follows the version field, in the layout of the version that `contents` already holds.
class ContentsReader {
public:
    ContentsReader(PartFile& file, Contents& contents) : m_file(file), m_contents(contents) {}

    void Read()
    {
        GridInfo& header = *m_contents.header;
        m_file.BeginSection("the header");
        // Version 1.0 starts with its counts at byte 0; the later ones have them after the version
        // field.
        m_file.Seek(m_contents.version == "1.0" ? 0 : versionWidth);
        ReadFields(header);

        m_file.BeginSection("the node block");
        m_contents.nodes = m_file.Skip(NodeBlockSize(header));

        ReadTable("the volume table", header.number_of_volumes, m_contents.volumes);
        ReadTable("the surface table", header.number_of_surfaces, m_contents.surfaces);
        ReadTable("the line table", header.number_of_lines, m_contents.lines);
        ReadTable("the point-group table", header.number_of_point_groups, m_contents.pointGroups);
    }

private:
    bool HasNames() const { return m_contents.version != "1.0"; }
    bool HasLinesAndPoints() const { return m_contents.version == "1.2"; }

    template <class Info>
    void ReadTable(const char* name, std::uint64_t records, Table<Info>& table)
    {
        // The shortest record is a version 1.0 surface: two counts of 4 bytes, 8 in all. A table
        // of 1000 records thus needs at least 8000 bytes, and a count that can't fit is refused
        // before any record is made.
        constexpr std::uint64_t leastRecordSize = 2 * sizeof(std::uint32_t);
        m_file.BeginSection(name);
        m_file.Require(records * leastRecordSize);
        while (table.size() < records) {
            const auto info = boost::make_shared<Info>();
            ReadFields(*info);
            // The entry is added only once its cells are known to fit in the file, so a failure
            // here leaves the earlier entries alone in the table.
            table.push_back({info, m_file.Skip(CellTotals(CellRuns(*info)).Bytes())});
        }
    }

    void ReadFields(GridInfo& header)
    {
        ReadCounts(header.number_of_nodes, header.number_of_hexas, header.number_of_wedges, header.number_of_pyramids,
                   header.number_of_tetras);
        if (HasLinesAndPoints())
            ReadCounts(header.number_of_quads, header.number_of_triangles, header.number_of_segments,
                       header.number_of_points);
        ReadCounts(header.number_of_volumes, header.number_of_surfaces);
        if (HasLinesAndPoints())
            ReadCounts(header.number_of_lines, header.number_of_point_groups);
        ReadCounts(header.number_of_couples);
    }

    void ReadFields(VolumeInfo& volume)
    {
        volume.attached_surfaces = m_file.ReadIdList();
        if (HasLinesAndPoints()) {
            volume.attached_lines = m_file.ReadIdList();
            volume.attached_point_groups = m_file.ReadIdList();
        }
        ReadCounts(volume.number_of_hexas, volume.number_of_wedges, volume.number_of_pyramids, volume.number_of_tetras);
    }

    void ReadFields(SurfaceInfo& surface)
    {
        if (HasNames())
            surface.name = m_file.ReadName();
        ReadCounts(surface.number_of_quads, surface.number_of_triangles);
    }

    void ReadFields(LineInfo& line)
    {
        // Only version 1.2 has lines, and it has names, so this needs no check of the version.
        line.name = m_file.ReadName();
        ReadCounts(line.number_of_segments);
    }

    void ReadFields(PointGroupInfo& group)
    {
        group.name = m_file.ReadName();
        ReadCounts(group.number_of_points);
    }

    // The fold over the comma operator runs from left to right, so the arguments must be given in
    // the file's order.
    void ReadCounts(auto&... counts) { ((counts = m_file.ReadCount()), ...); }

    PartFile& m_file;
    Contents& m_contents;
};

Contents EmptyContents(std::string version)
{
    Contents contents;
    contents.version = std::move(version);
    // A new record, so that holders of an earlier header don't see theirs change.
    contents.header = boost::make_shared<GridInfo>();
    return contents;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether a file that begins with `text`, whose second byte is a point, holds together as version 1.0.
bool IsConsistentWithoutVersion(PartFile& file, const std::string& text)
{
    try {
        Contents trial = EmptyContents("1.0");
        ContentsReader(file, trial).Read();
    } catch (const EndOfFile&) {
        return false;
    }
    // A large file of a later version, such as "1.3", would pass as millions of nodes, no parts, and a tail to ignore.
    const bool spellsVersion = text.size() >= 3 && IsDigit(text[0]) && IsDigit(text[2]);
    return !spellsVersion || file.Remaining() == 0;
}

/// Version 1.0 has no version field, and its number of nodes may have a point as its second byte.
std::string ReadVersion(PartFile& file)
{
    // The extra zero byte ends the text even when all eight bytes of the field are in use.
    std::array<char, versionWidth + 1> field{};
    file.BeginSection("the header");
    file.Seek(0);
    file.Read(std::as_writable_bytes(std::span(field).first<versionWidth>()));

    const std::string text = field.data();
    if (text == "1.1" || text == "1.2")
        return text;
    // In little-endian order, for example, 11776 nodes are stored as the bytes 0, 46, 0 and 0, and
    // 46 is a point.
    if (field[1] == '.' && !IsConsistentWithoutVersion(file, text))
        MARDEK_PRECONDITION(0, "Unknown or unsupported version found");
    return "1.0";
}

} // namespace

void ReadHeader(PartFile& file, Contents& contents)
{
    contents = EmptyContents("");
    contents.version = ReadVersion(file);
    // The reader seeks for itself, so it doesn't matter where a trial left the file.
    ContentsReader(file, contents).Read();
}

} // namespace tarvo::skiret
