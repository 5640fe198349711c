#pragma once

#include "hdf/Identifier.hpp"
#include "hdf/TDataType.hpp"

#include <string>
#include <vector>

namespace tarvo::hdf {

/// An open group, array or table, with its name and its string attributes. Copies stand for the same open object.
/// Failures are thrown as `std::runtime_error`, as is any access to a file that has been closed.
class INode {
public:
    /// One of HDF5's predefined datatypes, which must not be closed.
    static hid_t DataTypeToHDFType(TDataType::TDataType type);

    /// The lowest code that stands for `datatype`. Every kind of string is `dtString`.
    static TDataType::TDataType HDFTypeToDataType(hid_t datatype);

    /// In bytes. Refuses the string types.
    static std::uint64_t GetDataTypeSize(TDataType::TDataType type);

    /// The node keeps ownership.
    hid_t LocationID() const { return m_id; }

    /// The name under which the node was created or opened, relative to its parent.
    std::string GetName() const { return m_name; }

    /// Stores the whole value, or leaves the attribute as it was. Refuses an existing attribute that is not a string.
    void SetAttr(const std::string& name, const std::string& value);

    /// The text of the attribute's first element, up to the first NUL. A number comes back as its raw bytes.
    std::string GetAttr(const std::string& name) const;

    void DelAttr(const std::string& name);
    bool HasAttr(const std::string& name) const;
    int GetNumberOfAttrs() const;
    std::string GetAttrName(int index) const;
    std::vector<std::string> ListAttrs() const;
    TDataType::TDataType GetAttrType(const std::string& name) const;

protected:
    INode(const Identifier& id, const std::string& name) : m_id(id), m_name(name) {}

    Identifier m_id;

private:
    Identifier OpenAttr(const std::string& name) const;
    void CreateAttr(const std::string& name, const std::string& value);
    bool OverwriteAttr(const std::string& name, const std::string& value);
    void ReplaceAttr(const std::string& name, const std::string& value);

    std::string m_name;
};

} // namespace tarvo::hdf
