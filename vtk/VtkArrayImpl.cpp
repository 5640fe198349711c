// How VTK storages come into being: the whole catalogue is instantiated here.

#include "vtk/VtkArrayImpl.hpp"

#include "vtk/VtkArrayImplFactory.hpp"

#include <vtkCharArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIntArray.h>
#include <vtkLongLongArray.h>
#include <vtkShortArray.h>
#include <vtkSignedCharArray.h>
#include <vtkUnsignedCharArray.h>
#include <vtkUnsignedIntArray.h>
#include <vtkUnsignedLongLongArray.h>
#include <vtkUnsignedShortArray.h>

namespace tarvo::vtk {

using namespace core;
using namespace boost::mp11;

namespace {

/// In the order of `ScalarType`.
using VtkClasses =
    mp_list<vtkFloatArray, vtkDoubleArray, vtkSignedCharArray, vtkShortArray, vtkIntArray, vtkLongLongArray,
            vtkUnsignedCharArray, vtkUnsignedShortArray, vtkUnsignedIntArray, vtkUnsignedLongLongArray, vtkCharArray>;

// Turns a scalar type and a component count known only at run time into a class template's
// arguments. The caller owns the result.
template <unsigned MaxComponents>
IArrayImpl* create_storage(ScalarType scalar_type, ValueShape value_shape, handle_t size)
{
    // Must come first: a count of 0 would wrap around in the subtraction below, and
    // `mp_with_index` requires an index below `MaxComponents`.
    if (!is_column(value_shape, MaxComponents))
        MARDEK_PRECONDITION(
            0, "FromVectorArrayFactory: Can not create array whose element has this shape: " << value_shape << '\n');

    // For `stInt32` and shape [2, 1], the type picks `vtkIntArray` and index 1 becomes 2
    // components, giving `VtkArrayImpl<vtkIntArray, 2>`.
    return with_scalar_type(scalar_type, [&]<class T>(std::type_identity<T>) {
        return mp_with_index<MaxComponents>(value_shape[0] - 1, [&](auto index) -> IArrayImpl* {
            return new VtkArrayImpl<mp_at_c<VtkClasses, scalar_type_of<T>>, decltype(index)::value + 1>(size);
        });
    });
}

} // namespace

// The smart pointer adds its own reference, so the array outlives the `vtkNew` that the
// constructor passes in. The component count must be set before the first resize, which counts in
// tuples.
void VtkArrayImplBase::init(vtkDataArray* array, int components)
{
    MARDEK_PRECONDITION(m_vtk_array == 0, "Trying to initialize a VtkArrayImpl already initialized.");
    m_vtk_array = array;
    m_vtk_array->SetNumberOfComponents(components);
}

IArrayImpl* VtkArrayImplFactory::do_create(ScalarType p_scalar_type, ValueShape value_shape, handle_t size) const
{
    return create_storage<4>(p_scalar_type, value_shape, size);
}

// Allows up to 9 components because no size is given; elements of 5 to 9 components start empty
// and are resized afterwards.
IArrayImpl* VtkArrayImplFactory::do_create(ScalarType p_scalar_type, ValueShape value_shape) const
{
    return create_storage<9>(p_scalar_type, value_shape, 0);
}

} // namespace tarvo::vtk
