#pragma once

#include <hdf5.h>

namespace tarvo::hdf {

/// Owns one reference to an HDF5 identifier of any kind; the last copy closes it. An identifier that was closed along
/// with its file stays harmless, because HDF5 never hands out the same number again.
class Identifier {
public:
    Identifier() = default;

    /// Adopts what an HDF5 call returned, even a failure.
    explicit Identifier(hid_t id) : m_id(id) {}

    Identifier(const Identifier& other);
    Identifier& operator=(Identifier other);
    ~Identifier() { Close(); }

    operator hid_t() const { return m_id; }
    bool IsOpen() const { return H5Iis_valid(m_id) > 0; }

    /// Gives up the reference now. False when HDF5 could not finish writing the object.
    bool Close();

private:
    hid_t m_id = H5I_INVALID_HID;
};

} // namespace tarvo::hdf
