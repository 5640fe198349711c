#pragma once

#include "core/array/IArray.hpp"
#include "hdf/INode.hpp"

#include <boost/shared_ptr.hpp>

namespace tarvo::hdf {

/// A one-dimensional dataset of records, read column by column and never written. Columns are numbered from 0, and
/// any other index is refused.
class ITable : public INode {
public:
    /// Refuses a count that does not fit.
    unsigned int GetNumberOfRows() const;
    unsigned int GetNumberOfColumns() const { return static_cast<unsigned int>(m_columns.size()); }

    std::string GetColumnName(int column) const { return GetColumn(column).name; }
    TDataType::TDataType GetColumnDataType(int column) const { return GetColumn(column).type; }

    /// A new one-dimensional array on vector storage. Refuses strings and 64-bit integers.
    boost::shared_ptr<core::IArray> GetNumericArray(int column) const;

    /// Replaces `strings` by those of the column, one for each row.
    void FeedStringVector(std::vector<std::string>& strings, int column) const;

protected:
    static boost::shared_ptr<ITable> Open(hid_t location, const std::string& name);
    static bool CheckValid(hid_t location, const std::string& name);

private:
    friend class IGroup;

    struct Column {
        std::string name;
        TDataType::TDataType type;
        Identifier datatype;

        /// A record of this column alone, through which HDF5 picks it out of every row as `memoryType`.
        Identifier ReadType(hid_t memoryType) const;
    };

    ITable(const Identifier& dataset, const std::string& name, std::uint64_t rows, hid_t recordType);

    const Column& GetColumn(int column) const;

    std::uint64_t m_rows;
    std::vector<Column> m_columns;
};

} // namespace tarvo::hdf
