// How an array takes, keeps and leaves its storage.

#include "core/array/ArrayBase.hpp"

#include "core/array/IArrayImplFactory.hpp"

#include <cstring>
#include <iostream>

namespace tarvo::core {

ArrayBase::~ArrayBase()
{
    // An exception that left a destructor would end the program, so a failed detach is only
    // reported.
    try {
        release_implementation();
    } catch (const std::exception& failure) {
        std::cerr << "Exception thrown while destroying Array:" << std::endl << failure.what();
    } catch (...) {
        std::cerr << "Unknown exception thrown while destroying Array." << std::endl;
    }
}

void ArrayBase::set_implementation(boost::shared_ptr<IArrayImpl> storage)
{
    if (!storage)
        return reset();

    // The size is asked for while the old storage is still held, so a refusal leaves the array as
    // it was.
    handle_t new_size = 0;
    storage->data(new_size);
    MARDEK_PRECONDITION(!this->m_IsFixedShape || new_size == this->m_Size,
                        "Trying to reset an array with fixed shape.");

    // Releasing sets the size to 0, which lets `update` accept the new size even when the shape is
    // fixed. The parameter keeps the storage alive if it is the one being released. `update` is
    // virtual and comes last, since it reads `m_Impl`; the 2D and 3D arrays work out their last
    // extent there.
    release_implementation();
    storage->attach(this);
    m_Impl = std::move(storage);
    update();
}

void ArrayBase::reset()
{
    MARDEK_PRECONDITION(!this->m_IsFixedShape || this->size() == 0, "Trying to reset an array with fixed shape.");
    release_implementation();
}

void ArrayBase::reset_from(const IArrayImplFactory& factory, handle_t p_InitialSize)
{
    // Checked here as well as in `set_implementation`, so that no storage is created for a size
    // that will be refused.
    MARDEK_PRECONDITION(!this->m_IsFixedShape || p_InitialSize == this->m_Size,
                        "Trying to reset an array with fixed shape.");
    set_implementation(factory.create(scalar_type(), value_shape(), p_InitialSize));
}

void ArrayBase::unshare()
{
    set_implementation(boost::shared_ptr<IArrayImpl>(storage().clone()));
}

const IArrayImplFactory& ArrayBase::factory() const
{
    return storage().factory();
}

bool ArrayBase::has_same_bytes(const ArrayBase& other, std::size_t element_size) const
{
    if (m_Size != other.m_Size)
        return false;
    // Two arrays without storage but with the same recorded size are equal here, as both buffers
    // are null.
    if (m_Data == other.m_Data || m_Size == 0)
        return true;
    check_elements();
    other.check_elements();
    return std::memcmp(m_Data, other.m_Data, m_Size * element_size) == 0;
}

IArrayImpl& ArrayBase::storage() const
{
    MARDEK_PRECONDITION(m_Impl, "This array does not have an internal implementation.");
    return *m_Impl;
}

void ArrayBase::release_implementation()
{
    if (!m_Impl)
        return;
    // Detach first: dropping the pointer may destroy the storage.
    m_Impl->detach(this);
    m_Impl.reset();
    m_Data = nullptr;
    m_Size = 0;
}

} // namespace tarvo::core
