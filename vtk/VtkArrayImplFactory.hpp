#pragma once

#include "core/array/IArrayImplFactory.hpp"
#include "core/pattern/Singleton.hpp"

namespace tarvo::vtk {

/// Makes VTK storages of any scalar type: empty ones for elements of 1 to 9 components, sized ones for 1 to 4.
class VtkArrayImplFactory final : public core::IArrayImplFactory, public core::Singleton<VtkArrayImplFactory> {
protected:
    core::IArrayImpl* do_create(core::ScalarType p_scalar_type, core::ValueShape value_shape,
                                core::handle_t size) const override;
    core::IArrayImpl* do_create(core::ScalarType p_scalar_type, core::ValueShape value_shape) const override;
};

/// The process's factory, which each module looks up as it loads.
TARVO_PER_MODULE inline const VtkArrayImplFactory* const vtk_array_impl_factory = &VtkArrayImplFactory::instance();

} // namespace tarvo::vtk
