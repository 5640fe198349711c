#pragma once

#include "hdf/Dataspace.hpp"

#include <string>

namespace tarvo::hdf {

/// Writes all of a dataset through to the file, so that a full disk is noticed here and not when it is closed.
void WriteDataset(hid_t dataset, hid_t datatype, const void* data);

/// A dataset that is written whole before it takes its name. Until then nothing in the file refers to it, so it
/// vanishes if anything fails.
class NewDataset {
public:
    /// `length` elements of `components` values each.
    static NewDataset OfValues(hid_t location, const std::string& name, hid_t datatype, const void* data,
                               hsize_t length, hsize_t components, int compression);

    /// `count` null-padded strings of `size` characters. HDF5 has no strings of size 0; they are stored with size 1.
    static NewDataset OfStrings(hid_t location, const std::string& name, const char* buffer, hsize_t count,
                                unsigned int size, int compression);

    /// Takes the name, which must be free.
    Identifier Link() const;

    /// Takes the name from the dataset that bears it, if any, which keeps it on failure. A group keeps its name.
    void Replace() const;

private:
    NewDataset(hid_t location, const std::string& name, hid_t datatype, const void* data, const Extents& extents,
               int compression);

    herr_t GiveNameTo(hid_t object) const;

    hid_t m_location;
    std::string m_name;
    Identifier m_dataset;
};

} // namespace tarvo::hdf
