#include "hdf/INode.hpp"

#include "hdf/Check.hpp"
#include "hdf/Dataspace.hpp"
#include "hdf/TextBuffer.hpp"

#include <algorithm>

namespace tarvo::hdf {

namespace {

constexpr const char* writeFailure = "could not write attribute";

bool IsWritable(hid_t object)
{
    unsigned int intent = 0;
    return H5Fget_intent(Identifier(H5Iget_file_id(object)), &intent) >= 0 && (intent & H5F_ACC_RDWR) != 0;
}

} // namespace

void INode::SetAttr(const std::string& name, const std::string& value)
{
    if (!HasAttr(name))
        CreateAttr(name, value);
    else if (!OverwriteAttr(name, value))
        ReplaceAttr(name, value);
}

std::string INode::GetAttr(const std::string& name) const
{
    const Identifier attribute = OpenAttr(name);
    const Identifier datatype(H5Aget_type(attribute));
    TextBuffer buffer(datatype, CountElements(Identifier(H5Aget_space(attribute))));
    Check(H5Aread(attribute, datatype, buffer.Data()), "could not read attribute: " + name);
    return buffer.Count() == 0 ? "" : buffer.Text(0);
}

void INode::DelAttr(const std::string& name)
{
    Check(H5Adelete(m_id, name.c_str()), "could not delete attribute " + name);
}

bool INode::HasAttr(const std::string& name) const
{
    return H5Aexists(m_id, name.c_str()) > 0;
}

int INode::GetNumberOfAttrs() const
{
    H5O_info_t info;
    Check(H5Oget_info2(m_id, &info, H5O_INFO_NUM_ATTRS), "could not get number of attributes");
    return static_cast<int>(info.num_attrs);
}

std::string INode::GetAttrName(int index) const
{
    const Identifier attribute(
        Check(H5Aopen_by_idx(m_id, ".", H5_INDEX_CRT_ORDER, H5_ITER_INC, index, H5P_DEFAULT, H5P_DEFAULT),
              "could not open attribute by index"));
    return QueryName([&](char* buffer, std::size_t size) { return H5Aget_name(attribute, size, buffer); },
                     "could not get attribute name");
}

std::vector<std::string> INode::ListAttrs() const
{
    std::vector<std::string> names;
    for (int index = 0, count = GetNumberOfAttrs(); index < count; ++index)
        names.push_back(GetAttrName(index));
    return names;
}

TDataType::TDataType INode::GetAttrType(const std::string& name) const
{
    return HDFTypeToDataType(Identifier(H5Aget_type(OpenAttr(name))));
}

Identifier INode::OpenAttr(const std::string& name) const
{
    return Identifier(Check(H5Aopen(m_id, name.c_str(), H5P_DEFAULT), "invalid attribute name: " + name));
}

void INode::CreateAttr(const std::string& name, const std::string& value)
{
    // HDF5 has no strings of size 0, so an empty value is stored as its terminator.
    const Identifier datatype(H5Tcopy(H5T_C_S1));
    H5Tset_size(datatype, std::max<std::size_t>(value.size(), 1));

    const Identifier attribute(
        Check(H5Acreate2(m_id, name.c_str(), datatype, CreateDataspace({1}), H5P_DEFAULT, H5P_DEFAULT),
              "could not create or open attribute"));
    Check(H5Awrite(attribute, datatype, value.c_str()), writeFailure);
}

/// Writes into the attribute as it is stored, if that is a single string with room for the value.
bool INode::OverwriteAttr(const std::string& name, const std::string& value)
{
    const Identifier attribute = OpenAttr(name);
    const Identifier datatype(H5Aget_type(attribute));
    Require(H5Tget_class(datatype) == H5T_STRING, writeFailure);

    // HDF5 would refuse too, but only after changing its cached copy of the value.
    Require(IsWritable(m_id), writeFailure);

    const std::size_t size = H5Tget_size(datatype);
    if (H5Tis_variable_str(datatype) > 0 || size < value.size() ||
        CountElements(Identifier(H5Aget_space(attribute))) != 1)
        return false;

    const std::string padded = value + std::string(size - value.size(), '\0');
    Check(H5Awrite(attribute, datatype, padded.data()), writeFailure);
    return true;
}

void INode::ReplaceAttr(const std::string& name, const std::string& value)
{
    // The old value goes only once a trial has shown that the new one can be stored. The trial is not simply renamed:
    // H5Arename fails on objects that index their attributes by creation order.
    std::string trial = name;
    while (HasAttr(trial))
        trial += '~';
    CreateAttr(trial, value);
    DelAttr(trial);

    DelAttr(name);
    CreateAttr(name, value);
}

} // namespace tarvo::hdf
