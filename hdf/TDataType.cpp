// How element-type codes map to HDF5 datatypes, and back.

#include "hdf/Check.hpp"
#include "hdf/INode.hpp"

#include <map>

namespace tarvo::hdf {

using namespace TDataType;

namespace {

/// The identifiers are HDF5's predefined ones, which nobody closes.
const std::map<TDataType::TDataType, hid_t>& TypeTable()
{
    // The map iterates by ascending code, on which the search in `HDFTypeToDataType` relies.
    // `dtVarString` has no entry, so it cannot be turned into an HDF5 datatype.
    static const std::map<TDataType::TDataType, hid_t> table{
        {dtSChar, H5T_NATIVE_SCHAR},   {dtUChar, H5T_NATIVE_UCHAR},    {dtShort, H5T_NATIVE_SHORT},
        {dtUShort, H5T_NATIVE_USHORT}, {dtInt, H5T_NATIVE_INT},        {dtUInt, H5T_NATIVE_UINT},
        {dtInt64LE, H5T_STD_I64LE},    {dtUInt64LE, H5T_STD_U64LE},    {dtLong, H5T_NATIVE_LONG},
        {dtULong, H5T_NATIVE_ULONG},   {dtLongLong, H5T_NATIVE_LLONG}, {dtULongLong, H5T_NATIVE_ULLONG},
        {dtFloat, H5T_NATIVE_FLOAT},   {dtDouble, H5T_NATIVE_DOUBLE},  {dtFloat32LE, H5T_IEEE_F32LE},
        {dtFloat64LE, H5T_IEEE_F64LE}, {dtString, H5T_C_S1},
    };
    return table;
}

} // namespace

hid_t INode::DataTypeToHDFType(TDataType::TDataType type)
{
    Require(TypeTable().contains(type), "invalid TDataType");
    return TypeTable().at(type);
}

TDataType::TDataType INode::HDFTypeToDataType(hid_t datatype)
{
    // The first match wins: where `long` is a little-endian 64-bit integer, a stored one equals
    // the types of codes 7, 9 and 11 and comes back as 7, `dtInt64LE`.
    for (const auto& [type, predefined] : TypeTable())
        if (H5Tequal(predefined, datatype) > 0)
            return type;

    const H5T_class_t typeClass = H5Tget_class(datatype);
    if (typeClass == H5T_STRING)
        return dtString;
    // Only sequences whose items are strings are accepted; a variable-length sequence of numbers
    // is refused.
    Require(typeClass == H5T_VLEN && H5Tget_class(Identifier(H5Tget_super(datatype))) == H5T_STRING,
            "invalid HDF type");
    return dtVarString;
}

std::uint64_t INode::GetDataTypeSize(TDataType::TDataType type)
{
    // The numeric codes run without a gap from 1 to 16, just below `dtString`. The range also
    // shuts out `ownType`, which is 0.
    Require(type >= dtSChar && type < dtString, "unknown datatype!");
    return H5Tget_size(DataTypeToHDFType(type));
}

} // namespace tarvo::hdf
