/*
 * Writes arrays into a fresh HDF5 file through its root group and reads them back as core arrays
 * and VTK arrays, checking values, element types and error messages. Shared wraps plain values in
 * a core array, and ValuesOf unwraps the result of a conversion again. Several cases write the
 * name "a" repeatedly with different types, so they also rely on CreateArray replacing an array
 * that already exists.
 */
#include "tests/core/Arrays.hpp"
#include "tests/hdf/FileFixture.hpp"

#include <boost/make_shared.hpp>
#include <vtkDataArray.h>
#include <vtkSmartPointer.h>

using namespace tarvo;
using namespace tarvo::hdf::TDataType;

namespace {

using Point = qel::RigidVector<3, double>;
using VtkArray = vtkSmartPointer<vtkDataArray>;

template <class T>
boost::shared_ptr<core::Array<T, 1>> Shared(const std::vector<T>& values)
{
    return boost::make_shared<core::Array<T, 1>>(array_of(values));
}

// The cast to a reference throws std::bad_cast if the array holds another element type, so each
// use checks the type as well as the values.
template <class T>
std::vector<T> ValuesOf(const boost::shared_ptr<core::IArray>& array)
{
    return values_of(dynamic_cast<const core::Array<T, 1>&>(*array));
}

} // namespace

using Conversion = FileFixture;

TEST_F(Conversion, CoreArraysOfEveryScalarMakeTheRoundTrip)
{
    boost::mp11::mp_for_each<core::ScalarTypes>([&]<class T>(T) {
        // The extremes show truncation or a wrong sign. For bool the three values are false, true
        // and true, hence 0, 1, 1 below.
        const std::vector<T> values{std::numeric_limits<T>::lowest(), 1, std::numeric_limits<T>::max()};
        root->CreateArray("a", Shared(values));
        const auto stored = root->GetArray("a");

        // ReadTo does not resize its target, so the target must already have the three elements.
        const auto target = Shared(std::vector<T>(3));
        stored->ReadTo(target);
        EXPECT_EQ(values_of(*target), values);

        // A bool array comes back with unsigned char elements, and 64-bit integers read through a
        // reopened array are refused, so neither can share the plain comparison at the end.
        if constexpr (std::is_integral_v<T> && sizeof(T) == 8)
            EXPECT_ERROR(stored->GetTarvArray(), "invalid type in IArray::CreateTarvArray");
        else if constexpr (std::is_same_v<T, bool>)
            EXPECT_THAT(ValuesOf<unsigned char>(stored->GetTarvArray()), testing::ElementsAre(0, 1, 1));
        else
            EXPECT_EQ(ValuesOf<T>(stored->GetTarvArray()), values);
    });
}

TEST_F(Conversion, LongsBecomeCoreArraysOf64Bits)
{
    // The value is -1099511627776, which would not survive a passage through 32 bits. The
    // conversion uses the array that CreateArray returns, not one reopened by name.
    EXPECT_EQ(ValuesOf<long long>(root->CreateArray("signed", std::vector{-1L << 40})->GetTarvArray()),
              std::vector{-1LL << 40});
    EXPECT_EQ(ValuesOf<unsigned long long>(root->CreateArray("unsigned", std::vector{~0UL})->GetTarvArray()),
              std::vector{~0ULL});
}

TEST_F(Conversion, ABoolTargetHoldsOnlyZeroAndOne)
{
    const auto target = Shared(std::vector<bool>(5));
    // Each nonzero value must become 1: cutting 256 to its low byte would give 0, and so would
    // converting 0.5 to an integer first.
    root->CreateArray("a", Doubles{0, 7, 256, -1, 0.5})->ReadTo(target);
    // Compares raw bytes, because reading them as bool could hide a stored 7. The explicit length
    // 5 is needed as the text begins with a null character.
    EXPECT_EQ(std::string(static_cast<const char*>(target->data()), 5), std::string("\0\1\1\1\1", 5));
}

TEST_F(Conversion, ReadToRefusesATargetThatDoesNotFit)
{
    const auto array = root->CreateArray("a", Doubles{1, 2});
    const auto points = Shared(std::vector<Point>(2));
    // Resizing a default-constructed array gives it a size but no storage. With size 2 it passes
    // the size check and reaches the check for storage.
    const auto hollow = boost::make_shared<core::Array<double, 1>>();
    hollow->resize(2);

    EXPECT_ERROR(array->ReadTo(Shared(Doubles(3))), "HDF Array and tarvo::IArray have diferent sizes");
    EXPECT_ERROR(array->ReadTo(points), "vector elements");
    EXPECT_ERROR(array->ReadTo(hollow), "without storage");
    EXPECT_ERROR(array->ReadTo(nullptr), "null pointer");
    EXPECT_ERROR(array->Set(hollow), "error writing to dataset");

    // Writing points gives the dataset a second dimension, so the same target now fails because of
    // the dataset's shape and no longer because of its own elements.
    array->Set(points);
    EXPECT_ERROR(array->ReadTo(points), "can't read a multidimensional array into a tarvo::IArray");
    EXPECT_ERROR(array->GetTarvArray(), "can't read a multidimensional array into a tarvo::IArray");
}

TEST_F(Conversion, VtkArraysKeepTheirTuplesAndWidth)
{
    // HDF5 describes an integer by its width, sign and byte order, not by its C++ name, so long
    // and vtkIdType come back as long long.
    const std::pair<int, int> writtenAndRead[] = {
        {VTK_CHAR, VTK_CHAR},
        {VTK_UNSIGNED_CHAR, VTK_UNSIGNED_CHAR},
        {VTK_SHORT, VTK_SHORT},
        {VTK_UNSIGNED_SHORT, VTK_UNSIGNED_SHORT},
        {VTK_INT, VTK_INT},
        {VTK_UNSIGNED_INT, VTK_UNSIGNED_INT},
        {VTK_LONG, VTK_LONG_LONG},
        {VTK_UNSIGNED_LONG, VTK_UNSIGNED_LONG_LONG},
        {VTK_LONG_LONG, VTK_LONG_LONG},
        {VTK_UNSIGNED_LONG_LONG, VTK_UNSIGNED_LONG_LONG},
        {VTK_FLOAT, VTK_FLOAT},
        {VTK_DOUBLE, VTK_DOUBLE},
        {VTK_ID_TYPE, VTK_LONG_LONG},
    };
    for (const auto& [writtenType, readType] : writtenAndRead) {
        // CreateDataArray hands over a reference, which Take adopts without adding another; a
        // plain assignment would leak the array.
        const auto written = VtkArray::Take(vtkDataArray::CreateDataArray(writtenType));
        written->SetNumberOfComponents(3);
        written->InsertNextTuple3(1, 2, 3);
        written->InsertNextTuple3(4, 5, 6);
        root->CreateArray("a", written);

        const auto read = VtkArray::Take(root->GetArray("a")->GetVtkArray());
        EXPECT_EQ(read->GetDataType(), readType);
        // A count of 1 shows that GetVtkArray passed exactly one reference to the caller.
        EXPECT_EQ(read->GetReferenceCount(), 1);
        // Stops here on failure, since the next line reads the second tuple.
        ASSERT_EQ(read->GetNumberOfTuples(), 2);
        EXPECT_THAT(Doubles(read->GetTuple3(1), read->GetTuple3(1) + 3), testing::ElementsAre(4, 5, 6));
    }
    EXPECT_EQ(VtkArray::Take(root->CreateArray("a", Doubles{})->GetVtkArray())->GetNumberOfTuples(), 0);
}

TEST_F(Conversion, TypesWithoutACounterpartAreRefused)
{
    struct Record {
        int id;
    };
    EXPECT_ERROR(root->CreateArray("a", boost::make_shared<core::Array<Record, 1>>()),
                 "invalid tarvo::core::ScalarType in IArray::GetTarvArrayType");
    EXPECT_REFUSED(root->CreateArray("a", VtkArray::Take(vtkDataArray::CreateDataArray(VTK_SIGNED_CHAR))),
                   "\n0\nInvalid vtkDataArray type in IArray::GetVTKType: 15\n");
    // The cast selects the overload for VTK arrays.
    EXPECT_ERROR(root->CreateArray("a", static_cast<vtkDataArray*>(nullptr)), "null pointer");
    EXPECT_REFUSED(root->CreateArray("a", Strings{"text"})->GetVtkArray(),
                   "\n0\nInvalid type in IArray::CreateVTKArray: 17\n");
}
