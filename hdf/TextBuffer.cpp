/*
 * Lets HDF5 read elements into raw bytes and turns them into strings. The constructor works out
 * from the datatype how large an element is and which of three layouts it has; the caller then
 * reads into `Data()`, and `Text` decodes by that layout. Text must be taken before `Reclaim`,
 * which frees what the pointers in the bytes refer to.
 */
#include "hdf/TextBuffer.hpp"

#include "hdf/Check.hpp"
#include "hdf/Dataspace.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarvo::hdf {

namespace {

std::string UpToFirstNul(const char* characters, std::size_t count)
{
    return {characters, std::find(characters, characters + count, '\0')};
}

} // namespace

// The element size is at least 1 because it is a divisor below, and `H5Tget_size` returns 0 on
// failure.
TextBuffer::TextBuffer(const Identifier& datatype, hsize_t count)
    : m_datatype(datatype), m_count(count), m_elementSize(std::max<std::size_t>(H5Tget_size(datatype), 1)),
      m_isVariableString(H5Tis_variable_str(datatype) > 0)
{
    if (H5Tget_class(datatype) == H5T_VLEN) {
        const Identifier itemType(H5Tget_super(datatype));
        Require(H5Tis_variable_str(itemType) == 0, "invalid HDF type"); // Such items are pointers, not characters.
        m_sequenceItemSize = H5Tget_size(itemType);
    }
    // Dividing avoids the overflow that multiplying the two could cause.
    Require(m_count <= m_bytes.max_size() / m_elementSize, "too many strings to hold in memory");

    // HDF5 refuses a null buffer even when there is nothing to read.
    m_bytes.resize(std::max<std::size_t>(m_count * m_elementSize, 1));
}

// Copies the element out, since the bytes hold no real `T`. The offset is right only if `T` is as
// large as a stored element.
template <class T>
T TextBuffer::Element(std::size_t index) const
{
    T element;
    std::memcpy(&element, &m_bytes[index * sizeof(T)], sizeof(T));
    return element;
}

std::string TextBuffer::Text(std::size_t index) const
{
    if (m_isVariableString) {
        const auto text = Element<const char*>(index);
        return text ? text : "";
    }
    if (m_sequenceItemSize != 0) {
        const auto sequence = Element<hvl_t>(index);
        // The length counts items, not characters: 3 items of size 4 give 12 characters to search.
        return UpToFirstNul(static_cast<const char*>(sequence.p), sequence.len * m_sequenceItemSize);
    }
    // A string that fills its element has no terminator, so the search ends at the element size.
    return UpToFirstNul(&m_bytes[index * m_elementSize], m_elementSize);
}

bool TextBuffer::IsEmptySequence(std::size_t index) const
{
    return m_sequenceItemSize != 0 && Element<hvl_t>(index).len == 0;
}

bool TextBuffer::Reclaim()
{
    // Zeroing the count first keeps the destructor from freeing the same pointers again after an
    // explicit call.
    const hsize_t count = std::exchange(m_count, 0);
    if (count == 0 || (!m_isVariableString && H5Tdetect_class(m_datatype, H5T_VLEN) <= 0))
        return true;
    const Identifier dataspace(H5Screate_simple(1, &count, nullptr));
    return H5Dvlen_reclaim(m_datatype, dataspace, H5P_DEFAULT, Data()) >= 0;
}

void ReadStringBuffer(std::vector<std::string>& strings, hid_t dataset, hid_t readType, const Identifier& stringType)
{
    TextBuffer buffer(stringType, CountElements(Identifier(H5Dget_space(dataset))));
    Check(H5Dread(dataset, readType, H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer.Data()),
          "error reading string buffer from dataset");

    // Reached only after a successful read, so a failed one leaves the caller's strings as they
    // were.
    strings.resize(buffer.Count());
    for (std::size_t i = 0; i < strings.size(); ++i)
        strings[i] = buffer.Text(i);
}

} // namespace tarvo::hdf
