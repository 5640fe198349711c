/*
 * Opens or creates an HDF5 file and holds it together with its root group, from which the contents
 * are reached. The access settings make HDF5 close all objects in the file along with it. Closing
 * writes the data out first, and gives up the root group and the file only if that worked.
 */
#include "hdf/IFile.hpp"

#include "hdf/Check.hpp"

#include <filesystem>

namespace tarvo::hdf {

namespace {

constexpr int maxCompression = 9;

bool IsMissing(const std::string& fileName)
{
    std::error_code error;
    // Only a definite "not found" counts. Another error, such as denied access, gives false, so
    // OpenFile tries to open the file and does not create it with truncation.
    return std::filesystem::status(fileName, error).type() == std::filesystem::file_type::not_found;
}

/// Not open when HDF5 could not open or create the file.
Identifier OpenFile(const std::string& fileName, const std::string& mode)
{
    const Identifier access(Check(H5Pcreate(H5P_FILE_ACCESS), "could not create property list for file access"));
    Check(H5Pset_fclose_degree(access, H5F_CLOSE_STRONG), "could not set fclose degree");
    Require(mode == "r" || mode == "r+" || mode == "w", "invalid file mode: " + mode);

    // Groups and arrays are probed by opening them, so failing calls are part of normal work and
    // must not print.
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    if (mode == "w" || (mode == "r+" && IsMissing(fileName)))
        return Identifier(H5Fcreate(fileName.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, access));
    return Identifier(H5Fopen(fileName.c_str(), mode == "r" ? H5F_ACC_RDONLY : H5F_ACC_RDWR, access));
}

} // namespace

boost::shared_ptr<IFile> IFile::Open(const std::string& fileName, const std::string& mode, int compression)
{
    // Checked before the file is touched, because mode "w" empties an existing file.
    Require(compression >= 0 && compression <= maxCompression, "invalid compression value; must be 0 to 9 (inclusive)");
    return boost::shared_ptr<IFile>(new IFile(fileName, mode, compression));
}

bool IFile::IsHDF5File(const std::string& path)
{
    return !IsMissing(path) && H5Fis_hdf5(path.c_str()) > 0;
}

IFile::IFile(const std::string& fileName, const std::string& mode, int compression)
    : m_file(OpenFile(fileName, mode)), m_fileID(m_file), m_root(IGroup::Open(m_file, "/", compression))
{}

std::string IFile::GetFileName()
{
    return QueryName([&](char* buffer, std::size_t size) { return H5Fget_name(m_file, buffer, size); },
                     "Couldn't retrieve file name");
}

void IFile::Close()
{
    // A file that HDF5 fails to close is beyond rescue, whereas a failed flush can be tried again.
    const std::string failure = "could not close file";
    if (m_file.IsOpen())
        Check(H5Fflush(m_file, H5F_SCOPE_LOCAL), failure);
    // Follows the flush, so that a failed flush leaves the root group usable.
    m_root.reset();
    Require(m_file.Close(), failure);
}

} // namespace tarvo::hdf
