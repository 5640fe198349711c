#pragma once

#include "hdf/IArray.hpp"
#include "hdf/ITable.hpp"

namespace tarvo::hdf {

/// A directory of groups, arrays and tables. A name may also be a path, relative to the group or to the file's root.
class IGroup : public INode {
public:
    /// The deflate level of the arrays that this handle creates, inherited by the groups that it opens or creates.
    /// It is not stored in the file. A level outside 1 to 9 means no compression.
    int GetDefaultCompression() const { return m_compression; }
    void SetDefaultCompression(int compression) { m_compression = compression; }

    /// Opens or creates each level of `path`, below this group, and returns the last; empty if the path has none.
    boost::shared_ptr<IGroup> CreateGroup(const std::string& path);

    boost::shared_ptr<IGroup> GetGroup(const std::string& name);
    boost::shared_ptr<IArray> GetArray(const std::string& name) const { return IArray::Open(m_id, name); }
    boost::shared_ptr<ITable> GetTable(const std::string& name) const { return ITable::Open(m_id, name); }

    bool HasGroup(const std::string& name) const;
    bool HasTable(const std::string& name) const { return ITable::CheckValid(m_id, name); }

    /// True for any dataset, tables included.
    bool HasArray(const std::string& name) const;

    /// Both remove the name, whatever bears it.
    void DelGroup(const std::string& name);
    void DelArray(const std::string& name);

    /// Children are numbered in the order of their names.
    std::uint64_t GetNumberOfChilds() const;
    std::string GetChildName(int index) const;

    /// 1 for a group, 2 for a dataset, 3 for a named datatype, 0 for a link, and -1 on any error.
    int GetChildType(int index) const;

    std::vector<boost::shared_ptr<IGroup>> ListGroups() const;

    /// Both leave out the datasets that do not open as their kind.
    std::vector<boost::shared_ptr<IArray>> ListArrays() const;
    std::vector<boost::shared_ptr<ITable>> ListTables() const;

    /// Each `CreateArray` writes a new array with this group's compression. An array that exists is opened and `Set`
    /// instead, so if it has to be re-created it loses its compression.
    template <Number T>
    boost::shared_ptr<IArray> CreateArray(const std::string& name, const std::vector<T>& values)
    {
        return CreateArray(name, dataTypeOf<T>, values.data(), values.size(), 1);
    }

    boost::shared_ptr<IArray> CreateArray(const std::string& name, TDataType::TDataType type, const void* data,
                                          std::uint64_t length, std::uint64_t components);
    boost::shared_ptr<IArray> CreateArray(const std::string& name, const char* buffer, std::uint64_t count,
                                          unsigned int size);
    boost::shared_ptr<IArray> CreateArray(const std::string& name, const std::vector<std::string>& strings,
                                          unsigned int size = 0);
    boost::shared_ptr<IArray> CreateArray(const std::string& name, boost::shared_ptr<core::IArray> array);
    boost::shared_ptr<IArray> CreateArray(const std::string& name, vtkDataArray* array);

protected:
    static boost::shared_ptr<IGroup> Create(hid_t location, const std::string& name, int compression);
    static boost::shared_ptr<IGroup> Open(hid_t location, const std::string& name, int compression);

    boost::shared_ptr<IGroup> CreateSubGroup(const std::string& name);

    /// The children of one of the types of `GetChildType`.
    std::vector<std::string> ListNames(int childType) const;

private:
    friend class IFile;

    IGroup(const Identifier& group, const std::string& name, int compression)
        : INode(group, name), m_compression(compression)
    {}

    /// Empty when there is nothing of that name that opens as an array.
    boost::shared_ptr<IArray> FindArray(const std::string& name) const;

    template <class... Source>
    boost::shared_ptr<IArray> SetOrCreateArray(const std::string& name, const Source&... source);

    int m_compression;
};

} // namespace tarvo::hdf
