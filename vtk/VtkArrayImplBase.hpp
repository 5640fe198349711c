#pragma once

#include "core/array/IArrayImpl.hpp"

#include <vtkDataArray.h>
#include <vtkSmartPointer.h>

namespace tarvo::vtk {

/// Storage in the buffer of a VTK data array, one tuple to an element. New elements are unset.
class VtkArrayImplBase : public core::IArrayImpl {
public:
    const core::IArrayImplFactory& factory() const override;

protected:
    /// Takes a reference to `array`; this can be done once.
    void init(vtkDataArray* array, int components);

    void deep_copy(const VtkArrayImplBase& source);

    void* do_get_data(core::AnyHandle& shape) override;
    void do_resize(core::handle_t size) override;

private:
    vtkSmartPointer<vtkDataArray> m_vtk_array;
};

} // namespace tarvo::vtk
