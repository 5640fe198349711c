/*
 * Navigates and edits the contents of an HDF5 group by name. Each subgroup handle is opened or
 * created from this group's identifier and inherits its compression level. Listings first collect
 * the names of one kind of child and then open them. The CreateArray methods write into an array
 * that can already be opened under the name, and create one otherwise.
 */
#include "hdf/IGroup.hpp"

#include "hdf/Check.hpp"
#include "mardek/StringUtilities.hpp"

namespace tarvo::hdf {

namespace {

// GetChildType returns these values as plain integers, from -1 for unknown to 3 for a datatype, so
// their order is part of the interface.
enum ChildType { ctUnknown = -1, ctLink, ctGroup, ctDataset, ctDatatype };

ChildType TypeOfChild(hid_t group, const H5L_info_t& link)
{
    // Soft and external links have no address to open. They are reported as links whatever they
    // point to, so ListGroups and ListArrays pass over them, although HasGroup and HasArray follow
    // them.
    if (link.type != H5L_TYPE_HARD)
        return ctLink;

    // If the object cannot be opened, H5Iget_type reports a bad identifier and the default case
    // applies.
    switch (H5Iget_type(Identifier(H5Oopen_by_addr(group, link.u.address)))) {
    case H5I_GROUP: return ctGroup;
    case H5I_DATASET: return ctDataset;
    case H5I_DATATYPE: return ctDatatype;
    default: return ctUnknown;
    }
}

using Children = std::vector<std::pair<std::string, ChildType>>;

/// One pass in the order of the names; asking by index would search the group anew for each child.
Children ListChildren(hid_t group)
{
    // HDF5 takes a plain function pointer, so the lambda may capture nothing and receives the list
    // through the untyped last argument.
    const auto append = [](hid_t parent, const char* name, const H5L_info_t* link, void* children) -> herr_t {
        try {
            static_cast<Children*>(children)->emplace_back(name, TypeOfChild(parent, *link));
            return 0;
        } catch (const std::bad_alloc&) {
            // A negative result ends the iteration and makes H5Literate fail, so the caller gets
            // an exception after all.
            return -1; // No exception may pass through HDF5.
        }
    };
    Children children;
    Check(H5Literate(group, H5_INDEX_NAME, H5_ITER_INC, nullptr, append, &children), "error getting object name");
    return children;
}

// The path is taken by value because the loop consumes it. Empty components are dropped, so
// leading, trailing and doubled slashes have no effect.
std::vector<std::string> SplitGroupPath(std::string path)
{
    std::vector<std::string> components;
    while (!path.empty())
        if (const std::string component = mardek::Token(path, '/'); !component.empty())
            components.push_back(component);
    return components;
}

} // namespace

boost::shared_ptr<IGroup> IGroup::Create(hid_t location, const std::string& name, int compression)
{
    const Identifier group(Check(H5Gcreate2(location, name.c_str(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT),
                                 "could not create group '" + name + "'"));
    return boost::shared_ptr<IGroup>(new IGroup(group, name, compression));
}

boost::shared_ptr<IGroup> IGroup::Open(hid_t location, const std::string& name, int compression)
{
    const Identifier group(Check(H5Gopen2(location, name.c_str(), H5P_DEFAULT), "could not open group '" + name + "'"));
    return boost::shared_ptr<IGroup>(new IGroup(group, name, compression));
}

boost::shared_ptr<IGroup> IGroup::CreateGroup(const std::string& path)
{
    boost::shared_ptr<IGroup> group;
    // For "a/b" this opens or creates "a" in this group, then "b" in "a", and returns "b". Even a
    // path with a leading slash starts at this group, and one without any component gives a null
    // pointer.
    for (const std::string& name : SplitGroupPath(path))
        group = (group ? *group : *this).CreateSubGroup(name);
    return group;
}

boost::shared_ptr<IGroup> IGroup::CreateSubGroup(const std::string& name)
{
    // A name that belongs to a dataset is not a group, so Create is tried and throws.
    return HasGroup(name) ? GetGroup(name) : Create(m_id, name, m_compression);
}

boost::shared_ptr<IGroup> IGroup::GetGroup(const std::string& name)
{
    return Open(m_id, name, m_compression);
}

bool IGroup::HasGroup(const std::string& name) const
{
    // Opening is the test; the temporary identifier closes the group again at once.
    return Identifier(H5Gopen2(m_id, name.c_str(), H5P_DEFAULT)).IsOpen();
}

bool IGroup::HasArray(const std::string& name) const
{
    return Identifier(H5Dopen2(m_id, name.c_str(), H5P_DEFAULT)).IsOpen();
}

void IGroup::DelGroup(const std::string& name)
{
    // This removes the name only. The object lives on while another hard link or an open handle
    // refers to it, the state that IArray::CanOverwrite checks for.
    Check(H5Ldelete(m_id, name.c_str(), H5P_DEFAULT), "could not remove group '" + name + "'");
}

void IGroup::DelArray(const std::string& name)
{
    Check(H5Ldelete(m_id, name.c_str(), H5P_DEFAULT), "could not remove array '" + name + "'");
}

std::uint64_t IGroup::GetNumberOfChilds() const
{
    H5G_info_t info;
    Check(H5Gget_info(m_id, &info), "error getting number of objects in group");
    // Counts links of every type, so it is the upper bound for the indices below.
    return info.nlinks;
}

std::string IGroup::GetChildName(int index) const
{
    const auto query = [&](char* buffer, std::size_t size) {
        // The index counts in the order of the names, as in GetChildType, so both describe the
        // same child until a link is added or removed.
        return H5Lget_name_by_idx(m_id, ".", H5_INDEX_NAME, H5_ITER_INC, index, buffer, size, H5P_DEFAULT);
    };
    return QueryName(query, "error getting object name");
}

int IGroup::GetChildType(int index) const
{
    H5L_info_t link;
    // An index out of range gives ctUnknown here, whereas GetChildName throws for it.
    if (H5Lget_info_by_idx(m_id, ".", H5_INDEX_NAME, H5_ITER_INC, index, &link, H5P_DEFAULT) < 0)
        return ctUnknown;
    return TypeOfChild(m_id, link);
}

std::vector<std::string> IGroup::ListNames(int childType) const
{
    std::vector<std::string> names;
    names.reserve(GetNumberOfChilds()); // Also refuses a group that is no longer open.
    for (const auto& [name, type] : ListChildren(m_id))
        if (type == childType)
            names.push_back(name);
    return names;
}

std::vector<boost::shared_ptr<IGroup>> IGroup::ListGroups() const
{
    std::vector<boost::shared_ptr<IGroup>> groups;
    for (const std::string& name : ListNames(ctGroup))
        groups.push_back(Open(m_id, name, m_compression));
    return groups;
}

std::vector<boost::shared_ptr<IArray>> IGroup::ListArrays() const
{
    std::vector<boost::shared_ptr<IArray>> arrays;
    for (const std::string& name : ListNames(ctDataset))
        if (const auto array = FindArray(name))
            arrays.push_back(array);
    return arrays;
}

std::vector<boost::shared_ptr<ITable>> IGroup::ListTables() const
{
    std::vector<boost::shared_ptr<ITable>> tables;
    for (const std::string& name : ListNames(ctDataset))
        if (HasTable(name))
            tables.push_back(GetTable(name));
    return tables;
}

boost::shared_ptr<IArray> IGroup::FindArray(const std::string& name) const
{
    try {
        return GetArray(name);
    } catch (const std::runtime_error&) {
        // Callers cannot tell a missing name from a dataset that could not be opened as an array.
        // Other exceptions, such as a failed allocation, pass through.
        return nullptr;
    }
}

// Works for sources whose arguments have the same order in IArray::Create and IArray::Set. Strings
// with a size become Create(m_id, name, strings, size, m_compression) or Set(strings, size).
template <class... Source>
boost::shared_ptr<IArray> IGroup::SetOrCreateArray(const std::string& name, const Source&... source)
{
    const auto array = FindArray(name);
    if (!array)
        return IArray::Create(m_id, name, source..., m_compression);
    array->Set(source...);
    return array;
}

// Cannot use SetOrCreateArray, because Create takes the type before the data and Set takes it
// last.
boost::shared_ptr<IArray> IGroup::CreateArray(const std::string& name, TDataType::TDataType type, const void* data,
                                              std::uint64_t length, std::uint64_t components)
{
    const auto array = FindArray(name);
    if (!array)
        return IArray::Create(m_id, name, type, data, length, components, m_compression);
    array->Set(data, length, components, type);
    return array;
}

// Packed strings have methods of their own name, CreateString and SetString, and so need this
// separate branch as well.
boost::shared_ptr<IArray> IGroup::CreateArray(const std::string& name, const char* buffer, std::uint64_t count,
                                              unsigned int size)
{
    const auto array = FindArray(name);
    if (!array)
        return IArray::CreateString(m_id, name, buffer, count, size, m_compression);
    array->SetString(buffer, count, size);
    return array;
}

boost::shared_ptr<IArray> IGroup::CreateArray(const std::string& name, const std::vector<std::string>& strings,
                                              unsigned int size)
{
    // A size of 0 is passed on as it is; IArray::CreateBuffer turns it into the length of the
    // longest string.
    return SetOrCreateArray(name, strings, size);
}

boost::shared_ptr<IArray> IGroup::CreateArray(const std::string& name, boost::shared_ptr<core::IArray> array)
{
    return SetOrCreateArray(name, array);
}

boost::shared_ptr<IArray> IGroup::CreateArray(const std::string& name, vtkDataArray* array)
{
    return SetOrCreateArray(name, array);
}

} // namespace tarvo::hdf
