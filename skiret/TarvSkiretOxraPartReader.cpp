/*
 * Opens a part file by reading its header and tables at once, and leaves nodes and cells until a
 * part is asked for. Getters reach the tables through `OpenContents`, which throws when no file is
 * open. The four part getters meet in `BuildPart`, which loads the nodes if needed, reads the
 * record's cells and puts a geometry on the shared node storage. Progress goes through
 * `ReportProgress`, so a callback that closes the file ends the work.
 */
#include "skiret/TarvSkiretOxraPartReader.hpp"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace tarvo::skiret {

void TarvSkiretOxraPartReader::Open(const std::string& path)
{
    // Checked before anything changes, so a refused call leaves the open file and its tables
    // usable.
    if (m_file.IsOpen())
        throw std::runtime_error("A file is already opened. Close it first.");
    m_file.Open(path);
    // `LoadNodes` takes a non-empty array as proof that the nodes are read, so those of an earlier
    // file must go, or new parts would be built on them.
    m_nodes = NodeArray();
    ReadHeader(m_file, m_contents);
}

void TarvSkiretOxraPartReader::Close()
{
    if (m_file.IsOpen()) {
        m_file.Close();
        ++m_timesClosed;
    }
}

void TarvSkiretOxraPartReader::CheckOpened() const
{
    if (!m_file.IsOpen())
        throw std::runtime_error("There is no opened file.");
}

const Contents& TarvSkiretOxraPartReader::OpenContents() const
{
    // `Close` leaves `m_contents` filled, so without this check the getters would answer from the
    // tables of a closed file.
    CheckOpened();
    return m_contents;
}

boost::shared_ptr<VolumeInfo> TarvSkiretOxraPartReader::GetVolumeInfo(unsigned index) const
{
    return EntryAt(OpenContents().volumes, index).info;
}

boost::shared_ptr<SurfaceInfo> TarvSkiretOxraPartReader::GetSurfaceInfo(unsigned index) const
{
    return EntryAt(OpenContents().surfaces, index).info;
}

boost::shared_ptr<LineInfo> TarvSkiretOxraPartReader::GetLineInfo(unsigned index) const
{
    return EntryAt(OpenContents().lines, index).info;
}

boost::shared_ptr<PointGroupInfo> TarvSkiretOxraPartReader::GetPointGroupInfo(unsigned index) const
{
    return EntryAt(OpenContents().pointGroups, index).info;
}

std::vector<unsigned> TarvSkiretOxraPartReader::GetVolumesAttachedToSurface(unsigned id) const
{
    return VolumesAttached(&VolumeInfo::attached_surfaces, id);
}

std::vector<unsigned> TarvSkiretOxraPartReader::GetVolumesAttachedToLine(unsigned id) const
{
    return VolumesAttached(&VolumeInfo::attached_lines, id);
}

std::vector<unsigned> TarvSkiretOxraPartReader::GetVolumesAttachedToPointGroup(unsigned id) const
{
    return VolumesAttached(&VolumeInfo::attached_point_groups, id);
}

std::vector<unsigned> TarvSkiretOxraPartReader::VolumesAttached(std::vector<std::uint32_t> VolumeInfo::*list,
                                                                unsigned id) const
{
    const Table<VolumeInfo>& volumes = OpenContents().volumes;
    std::vector<unsigned> attached;
    // An id that one volume lists twice still gives that index once: the lists {5, 7}, {7, 7} and
    // {} give 0 and 1 for id 7. An id in no list gives an empty result, not an error.
    for (unsigned index = 0; index < volumes.size(); ++index)
        if (std::ranges::count(*volumes[index].info.*list, id) != 0)
            attached.push_back(index);
    return attached;
}

auto TarvSkiretOxraPartReader::GetVolume(unsigned index) -> PartPointer<3>
{
    return BuildPart<3>(OpenContents().volumes, index, "Reading volume cells ...");
}

auto TarvSkiretOxraPartReader::GetSurface(unsigned index) -> PartPointer<2>
{
    return BuildPart<2>(OpenContents().surfaces, index, "Reading surface cells ...");
}

auto TarvSkiretOxraPartReader::GetLine(unsigned index) -> PartPointer<1>
{
    return BuildPart<1>(OpenContents().lines, index, "Reading line cells ...");
}

auto TarvSkiretOxraPartReader::GetPointGroup(unsigned index) -> PartPointer<0>
{
    return BuildPart<0>(OpenContents().pointGroups, index, "Reading point group cells ...");
}

template <int D, class Info>
auto TarvSkiretOxraPartReader::BuildPart(const Table<Info>& table, unsigned index, const char* message)
    -> PartPointer<D>
{
    // The index is looked up after this, so one beyond the table throws only once the nodes are
    // loaded. The result, 20 or 0, is where the progress of the cells starts.
    const double percentage = LoadNodes();
    ReportProgress(percentage, message);

    // The counts are copied, because later reports may change the record.
    const TableEntry<Info>& entry = EntryAt(table, index);
    const auto runs = CellRuns(*entry.info);
    CellProgress progress(CellTotals(runs).cells, percentage,
                          std::bind_front(&TarvSkiretOxraPartReader::ReportProgress, this));

    const auto part = boost::make_shared<core::UnstructuredGridPart<D>>();
    part->set_topology(ReadCells<D>(m_file, entry.cells, runs, m_nodes.size(), progress));
    part->set_geometry(boost::make_shared<core::UnstructuredGeometry<D>>(part->topology()));
    // Binds the storage instead of copying it, so a change to the points of one part shows in the
    // others.
    part->geometry()->points().set_implementation(m_nodes.implementation());
    return part;
}

double TarvSkiretOxraPartReader::LoadNodes()
{
    constexpr double percentageForNodes = 20;
    if (m_nodes.size() != 0)
        return 0;

    ReportProgress(0, "Reading nodes coordinates ...");
    // The callback may have asked for a part, whose nodes this one must share.
    if (m_nodes.size() == 0)
        m_nodes = ReadNodeCoordinates(m_file, m_contents.nodes, *m_contents.header);
    return percentageForNodes;
}

void TarvSkiretOxraPartReader::ReportProgress(double percentage, const std::string& message)
{
    // The count is compared, not `IsOpen`, because a callback may close the file and open another:
    // the count then goes from 2 to 3, although a file is open again.
    const std::uint64_t timesClosed = m_timesClosed;
    NotifyProgress(percentage, message);
    if (m_timesClosed != timesClosed)
        throw std::runtime_error("The file was closed while a part was being read.");
}

void TarvSkiretOxraPartReader::NotifyProgress(double percentage, const std::string& message)
{
    // A copy is called, because the callback may replace itself.
    if (const ProgressCallback callback = m_progressCallback)
        callback(percentage, message);
}

} // namespace tarvo::skiret
