/*
 * Turns an element type known only at run time into a storage class compiled for it, choosing
 * first the scalar type and then the number of components.
 */
#include "core/array/VectorArrayImplFactory.hpp"

#include "core/array/VectorArrayImpl.hpp"

namespace tarvo::core {

IArrayImpl* VectorArrayImplFactory::do_create(ScalarType p_scalar_type, ValueShape value_shape, handle_t size) const
{
    constexpr unsigned max_components = 4;
    MARDEK_PRECONDITION(p_scalar_type != stNotAScalar, "Cannot make an Array of non-scalars from a generic Factory!");
    if (!is_column(value_shape, max_components))
        MARDEK_PRECONDITION(
            0, "FromVectorArrayFactory: Can not create array whose element has this shape: " << value_shape << '\n');

    return with_scalar_type(p_scalar_type, [&]<class T>(std::type_identity<T>) {
        // The index runs from 0 to 3, which the column check above ensures: shape (3, 1) gives 2
        // and thus `RigidVector<3, T>`.
        return boost::mp11::mp_with_index<max_components>(value_shape[0] - 1, [&](auto index) -> IArrayImpl* {
            return new VectorArrayImpl<Element<decltype(index)::value + 1, T>>(size);
        });
    });
}

IArrayImpl* VectorArrayImplFactory::do_create(ScalarType p_scalar_type, ValueShape value_shape) const
{
    return do_create(p_scalar_type, value_shape, 0);
}

} // namespace tarvo::core
