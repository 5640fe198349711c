/*
 * Implements storage on top of a VTK data array, with one tuple to each element. Sizes are
 * therefore counted in tuples, and the buffer may move whenever the storage is resized, so a data
 * pointer must be fetched again afterwards.
 */
#include "vtk/VtkArrayImplBase.hpp"

#include "mardek/HugePages.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

namespace tarvo::vtk {

const core::IArrayImplFactory& VtkArrayImplBase::factory() const
{
    return *vtk_array_impl_factory;
}

void VtkArrayImplBase::deep_copy(const VtkArrayImplBase& source)
{
    m_vtk_array->DeepCopy(source.m_vtk_array);
}

void* VtkArrayImplBase::do_get_data(core::AnyHandle& shape)
{
    const auto size = static_cast<core::Handle1>(m_vtk_array->GetNumberOfTuples());
    shape = size;
    // Empty storage gives null, whatever buffer VTK may still hold.
    return size == 0 ? nullptr : m_vtk_array->GetVoidPointer(0);
}

void VtkArrayImplBase::do_resize(core::handle_t size)
{
    // Only Resize keeps the values, and only SetNumberOfTuples makes a growth count.
    if (!m_vtk_array->Resize(size))
        throw std::bad_alloc();
    m_vtk_array->SetNumberOfTuples(size);
    // Repeated after each resize because the buffer may be new. The byte count relies on the tuple
    // count set just above.
    if (size != 0)
        mardek::prefer_huge_pages(m_vtk_array->GetVoidPointer(0),
                                  m_vtk_array->GetNumberOfValues() * m_vtk_array->GetDataTypeSize());
}

} // namespace tarvo::vtk
