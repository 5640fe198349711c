// How an HDF5 array is written from VTK's arrays and read into them.

#include "hdf/Check.hpp"
#include "hdf/IArray.hpp"
#include "mardek/Check.hpp"

#include <vtkDataArray.h>
#include <vtkSmartPointer.h>

#include <algorithm>

namespace tarvo::hdf {

using namespace TDataType;

namespace {

struct Correspondence {
    int vtkType;
    TDataType::TDataType type;
};

// The table pairs `VTK_ID_TYPE` with a 64-bit type, so a VTK built with 32-bit ids must not
// compile here.
static_assert(sizeof(vtkIdType) == sizeof(std::int64_t));

/// In either direction the first match holds.
constexpr Correspondence correspondences[] = {
    {VTK_CHAR, dtSChar},
    {VTK_UNSIGNED_CHAR, dtUChar},
    {VTK_SHORT, dtShort},
    {VTK_UNSIGNED_SHORT, dtUShort},
    {VTK_INT, dtInt},
    {VTK_UNSIGNED_INT, dtUInt},
    {VTK_LONG, dtLong},
    {VTK_UNSIGNED_LONG, dtULong},
    {VTK_LONG_LONG, dtLongLong},
    {VTK_UNSIGNED_LONG_LONG, dtULongLong},
    {VTK_LONG_LONG, dtInt64LE},
    {VTK_UNSIGNED_LONG_LONG, dtUInt64LE},
    {VTK_FLOAT, dtFloat},
    {VTK_DOUBLE, dtDouble},
    {VTK_ID_TYPE, dtInt64LE},
};

void Allocate(vtkDataArray& array, std::uint64_t tuples, std::uint64_t components)
{
    // A VTK array has at least one component, so elements without any make no tuples.
    if (components == 0)
        return;

    // Dividing first avoids a product that could wrap. For doubles in 3 components, `maxValues` is
    // 1152921504606846975 and the limit is 384307168202282325 tuples; both the value count and its
    // size in bytes then fit a `vtkIdType`.
    const std::uint64_t maxValues = VTK_ID_MAX / array.GetDataTypeSize();
    Require(components <= VTK_INT_MAX && tuples <= maxValues / components, "HDF Array is too long for a vtkDataArray");
    // The component count goes first, since VTK sizes the storage in whole tuples.
    array.SetNumberOfComponents(static_cast<int>(components));
    if (!array.SetNumberOfValues(static_cast<vtkIdType>(tuples * components)))
        throw std::bad_alloc();
}

} // namespace

TDataType::TDataType IArray::GetVTKType(vtkDataArray* array)
{
    Require(array != nullptr, "the vtkDataArray is a null pointer");
    // An array of `VTK_ID_TYPE` is written as `dtInt64LE`. Types without a row, such as `VTK_BIT`,
    // are refused.
    const auto match = std::ranges::find(correspondences, array->GetDataType(), &Correspondence::vtkType);
    if (match == std::end(correspondences))
        MARDEK_PRECONDITION(0, "Invalid vtkDataArray type in IArray::GetVTKType: " << array->GetDataType());
    return match->type;
}

vtkDataArray* IArray::CreateVTKArray(TDataType::TDataType type)
{
    // `dtInt64LE` has two rows and the earlier one wins, so ids that were written from a
    // `VTK_ID_TYPE` array come back as `VTK_LONG_LONG`.
    const auto match = std::ranges::find(correspondences, type, &Correspondence::type);
    if (match == std::end(correspondences))
        MARDEK_PRECONDITION(0, "Invalid type in IArray::CreateVTKArray: " << type);
    // The new array carries one reference, which the caller must release.
    return vtkDataArray::CreateDataArray(match->vtkType);
}

boost::shared_ptr<IArray> IArray::Create(hid_t location, const std::string& name, vtkDataArray* array, int compression)
{
    // This must come first, as it refuses a null array before the next statement dereferences it.
    const TDataType::TDataType type = GetVTKType(array);
    return Create(location, name, type, array->GetVoidPointer(0), array->GetNumberOfTuples(),
                  array->GetNumberOfComponents(), compression);
}

void IArray::Set(vtkDataArray* array)
{
    const TDataType::TDataType type = GetVTKType(array);
    Set(array->GetVoidPointer(0), array->GetNumberOfTuples(), array->GetNumberOfComponents(), type);
}

vtkDataArray* IArray::GetVtkArray() const
{
    // `Take` adopts the reference without adding one, so the array is freed if allocating or
    // reading throws. On success `Register` raises the count to 2, and the smart pointer's end
    // brings it back to 1.
    const auto array = vtkSmartPointer<vtkDataArray>::Take(CreateVTKArray(m_type));
    Allocate(*array, m_length, m_components);
    Get(array->GetVoidPointer(0));
    array->Register(nullptr); // The caller's reference.
    return array;
}

} // namespace tarvo::hdf
