// How an HDF5 array is written from the core's arrays and read into them.

#include "core/array/VectorArrayImplFactory.hpp"
#include "hdf/Check.hpp"
#include "hdf/IArray.hpp"

#include <algorithm>

namespace tarvo::hdf {

using namespace TDataType;

namespace {

constexpr const char* nullArray = "the tarvo::IArray is a null pointer";

// Both extents of the value shape are folded into one count, so elements that are 3 × 3 matrices
// have 9 components. Widening the first factor makes the product a 64-bit one.
std::uint64_t ComponentsOf(const core::IArray& array)
{
    const core::ValueShape shape = array.value_shape();
    return std::uint64_t{shape[0]} * shape[1];
}

core::ScalarType ScalarTypeOf(TDataType::TDataType type)
{
    // The switch maps dtLong and dtULong to the 64-bit scalar types, so a platform whose long has
    // 32 bits must not compile this.
    static_assert(sizeof(long) == sizeof(std::int64_t));
    switch (type) {
    case dtSChar: return core::stInt8;
    case dtUChar: return core::stUInt8;
    case dtShort: return core::stInt16;
    case dtUShort: return core::stUInt16;
    case dtInt: return core::stInt32;
    case dtUInt: return core::stUInt32;
    case dtLong: return core::stInt64;
    case dtULong: return core::stUInt64;
    case dtFloat: return core::stFloat32;
    case dtDouble: return core::stFloat64;
    default: throw std::runtime_error("invalid type in IArray::CreateTarvArray");
    }
}

} // namespace

// Null is refused here before anything is dereferenced, so callers that ask for the type first
// need no check of their own. Bools are stored as bytes under dtUChar, which ScalarTypeOf maps
// back to stUInt8: that they were bools is lost in the file.
TDataType::TDataType IArray::GetTarvArrayType(boost::shared_ptr<core::IArray> array)
{
    Require(array != nullptr, nullArray);
    switch (array->scalar_type()) {
    case core::stFloat32: return dtFloat32LE;
    case core::stFloat64: return dtFloat64LE;
    case core::stInt8: return dtSChar;
    case core::stInt16: return dtShort;
    case core::stInt32: return dtInt;
    case core::stInt64: return dtInt64LE;
    case core::stUInt8: return dtUChar;
    case core::stUInt16: return dtUShort;
    case core::stUInt32: return dtUInt;
    case core::stUInt64: return dtUInt64LE;
    case core::stBool: return dtUChar;
    default: throw std::runtime_error("invalid tarvo::core::ScalarType in IArray::GetTarvArrayType");
    }
}

boost::shared_ptr<core::IArray> IArray::CreateTarvArray(TDataType::TDataType type, std::uint64_t length)
{
    const auto storage = core::vector_array_impl_factory->create(ScalarTypeOf(type), core::ValueShape(1, 1));
    // The length is compared while it still has 64 bits; the cast to handle_t comes only
    // afterwards.
    Require(length <= storage->max_size(), "HDF Array is too long for a tarvo::IArray");
    storage->resize(static_cast<core::handle_t>(length));
    return boost::shared_ptr<core::IArray>(storage->create_array());
}

boost::shared_ptr<IArray> IArray::Create(hid_t location, const std::string& name, boost::shared_ptr<core::IArray> array,
                                         int compression)
{
    // This must come first because it refuses a null pointer, which the next line would
    // dereference. An array of 5 elements of shape 3 × 1 is then written with length 5 and 3
    // components.
    const TDataType::TDataType type = GetTarvArrayType(array);
    return Create(location, name, type, array->data(), array->size(), ComponentsOf(*array), compression);
}

void IArray::Set(boost::shared_ptr<core::IArray> array)
{
    const TDataType::TDataType type = GetTarvArrayType(array);
    Set(array->data(), array->size(), ComponentsOf(*array), type);
}

boost::shared_ptr<core::IArray> IArray::GetTarvArray() const
{
    RequireOneComponent("a tarvo::IArray");
    // The storage is made for m_type, so the Get below can leave its type at ownType, which
    // MemoryType resolves to that same code.
    const auto array = CreateTarvArray(m_type, m_length);
    Get(array->data());
    return array;
}

void IArray::ReadTo(boost::shared_ptr<core::IArray> target)
{
    RequireOneComponent("a tarvo::IArray");
    Require(target != nullptr, nullArray);
    Require(target->size() == m_length, "HDF Array and tarvo::IArray have diferent sizes");
    const TDataType::TDataType type = GetTarvArrayType(target);
    Require(ComponentsOf(*target) == 1, "can't read into a tarvo::IArray of vector elements");
    Require(target->implementation() != nullptr, "can't read into a tarvo::IArray without storage");

    // For all other scalar types HDF5 converts the stored numbers while it reads, straight into
    // the target's storage.
    if (target->scalar_type() != core::stBool)
        return Get(target->data(), type);

    // Converted to bytes, negative numbers and fractions would turn into zero.
    std::vector<double> values;
    // This overload sizes the vector itself. With doubles, 0.5 and -1 both pass the test below as
    // true, at the price of a temporary double for each element.
    Get(values);
    std::ranges::transform(values, static_cast<bool*>(target->data()), [](double value) { return value != 0; });
}

} // namespace tarvo::hdf
