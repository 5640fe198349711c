/*
 * Runs both storage factories through every scalar type and each element size they offer, then
 * through requests they must refuse. One helper does the work for each combination: it creates
 * empty storage, views it as an array, fills it with a byte pattern, and looks for those bytes
 * after resizing and cloning. The last test pins down which VTK class holds 32-bit integers.
 */
#include "tests/Failures.hpp"
#include "tests/core/Arrays.hpp"
#include "vtk/VtkArrayImpl.hpp"
#include "vtk/VtkArrayImplFactory.hpp"

#include <vtkIntArray.h>

#include <numeric>

using namespace tarvo::core;
using namespace tarvo::vtk;

namespace {

// Indexed by `ScalarType`, so the order must match that of the enumeration.
constexpr unsigned scalar_bytes[] = {4, 8, 1, 2, 4, 8, 1, 2, 4, 8, 1};

void expect_working_storage(const IArrayImplFactory& factory, ScalarType type, unsigned components, ScalarType seen_as)
{
    SCOPED_TRACE(std::to_string(components) + " x " + scalar_type_name(type));
    const auto storage = factory.create(type, {components, 1});
    const unsigned bytes = components * scalar_bytes[type];
    EXPECT_EQ(storage->element_size(), bytes);
    // The limit is in bytes, rounded down to whole elements: three doubles take 24 bytes, which
    // allows 178,956,959 elements.
    EXPECT_EQ(storage->max_size(), 4'294'967'039u / bytes);

    const std::unique_ptr<IArray> array(storage->create_array());
    EXPECT_EQ(array->scalar_type(), seen_as);
    EXPECT_EQ(array->value_shape(), ValueShape(components, 1));
    EXPECT_EQ(&array->factory(), &factory);
    EXPECT_EQ(array->data(), nullptr);

    // At most 3 * 72 = 216 bytes, so no value repeats and a misplaced byte shows.
    std::vector<unsigned char> pattern(3 * bytes);
    std::iota(pattern.begin(), pattern.end(), 1);
    storage->resize(3);
    std::ranges::copy(pattern, static_cast<unsigned char*>(array->data()));
    // Growing twice and shrinking back must keep the first three elements, even if the buffer
    // moves.
    for (const handle_t size : {5000, 6000, 3})
        storage->resize(size);
    // The array gets a copy of its own here, so emptying the old storage must not touch it.
    array->unshare();
    storage->resize(0);

    ASSERT_EQ(array->size(), 3u);
    EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), static_cast<const unsigned char*>(array->data())));
}

} // namespace

TEST(Catalogue, EveryElementKeepsItsBytesThroughResizeAndCloneInBothStorages)
{
    for (int code = stFloat32; code <= stBool; ++code) {
        const auto type = static_cast<ScalarType>(code);
        for (unsigned components = 1; components <= 4; ++components)
            expect_working_storage(vectors(), type, components, type);
        // VTK storage shows a bool as a signed 8-bit integer, hence the other expected type.
        for (unsigned components = 1; components <= 9; ++components)
            expect_working_storage(*vtk_array_impl_factory, type, components, type == stBool ? stInt8 : type);
    }
}

TEST(Catalogue, FactoriesRefuseWhatIsOutsideIt)
{
    const std::string refusal = "0\nFromVectorArrayFactory: Can not create array whose element has this shape: ";
    EXPECT_REFUSED(vectors().create(stFloat32, {5, 1}), refusal + "[5, 1]\n\n");
    EXPECT_REFUSED(vectors().create(stInt32, {1, 2}, 3), refusal + "[1, 2]");
    // The shape is wrong as well, but the scalar type is the one reported.
    EXPECT_REFUSED(vectors().create(stNotAScalar, {7, 1}),
                   "p_scalar_type != stNotAScalar\nCannot make an Array of non-scalars from a generic Factory!");
    EXPECT_REFUSED(vectors().create(static_cast<ScalarType>(-1), {1, 1}), "names no scalar type");

    const IArrayImplFactory& vtk = *vtk_array_impl_factory;
    EXPECT_REFUSED(vtk.create(stInt32, {0, 1}), refusal + "[0, 1]");
    EXPECT_REFUSED(vtk.create(stInt32, {10, 1}), refusal + "[10, 1]");
    // Five components are accepted for empty storage, but not together with a size.
    EXPECT_REFUSED(vtk.create(stInt32, {5, 1}, 10), refusal + "[5, 1]");
    EXPECT_REFUSED(vtk.create(stNotAScalar, {1, 1}), "names no scalar type");
}

TEST(VtkStorage, HoldsThirtyTwoBitIntegersInAnIntArray)
{
    const auto storage = vtk_array_impl_factory->create(stInt32, {2, 1}, 10);
    EXPECT_TRUE((boost::dynamic_pointer_cast<VtkArrayImpl<vtkIntArray, 2>>(storage)));
    // Two 32-bit integers fill one `long long`, so the view still has 10 elements, not 20.
    EXPECT_EQ((Array<long long, 1>(storage).size()), 10u);
}
