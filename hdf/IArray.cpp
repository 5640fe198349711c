/*
 * Creates, opens, reads and writes a dataset through one handle that caches its type, length and
 * component count. QueryInfo fills that cache from the file whenever a dataset is opened. A write
 * goes into the existing dataset if CanOverwrite agrees; otherwise a new dataset takes over the
 * name below m_parent and ReOpen points the handle at it. Reads choose the layout of the caller's
 * buffer through MemoryType and leave the conversion of numbers to HDF5.
 */
#include "hdf/IArray.hpp"

#include "hdf/Check.hpp"
#include "hdf/NewDataset.hpp"
#include "hdf/TextBuffer.hpp"

#include <algorithm>

namespace tarvo::hdf {

using namespace TDataType;

namespace {

constexpr const char* readFailure = "error reading from dataset";

/// An identifier of its own for a location. Sharing the identifier of a file would keep that file from closing.
Identifier OpenAgain(hid_t location)
{
    // The path "." stands for the location itself, which for a file identifier is its root group,
    // so the result is a group and not another file identifier.
    return Identifier(H5Oopen(location, ".", H5P_DEFAULT));
}

} // namespace

IArray::IArray(hid_t parent, const Identifier& dataset, const std::string& name, int compression)
    : INode(dataset, name), m_compression(compression), m_parent(OpenAgain(parent))
{
    // Throws for a shape or type that is not supported, so no handle comes into being for such a
    // dataset.
    QueryInfo(m_id, m_type, m_datatype, m_length, m_components);
}

boost::shared_ptr<IArray> IArray::Create(hid_t location, const std::string& name, TDataType::TDataType type,
                                         const void* data, std::uint64_t length, std::uint64_t components,
                                         int compression)
{
    const Identifier dataset =
        NewDataset::OfValues(location, name, DataTypeToHDFType(type), data, length, components, compression).Link();
    boost::shared_ptr<IArray> array(new IArray(location, dataset, name, compression));
    // QueryInfo has just set the code recognised in the file. The caller's own code goes back in
    // because CanOverwrite compares codes: a later Set with the same arguments then matches.
    array->m_type = type;
    array->m_components = components;
    return array;
}

boost::shared_ptr<IArray> IArray::CreateString(hid_t location, const std::string& name, const char* buffer,
                                               std::uint64_t count, unsigned int size, int compression)
{
    const Identifier dataset = NewDataset::OfStrings(location, name, buffer, count, size, compression).Link();
    return boost::shared_ptr<IArray>(new IArray(location, dataset, name, compression));
}

boost::shared_ptr<IArray> IArray::Create(hid_t location, const std::string& name,
                                         const std::vector<std::string>& strings, unsigned int size, int compression)
{
    // CreateBuffer takes the size by reference, so a size of 0 has become the real one by the time
    // it is passed on.
    const boost::shared_array<char> buffer = CreateBuffer(strings, size);
    return CreateString(location, name, buffer.get(), strings.size(), size, compression);
}

boost::shared_array<char> IArray::CreateBuffer(const std::vector<std::string>& strings, unsigned int& size)
{
    if (size == 0)
        for (const std::string& text : strings)
            size = std::max(size, static_cast<unsigned int>(text.size()));

    // The parentheses zero the buffer, and those zeros are the padding, since copy adds no
    // terminator. With size 0, "ab" and "abcd" give size 4 and the 8 characters "ab", two NULs,
    // "abcd".
    boost::shared_array<char> buffer(new char[strings.size() * size]());
    for (std::size_t i = 0; i < strings.size(); ++i)
        strings[i].copy(buffer.get() + i * size, size);
    return buffer;
}

boost::shared_ptr<IArray> IArray::Open(hid_t location, const std::string& name)
{
    const Identifier dataset(
        Check(H5Dopen2(location, name.c_str(), H5P_DEFAULT), "could not open array '" + name + "'"));
    // The compression level is kept as 0, and Set passes that on if it has to replace the dataset.
    return boost::shared_ptr<IArray>(new IArray(location, dataset, name, 0));
}

// The results are assigned one by one, so after an exception some of them may already describe the
// new dataset.
void IArray::QueryInfo(hid_t dataset, TDataType::TDataType& type, Identifier& datatype, std::uint64_t& length,
                       std::uint64_t& components)
{
    datatype = Identifier(Check(H5Dget_type(dataset), "could not get dataset's type"));
    type = HDFTypeToDataType(datatype);

    const Extents extents = GetExtents(dataset);
    Require(extents.size() <= 2, "there's no support for arrays with more than 2 dimensions");
    Require(type != dtVarString || extents.size() <= 1,
            "there's no support for variable length strings with more than 1 dimension");

    // A scalar dataset has no extents and counts as length 1. Extents of 100 × 3 give length 100
    // and 3 components.
    length = extents.empty() ? CountElements(Identifier(H5Dget_space(dataset))) : extents[0];
    // For strings the components are the characters of one string, and a second dimension is not
    // reflected: 4 × 5 strings of size 8 give length 4 and 8 components. HoldsPackedStrings
    // detects that case.
    if (type == dtString)
        components = H5Tget_size(datatype);
    else
        components = extents.size() == 2 ? extents[1] : 1;
}

// Leaves m_parent open, which ReOpen relies on, and keeps the cached type and length. A cached
// type therefore does not prove that the dataset is still open.
void IArray::Close()
{
    m_id.Close();
    m_datatype.Close();
}

void IArray::ReOpen(hid_t location, const std::string& name)
{
    Close();
    m_id = Identifier(Check(H5Dopen2(location, name.c_str(), H5P_DEFAULT), "could not reopen array '" + name + "'"));
    QueryInfo(m_id, m_type, m_datatype, m_length, m_components);
    // The location may be m_parent itself, as it is when Set calls this, so m_parent is replaced
    // only after its last use.
    m_parent = OpenAgain(location);
}

unsigned int IArray::GetStringSize() const
{
    Require(m_id.IsOpen() && m_type == dtString, "not a string array");
    return static_cast<unsigned int>(H5Tget_size(m_datatype));
}

void IArray::Set(const void* data, std::uint64_t length, std::uint64_t components, TDataType::TDataType type)
{
    // The placeholder is resolved first because CanOverwrite compares the code with m_type and the
    // new dataset needs a real one.
    if (type == ownType)
        type = m_type;
    if (CanOverwrite(length, components, type))
        return WriteDataset(m_id, MemoryType(type), data);

    NewDataset::OfValues(m_parent, GetName(), DataTypeToHDFType(type), data, length, components, m_compression)
        .Replace();
    // Until this call m_id still refers to the dataset that was replaced.
    ReOpen(m_parent, GetName());
}

void IArray::Set(const std::vector<std::string>& strings, unsigned int size)
{
    const boost::shared_array<char> buffer = CreateBuffer(strings, size);
    SetString(buffer.get(), strings.size(), size);
}

void IArray::SetString(const char* buffer, std::uint64_t count, unsigned int size)
{
    NewDataset::OfStrings(m_parent, GetName(), buffer, count, size, m_compression).Replace();
    ReOpen(m_parent, GetName());
}

void IArray::Get(void* buffer, TDataType::TDataType type) const
{
    // The buffer must hold length × components values of the requested type, as nothing here can
    // check its size.
    Check(H5Dread(m_id, MemoryType(type), H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer), readFailure);
}

void IArray::Get(std::vector<std::string>& strings) const
{
    if (m_type == dtVarString)
        return AppendRecords(strings);
    Require(m_id.IsOpen() && m_type == dtString, "not a string array");
    ReadStringBuffer(strings, m_id, m_datatype, m_datatype);
}

void IArray::GetString(char* buffer) const
{
    Require((m_type != dtString || HoldsPackedStrings()) &&
                H5Dread(m_id, m_datatype, H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer) >= 0,
            "error reading from dataset as string");
}

void IArray::GetToMemoryHyperslab(void* buffer, int start, int stride, int count, TDataType::TDataType type) const
{
    const hid_t memoryType = MemoryType(type);
    const Identifier memorySpace = CreateDataspace({m_length});

    // Widened, a negative stride would wrap around and pass HDF5's bounds check.
    Require(start >= 0 && stride >= 0 && count >= 0, readFailure);
    const hsize_t first = start, step = stride, places = count;
    Check(H5Sselect_hyperslab(memorySpace, H5S_SELECT_SET, &first, &step, &places, nullptr), readFailure);
    Check(H5Dread(m_id, memoryType, memorySpace, H5S_ALL, H5P_DEFAULT, buffer), readFailure);
}

void IArray::RequireOneComponent(const std::string& target) const
{
    // Callers size their target by m_length alone. A dataset of length 100 with 3 components would
    // write 300 values into room for 100.
    Require(m_components <= 1, "can't read a multidimensional array into " + target);
}

/// Whether the dataset consists of exactly length × components characters.
bool IArray::HoldsPackedStrings() const
{
    // The 4 × 5 strings of size 8 hold 160 characters, but length × components is 32, so a buffer
    // of that size would overflow. On a closed datatype H5Tis_variable_str is negative, which also
    // gives false.
    return m_type == dtString && H5Tis_variable_str(m_datatype) == 0 &&
           CountElements(Identifier(H5Dget_space(m_id))) * H5Tget_size(m_datatype) == m_length * m_components;
}

bool IArray::CanOverwrite(std::uint64_t length, std::uint64_t components, TDataType::TDataType type) const
{
    // What is written into a dataset that another handle has replaced or deleted would never be seen again.
    H5O_info_t info;
    // The field rc counts the hard links to the dataset; it drops to 0 when the last name is gone
    // while a handle keeps the dataset alive. If the query fails, the dataset is not taken for
    // nameless.
    const bool isNameless = H5Oget_info2(m_id, &info, H5O_INFO_BASIC) >= 0 && info.rc == 0;

    return length == m_length && components == m_components && type == m_type && !isNameless &&
           (type != dtString || HoldsPackedStrings());
}

/// The datatype of a caller's buffer of length × components values of `type`.
hid_t IArray::MemoryType(TDataType::TDataType type) const
{
    if (type == ownType)
        type = m_type;
    if (type != dtString)
        return DataTypeToHDFType(type);
    // Strings are transferred in the file's own datatype, without conversion. The identifier
    // returned below stays the property of this array.
    Require(HoldsPackedStrings(), readFailure);
    return m_datatype;
}

void IArray::AppendRecords(std::vector<std::string>& strings) const
{
    TextBuffer records(m_datatype, m_length);
    // The memory space has one dimension even for a scalar dataset, whose single record matches a
    // length of 1. The temporary dataspace lives until the read has returned.
    Check(H5Dread(m_id, m_datatype, CreateDataspace({m_length}), H5S_ALL, H5P_DEFAULT, records.Data()), readFailure);
    for (std::size_t i = 0; i < records.Count(); ++i)
        if (!records.IsEmptySequence(i))
            strings.push_back(records.Text(i));
    // Comes after the loop because the texts are taken from the records. If it throws, the strings
    // have already been appended.
    Require(records.Reclaim(), "VLArray._readArray: error freeing the data buffer.");
}

} // namespace tarvo::hdf
