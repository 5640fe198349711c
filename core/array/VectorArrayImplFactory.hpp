#pragma once

#include "core/array/IArrayImplFactory.hpp"
#include "core/pattern/Singleton.hpp"

namespace tarvo::core {

/// Makes vector storages, for elements of 1 to 4 components of any scalar type.
class VectorArrayImplFactory final : public IArrayImplFactory, public Singleton<VectorArrayImplFactory> {
protected:
    IArrayImpl* do_create(ScalarType p_scalar_type, ValueShape value_shape, handle_t size) const override;
    IArrayImpl* do_create(ScalarType p_scalar_type, ValueShape value_shape) const override;
};

/// The process's factory, which each module looks up as it loads.
TARVO_PER_MODULE inline const VectorArrayImplFactory* const vector_array_impl_factory =
    &VectorArrayImplFactory::instance();

} // namespace tarvo::core
