#pragma once

#include "hdf/Identifier.hpp"

#include <string>
#include <vector>

namespace tarvo::hdf {

/// Room for HDF5 to read elements into, which are then seen as text: strings of fixed or variable size, sequences of
/// characters, or the bytes of anything else. It owns the memory that HDF5 allocates for variable-length elements.
class TextBuffer {
public:
    TextBuffer(const Identifier& datatype, hsize_t count);
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { Reclaim(); }

    void* Data() { return m_bytes.data(); }
    std::size_t Count() const { return m_count; }

    /// The characters of an element up to the first NUL.
    std::string Text(std::size_t index) const;

    /// Whether an element is a variable-length sequence without any character.
    bool IsEmptySequence(std::size_t index) const;

    /// Frees the elements now, leaving none. False when HDF5 could not.
    bool Reclaim();

private:
    template <class T>
    T Element(std::size_t index) const;

    Identifier m_datatype;
    std::size_t m_count;
    std::size_t m_elementSize;
    std::size_t m_sequenceItemSize = 0; ///< Stays 0 unless the elements are sequences.
    bool m_isVariableString;
    std::vector<char> m_bytes;
};

/// Replaces `strings` by all strings of a dataset, in row order. `readType` is either `stringType` itself or a compound
/// that has it as its only member.
void ReadStringBuffer(std::vector<std::string>& strings, hid_t dataset, hid_t readType, const Identifier& stringType);

} // namespace tarvo::hdf
