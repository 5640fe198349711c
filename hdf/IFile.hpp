#pragma once

#include "hdf/IGroup.hpp"

namespace tarvo::hdf {

/// An open HDF5 file. Closing or destroying it closes every group, array and table in it, whoever still holds them.
class IFile {
public:
    /// `mode` is "r" to read, "w" to create or empty the file, or "r+" to update it, creating it if it is missing.
    /// `compression` is the deflate level, 0 to 9, of the root group. Switches off HDF5's own error printing.
    static boost::shared_ptr<IFile> Open(const std::string& fileName, const std::string& mode, int compression = 0);

    static bool IsHDF5File(const std::string& path);

    IFile(const IFile&) = delete;
    IFile& operator=(const IFile&) = delete;

    /// Empty once the file is closed.
    boost::shared_ptr<IGroup> GetRoot() { return m_root; }

    /// The file keeps ownership. The number stays the same after `Close`.
    hid_t FileID() const { return m_fileID; }

    std::string GetFileName();

    /// Does nothing when the file is closed. Unlike the destructor it throws when the file cannot be written to its
    /// end; the file then stays open, to be closed once there is room.
    void Close();

private:
    IFile(const std::string& fileName, const std::string& mode, int compression);

    Identifier m_file;
    hid_t m_fileID;
    boost::shared_ptr<IGroup> m_root;
};

} // namespace tarvo::hdf
