/*
 * Replaces the global allocation functions to count allocations, and checks that reading values
 * from grid functions makes none. The functions are fetched first, so whatever their creation
 * allocates falls before the first reading of the counter.
 */
#include "tests/core/Grids.hpp"

#include <gtest/gtest.h>

namespace {

std::size_t allocations = 0;

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

// Every quantity asks for the topology, which must not cost a copy of its shared pointer.
static_assert(std::is_reference_v<decltype(brick()->topology())>);

TEST(Quantities, AreReadWithoutAllocating)
{
    using namespace tarvo::core;
    const auto solid = brick();
    const auto surface = geometry_of<2>({{0, 1, 2}}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const auto scalars = {solid->volume_function(), solid->dz_function(), solid->equiangle_skew_function(),
                          surface->cell_area_function()};
    const auto points = {solid->point_function(), solid->cell_center_function()};
    const auto face_areas = solid->face_area_function();
    // Shows that the replaced `operator new` is in use; otherwise the comparison below would hold
    // without proving anything.
    ASSERT_GT(allocations, 0u);

    const std::size_t before = allocations;
    double sum = face_areas->get_as_float64(Handle2(0, 0));
    for (const auto& function : scalars)
        sum += function->get_as_float64(0);
    for (const auto& function : points)
        sum += dynamic_cast<const ITypeGridFunction<Point>&>(*function).get(0)[0];
    EXPECT_EQ(allocations, before);
    // In the order of reading: face area, volume, dz, skew, triangle area, then the x of the first
    // point and of the cell centre. These are exact in binary, so no tolerance is needed.
    EXPECT_EQ(sum, 1 + 2.75 + 2.75 + 0 + 0.5 + 0 + 0.5);
}
