/*
 * Opens compound datasets of rank one and reads them a column at a time. Opening takes down the
 * row count and, for each member, its name, type code and stored datatype. Both readers look a
 * column up there, have `ReadType` build a record with that single member, and leave it to HDF5 to
 * match the member by name in the stored rows.
 */
#include "hdf/ITable.hpp"

#include "hdf/Check.hpp"
#include "hdf/Dataspace.hpp"
#include "hdf/IArray.hpp"
#include "hdf/TextBuffer.hpp"

#include <memory>
#include <utility>

namespace tarvo::hdf {

namespace {

std::string MemberName(hid_t recordType, unsigned int member)
{
    // HDF5 allocates the name, so its own function has to free it, even if copying it into the
    // result throws.
    const std::unique_ptr<char, decltype(&H5free_memory)> name(H5Tget_member_name(recordType, member), H5free_memory);
    Require(name != nullptr, "could not get column name");
    return name.get();
}

} // namespace

boost::shared_ptr<ITable> ITable::Open(hid_t location, const std::string& name)
{
    const std::string failure = "could not open Table '" + name + "'";
    const Identifier dataset(Check(H5Dopen2(location, name.c_str(), H5P_DEFAULT), failure));
    const Identifier recordType(H5Dget_type(dataset));
    const Extents extents = GetExtents(dataset);
    Require(H5Tget_class(recordType) == H5T_COMPOUND && extents.size() == 1, failure);
    return boost::shared_ptr<ITable>(new ITable(dataset, name, extents[0], recordType));
}

bool ITable::CheckValid(hid_t location, const std::string& name)
{
    try {
        // The table is dropped at once, which gives up its dataset again.
        Open(location, name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

ITable::ITable(const Identifier& dataset, const std::string& name, std::uint64_t rows, hid_t recordType)
    : INode(dataset, name), m_rows(rows)
{
    for (int member = 0; member < H5Tget_nmembers(recordType); ++member) {
        const Identifier datatype(H5Tget_member_type(recordType, member));
        // A member whose type has no code throws here, so a single nested record keeps the whole
        // table from opening.
        m_columns.push_back({MemberName(recordType, member), HDFTypeToDataType(datatype), datatype});
    }
}

unsigned int ITable::GetNumberOfRows() const
{
    Require(std::in_range<unsigned int>(m_rows), "table has too many rows");
    return static_cast<unsigned int>(m_rows);
}

boost::shared_ptr<core::IArray> ITable::GetNumericArray(int column) const
{
    const Column& numbers = GetColumn(column);
    const Identifier readType = numbers.ReadType(DataTypeToHDFType(numbers.type));
    const auto array = IArray::CreateTarvArray(numbers.type, m_rows);
    Check(H5Dread(m_id, readType, H5S_ALL, H5S_ALL, H5P_DEFAULT, array->data()), "Error reading data set array");
    return array;
}

void ITable::FeedStringVector(std::vector<std::string>& strings, int column) const
{
    const Column& texts = GetColumn(column);
    // Sequences of characters have the code `dtVarString` and are refused; strings of variable
    // size pass.
    Require(texts.type == TDataType::dtString, "not a string array");
    ReadStringBuffer(strings, m_id, texts.ReadType(texts.datatype), texts.datatype);
}

const ITable::Column& ITable::GetColumn(int column) const
{
    Require(column >= 0 && column < std::ssize(m_columns), "invalid column index: " + std::to_string(column));
    return m_columns[column];
}

Identifier ITable::Column::ReadType(hid_t memoryType) const
{
    // The record is just as large as its one member, so the values land back to back: a 4-byte
    // column takes 4 bytes a row, however long the stored records are.
    const Identifier record(H5Tcreate(H5T_COMPOUND, H5Tget_size(datatype)));
    Check(H5Tinsert(record, name.c_str(), 0, memoryType), "Error creating compound data type");
    return record;
}

} // namespace tarvo::hdf
