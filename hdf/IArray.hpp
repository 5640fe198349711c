#pragma once

#include "core/array/IArray.hpp"
#include "hdf/INode.hpp"

#include <boost/shared_array.hpp>
#include <boost/shared_ptr.hpp>

class vtkDataArray;

namespace tarvo::hdf {

/// A dataset of `length` elements with `components` values each, or of `length` strings with `components` characters.
/// It is always written and read whole.
class IArray : public INode {
public:
    /// A new, uncompressed array in the file or group `location`.
    template <Number T>
    static boost::shared_ptr<IArray> Create(hid_t location, const std::string& name, const std::vector<T>& values)
    {
        return Create(location, name, dataTypeOf<T>, values.data(), values.size(), 1, 0);
    }

    /// Packs the strings back to back, each cut or padded with NULs to `size`. A size of 0 becomes that of the longest.
    static boost::shared_array<char> CreateBuffer(const std::vector<std::string>& strings, unsigned int& size);

    std::uint64_t GetLength() const { return m_length; }
    std::uint64_t GetComponents() const { return m_components; }

    /// The code that the array was created with; once opened or re-created, the one recognised in the file.
    TDataType::TDataType GetType() const { return m_type; }

    /// Refuses strings.
    std::uint64_t GetSizeInBytes() const { return GetDataTypeSize(m_type) * m_components * m_length; }

    /// Refuses all but strings.
    unsigned int GetStringSize() const;

    /// Overwrites the dataset if length, components and type code stay the same. Otherwise, and always for lists of
    /// strings, a new dataset without attributes replaces it; if that fails, the old one and this handle are intact.
    void Set(const void* data, std::uint64_t length, std::uint64_t components, TDataType::TDataType type = ownType);
    void Set(const std::vector<std::string>& strings, unsigned int size = 0);
    void SetString(const char* buffer, std::uint64_t count, unsigned int size);
    void Set(boost::shared_ptr<core::IArray> array);
    void Set(vtkDataArray* array);

    template <Number T>
    void Set(const std::vector<T>& values)
    {
        Set(values.data(), values.size(), 1, dataTypeOf<T>);
    }

    /// Fills `buffer` with length × components values, converted to `type`.
    void Get(void* buffer, TDataType::TDataType type = ownType) const;

    /// Converts the values to `T`. Refuses several components.
    template <Number T>
    void Get(std::vector<T>& values) const
    {
        RequireOneComponent("a vector");
        values.resize(m_length);
        Get(values.data(), dataTypeOf<T>);
    }

    /// Replaces `strings` by all strings in row order. Only `dtVarString` records are appended, and empty ones skipped.
    void Get(std::vector<std::string>& strings) const;

    /// Fills `buffer` with length × `GetStringSize()` characters, packed as in the file. Refuses strings of variable
    /// size or in several columns, which only a vector can take.
    void GetString(char* buffer) const;

    /// Reads the values into `count` places of `buffer`, `stride` apart from `start`, all of them below the length.
    void GetToMemoryHyperslab(void* buffer, int start, int stride, int count,
                              TDataType::TDataType type = ownType) const;

    /// A new one-dimensional array on vector storage. Refuses several components, and the codes 7, 8, 11, 12 and 15 up.
    boost::shared_ptr<core::IArray> GetTarvArray() const;

    /// Converts the values into an array of scalars of the same length. In a `bool` array, all but zero are true.
    void ReadTo(boost::shared_ptr<core::IArray> target);

    /// A new VTK array, which the caller releases with `Delete()`.
    [[nodiscard]] vtkDataArray* GetVtkArray() const;

protected:
    static boost::shared_ptr<IArray> Create(hid_t location, const std::string& name, TDataType::TDataType type,
                                            const void* data, std::uint64_t length, std::uint64_t components,
                                            int compression);
    static boost::shared_ptr<IArray> CreateString(hid_t location, const std::string& name, const char* buffer,
                                                  std::uint64_t count, unsigned int size, int compression);
    static boost::shared_ptr<IArray> Create(hid_t location, const std::string& name,
                                            const std::vector<std::string>& strings, unsigned int size,
                                            int compression);
    static boost::shared_ptr<IArray> Create(hid_t location, const std::string& name,
                                            boost::shared_ptr<core::IArray> array, int compression);
    static boost::shared_ptr<IArray> Create(hid_t location, const std::string& name, vtkDataArray* array,
                                            int compression);
    static boost::shared_ptr<IArray> Open(hid_t location, const std::string& name);

    static void QueryInfo(hid_t dataset, TDataType::TDataType& type, Identifier& datatype, std::uint64_t& length,
                          std::uint64_t& components);

    static TDataType::TDataType GetTarvArrayType(boost::shared_ptr<core::IArray> array);
    static boost::shared_ptr<core::IArray> CreateTarvArray(TDataType::TDataType type, std::uint64_t length);
    static TDataType::TDataType GetVTKType(vtkDataArray* array);
    [[nodiscard]] static vtkDataArray* CreateVTKArray(TDataType::TDataType type);

    void Close();
    void ReOpen(hid_t location, const std::string& name);

private:
    friend class IGroup;
    friend class ITable;

    IArray(hid_t parent, const Identifier& dataset, const std::string& name, int compression);

    void RequireOneComponent(const std::string& target) const;
    bool HoldsPackedStrings() const;
    bool CanOverwrite(std::uint64_t length, std::uint64_t components, TDataType::TDataType type) const;
    hid_t MemoryType(TDataType::TDataType type) const;
    void AppendRecords(std::vector<std::string>& strings) const;

    int m_compression;
    Identifier m_parent;
    std::uint64_t m_length = 0;
    std::uint64_t m_components = 0;
    TDataType::TDataType m_type = ownType;
    Identifier m_datatype;
};

} // namespace tarvo::hdf
