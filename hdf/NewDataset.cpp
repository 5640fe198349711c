#include "hdf/NewDataset.hpp"

#include "hdf/Check.hpp"

namespace tarvo::hdf {

namespace {

constexpr const char* creationFailure = "could not create dataset";

Identifier CreationProperties(const Extents& chunk, int compression)
{
    const Identifier properties(H5Pcreate(H5P_DATASET_CREATE));
    Check(H5Pset_chunk(properties, static_cast<int>(chunk.size()), chunk.data()), creationFailure);
    if (compression > 0)
        H5Pset_deflate(properties, compression); // A level that HDF5 refuses means no compression.

    // Every value is written at once. If it may have to fill, HDF5 first copies the chunk into a buffer of its own.
    H5Pset_fill_time(properties, H5D_FILL_TIME_NEVER);
    return properties;
}

/// Chunks that are only ever written and read whole gain nothing from being cached.
Identifier UncachedAccess()
{
    const Identifier properties(H5Pcreate(H5P_DATASET_ACCESS));
    H5Pset_chunk_cache(properties, 0, 0, H5D_CHUNK_CACHE_W0_DEFAULT);
    return properties;
}

/// The group that holds the last component of `path`. A link on the way may lead into another file.
Identifier OpenHolder(hid_t location, const std::string& path)
{
    const std::string groups = path.substr(0, path.rfind('/', path.find_last_not_of('/')) + 1);
    return Identifier(H5Gopen2(location, (groups + '.').c_str(), H5P_DEFAULT));
}

} // namespace

void WriteDataset(hid_t dataset, hid_t datatype, const void* data)
{
    Require(H5Dwrite(dataset, datatype, H5S_ALL, H5S_ALL, H5P_DEFAULT, data) >= 0 && H5Dflush(dataset) >= 0,
            "error writing to dataset");
}

NewDataset NewDataset::OfValues(hid_t location, const std::string& name, hid_t datatype, const void* data,
                                hsize_t length, hsize_t components, int compression)
{
    const Extents extents = components == 1 ? Extents{length} : Extents{length, components};
    return {location, name, datatype, data, extents, compression};
}

NewDataset NewDataset::OfStrings(hid_t location, const std::string& name, const char* buffer, hsize_t count,
                                 unsigned int size, int compression)
{
    if (size == 0)
        return OfStrings(location, name, std::string(count, '\0').data(), count, 1, compression);

    const Identifier datatype(H5Tcopy(H5T_C_S1));
    Check(H5Tset_size(datatype, size), creationFailure);
    Check(H5Tset_strpad(datatype, H5T_STR_NULLPAD), creationFailure);
    return {location, name, datatype, buffer, {count}, compression};
}

NewDataset::NewDataset(hid_t location, const std::string& name, hid_t datatype, const void* data,
                       const Extents& extents, int compression)
    : m_location(location), m_name(name)
{
    const Identifier properties = CreationProperties(ChunkExtents(extents, H5Tget_size(datatype)), compression);
    m_dataset = Identifier(Check(
        H5Dcreate_anon(OpenHolder(location, name), datatype, CreateDataspace(extents), properties, UncachedAccess()),
        creationFailure));
    WriteDataset(m_dataset, datatype, data);
}

Identifier NewDataset::Link() const
{
    Check(GiveNameTo(m_dataset), creationFailure);
    return m_dataset;
}

void NewDataset::Replace() const
{
    // An object outlives its name for as long as it is open.
    const Identifier previous(H5Oopen(m_location, m_name.c_str(), H5P_DEFAULT));
    Require(H5Iget_type(previous) != H5I_GROUP, creationFailure);
    H5Ldelete(m_location, m_name.c_str(), H5P_DEFAULT);
    if (GiveNameTo(m_dataset) < 0) {
        GiveNameTo(previous);
        throw std::runtime_error(creationFailure);
    }
}

herr_t NewDataset::GiveNameTo(hid_t object) const
{
    return H5Olink(object, m_location, m_name.c_str(), H5P_DEFAULT, H5P_DEFAULT);
}

} // namespace tarvo::hdf
