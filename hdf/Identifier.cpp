#include "hdf/Identifier.hpp"

#include <utility>

namespace tarvo::hdf {

Identifier::Identifier(const Identifier& other) : m_id(other.m_id)
{
    if (IsOpen())
        H5Iinc_ref(m_id);
}

Identifier& Identifier::operator=(Identifier other)
{
    std::swap(m_id, other.m_id);
    return *this;
}

bool Identifier::Close()
{
    const bool wasOpen = IsOpen();
    const hid_t id = std::exchange(m_id, H5I_INVALID_HID);
    if (!wasOpen)
        return true;

    // When a dataset cannot be flushed, only H5Dclose withdraws its identifier; H5Idec_ref would leave it dangling.
    return (H5Iget_type(id) == H5I_DATASET ? H5Dclose(id) : H5Idec_ref(id)) >= 0;
}

} // namespace tarvo::hdf
