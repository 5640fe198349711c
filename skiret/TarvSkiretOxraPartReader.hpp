#pragma once

#include "core/grid_part/GridPart.hpp"
#include "skiret/Blocks.hpp"
#include "skiret/Contents.hpp"

namespace tarvo::skiret {

/// Reads a part file, whose format docs/part-files.md describes: its header and tables when it is opened, and the cells
/// of a part whenever that part is asked for.
///
/// With no file open every getter throws `std::runtime_error`; an index beyond a table throws `std::out_of_range`.
class TarvSkiretOxraPartReader {
public:
    template <int D>
    using PartPointer = boost::shared_ptr<core::UnstructuredGridPart<D>>;

    virtual ~TarvSkiretOxraPartReader() = default;

    /// A file that is refused for what it holds, being truncated or of an unknown version, stays open until `Close`.
    void Open(const std::string& path);
    void Close();

    /// Throws `std::runtime_error` when no file is open.
    void CheckOpened() const;

    /// "1.0", "1.1" or "1.2".
    std::string GetVersion() const { return OpenContents().version; }

    unsigned GetNumberOfVolumes() const { return OpenContents().volumes.size(); }
    unsigned GetNumberOfSurfaces() const { return OpenContents().surfaces.size(); }
    unsigned GetNumberOfLines() const { return OpenContents().lines.size(); }
    unsigned GetNumberOfPointGroups() const { return OpenContents().pointGroups.size(); }

    /// The reader's own records, not copies: a part is built from the counts that they hold at the time.
    boost::shared_ptr<GridInfo> GetGridInfo() const { return OpenContents().header; }
    boost::shared_ptr<VolumeInfo> GetVolumeInfo(unsigned index) const;
    boost::shared_ptr<SurfaceInfo> GetSurfaceInfo(unsigned index) const;
    boost::shared_ptr<LineInfo> GetLineInfo(unsigned index) const;
    boost::shared_ptr<PointGroupInfo> GetPointGroupInfo(unsigned index) const;

    /// The indices of the volumes whose list of attachments holds `id`, ascending.
    std::vector<unsigned> GetVolumesAttachedToSurface(unsigned id) const;
    std::vector<unsigned> GetVolumesAttachedToLine(unsigned id) const;
    std::vector<unsigned> GetVolumesAttachedToPointGroup(unsigned id) const;

    /// A new grid part. All parts of one file share one array of all its nodes. Throws `std::runtime_error` when a cell
    /// names a node that does not exist, or a block holds less than its record says.
    PartPointer<3> GetVolume(unsigned index);
    PartPointer<2> GetSurface(unsigned index);
    PartPointer<1> GetLine(unsigned index);
    PartPointer<0> GetPointGroup(unsigned index);

    /// Calls the progress callback, if there is one. It may use the reader freely, but if it closes the file, the part
    /// that was being read fails with `std::runtime_error`.
    virtual void NotifyProgress(double percentage, const std::string& message);

protected:
    ProgressCallback m_progressCallback;

private:
    const Contents& OpenContents() const;
    std::vector<unsigned> VolumesAttached(std::vector<std::uint32_t> VolumeInfo::*list, unsigned id) const;

    template <int D, class Info>
    PartPointer<D> BuildPart(const Table<Info>& table, unsigned index, const char* message);

    /// Reads the nodes unless that is done, and returns the percentage of the work that it stands for.
    double LoadNodes();

    /// Notifies, then throws unless the same file is still open.
    void ReportProgress(double percentage, const std::string& message);

    PartFile m_file;
    std::uint64_t m_timesClosed = 0;
    Contents m_contents;
    NodeArray m_nodes;
};

} // namespace tarvo::skiret
