/*
 * Tests how arrays of one to three dimensions behave on top of storage that several of them can
 * share. A resize goes through the storage to each array bound to it, which then adapts its size
 * and shape or refuses. Many cases therefore check two things: the text of the refusal, and the
 * state that is left behind, which is not always the old one. The last cases cover storage that
 * creates its own array, and the generator.
 */
#include "core/array/ArrayGenerator.hpp"
#include "core/array/VectorArrayImpl.hpp"
#include "tests/Failures.hpp"
#include "tests/core/Arrays.hpp"

#include <boost/make_shared.hpp>

#include <numeric>

using namespace tarvo::core;
using testing::ElementsAre;

namespace {

// The elements start as 0 and take 4 bytes each, which the tests of rebinding and of element size
// rely on.
boost::shared_ptr<IArrayImpl> storage_of(handle_t size)
{
    return vectors().create<int>(size);
}

} // namespace

TEST(Array, CopiesShareTheStorageUntilUnshared)
{
    auto first = array_of<int>({1, 2, 3});
    auto second = first;
    // Resizing one copy resizes the shared storage, so `first` grows to 5 as well, with zeros at
    // the end.
    second.resize(5);
    second[0] = 9;
    EXPECT_THAT(values_of(first), ElementsAre(9, 2, 3, 0, 0));
    EXPECT_EQ(first.implementation_use_count(), 2);

    // From here `second` has storage of its own, so emptying `first` cannot reach it.
    second.unshare();
    first.resize(0);
    EXPECT_EQ(first.data(), nullptr);
    EXPECT_THAT(values_of(second), ElementsAre(9, 2, 3, 0, 0));
    EXPECT_TRUE(second.is_implementation_unique());
}

TEST(Array, FixedShapeRefusesEveryOtherSize)
{
    Array<int, 1> array(vectors(), 5, 7);
    array.fix_shape();
    EXPECT_REFUSED(array.resize(6), "!m_IsFixedShape\nTrying to resize an array with fixed shape.");
    EXPECT_REFUSED(array.reset(),
                   "!this->m_IsFixedShape || this->size() == 0\nTrying to reset an array with fixed shape.");
    EXPECT_REFUSED(array.reset(vectors(), 6), "!this->m_IsFixedShape || p_InitialSize == this->m_Size\n");
    EXPECT_REFUSED(array.set_implementation(storage_of(6)), "!this->m_IsFixedShape || new_size == this->m_Size\n");
    // A fixed shape refuses a change of size, not the call: 5 to 5 passes and keeps the values.
    array.resize(5);
    EXPECT_THAT(values_of(array), ElementsAre(7, 7, 7, 7, 7));

    // Storage of the same size may still be swapped in. The array then shows the new storage's 0,
    // not its old 7.
    array.set_implementation(storage_of(5));
    EXPECT_EQ(array[0], 0);
}

TEST(Array, FixedSharerRefusesAfterAllSharersFollowedTheResize)
{
    const auto storage = storage_of(5);
    std::vector<Array<int, 1>> sharers(3, Array<int, 1>(storage));
    // The fixed array sits in the middle, so the test also shows that its refusal does not keep
    // the last one from following.
    sharers[1].fix_shape();
    EXPECT_REFUSED(sharers[0].resize(100'000),
                   "old_size == 0 || !m_IsFixedShape || m_Size == old_size\nAn Array was resized, but it was sharing "
                   "the same implementation with another array that had fixed shape.");

    // The refused resize is not undone: the storage and the three arrays, the fixed one included,
    // end at 100,000 elements. Comparing pointers shows that none kept the address from before the
    // growth.
    handle_t size = 0;
    for (const auto& sharer : sharers) {
        EXPECT_EQ(sharer.data(), storage->data(size));
        EXPECT_EQ(sharer.size(), 100'000u);
    }
}

TEST(Array, EveryWayOfBindingComparesElementSizes)
{
    const char* refusal =
        "p_ArrayImplementation->element_size() == sizeof(value_type)\n\nArray implementation have a different element "
        "type (or tuple size).\nElement size for Array: 8\nElement size for Array Implementation: 4.\n";
    auto doubles = array_of<double>({1.5});
    EXPECT_REFUSED((Array<double, 1>(storage_of(4))), refusal);
    EXPECT_REFUSED((Array<double, 2>(storage_of(4), 2)), refusal);
    EXPECT_REFUSED((Array<double, 3>(storage_of(4), {2, 2})), refusal);
    EXPECT_REFUSED(doubles.set_implementation(storage_of(4)), refusal);
    // A refused rebinding leaves the array on its old storage.
    EXPECT_THAT(values_of(doubles), ElementsAre(1.5));

    // Only sizes are compared: a float fits storage of int because both take 4 bytes.
    EXPECT_EQ((Array<float, 1>(storage_of(4)).size()), 4u);
    EXPECT_REFUSED((Array<float, 1>(boost::shared_ptr<IArrayImpl>())), "empty implementation pointer");
}

TEST(Array, SizeWithoutStorageHasNoElementsToWorkOn)
{
    Array<int, 1> array;
    // Without storage the size is merely a number that the array remembers. It outlives `reset`,
    // but a copy starts at 0.
    array.resize(2);
    array.reset();
    EXPECT_EQ(array.size(), 2u);
    EXPECT_EQ((Array<int, 1>(array).size()), 0u);

    const char* refusal = "m_Impl\nThis array does not have an internal implementation.";
    EXPECT_REFUSED(array.factory(), refusal);
    EXPECT_REFUSED(array.negate(), refusal);
    EXPECT_REFUSED(array.scale(2), refusal);
    EXPECT_REFUSED(array.unshare(), refusal);
    // Both sides have 2 elements, so a difference in size cannot settle the comparison before the
    // missing storage matters.
    EXPECT_REFUSED(array_of<int>({1, 2}) == array, refusal);
    EXPECT_TRUE(array.is_equal(array));
}

TEST(Array, ResizeBeyondTheLimitChangesNothing)
{
    auto array = array_of<double>({1});
    // One element above the maximum.
    EXPECT_REFUSED(array.resize(536'870'880),
                   "Trying to resize array to invalid size: 536870880 elements.\nMaximum size is: 536870879\n");
    EXPECT_EQ(array.size(), 1u);
}

TEST(Array, DestructorReportsAFailureInsteadOfThrowing)
{
    const auto storage = storage_of(1);
    testing::internal::CaptureStderr();
    {
        Array<int, 1> array(storage);
        // Detaching by hand makes the destructor's own detach fail at the end of this scope. An
        // exception leaving a destructor would end the program, so the failure goes to stderr.
        storage->detach(&array);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith(
                    "Exception thrown while destroying Array:\nMARDEK-lib Exception\ncore/pattern/Subject.cpp:"));
    // The array gave up its share of the storage in spite of the failure.
    EXPECT_EQ(storage.use_count(), 1);
}

TEST(Array2D, SecondExtentFollowsTheStorage)
{
    Array<int, 2> array(storage_of(12), 3);
    EXPECT_EQ(array.shape(), Handle2(3, 4));
    array.resize(15);
    // 16 is no multiple of 3. The size has moved to 16 all the same, while the shape stays at 3 by
    // 5.
    EXPECT_REFUSED(array.resize(16), "this->size() % m_shape[I] == 0\nTrying to resize a 2D array to a size that is "
                                     "not multiple to its dimensions.");
    EXPECT_EQ(array.size(), 16u);
    EXPECT_EQ(array.shape(), Handle2(3, 5));

    // A first extent of 0 is taken as 1, so the second becomes 5 / 1. With no storage the second
    // is 0.
    EXPECT_EQ((Array<int, 2>(storage_of(5), 0).shape()), Handle2(1, 5));
    EXPECT_EQ((Array<int, 2>({}, 4).shape()), Handle2(4, 0));

    const auto ten = storage_of(10);
    EXPECT_REFUSED((Array<int, 2>(ten, 4)), "2D array");
    // A constructor that throws must not leave a reference to the storage behind.
    EXPECT_EQ(ten.use_count(), 1);
}

TEST(Array3D, ThirdExtentFollowsTheStorageAndNoneIsCut)
{
    Array<int, 3> array(storage_of(60), {4, 3});
    EXPECT_EQ(array.shape(), Handle3(4, 3, 5));
    // The first two extents stay fixed, so a size must be a multiple of 4 * 3 = 12, and 70 leaves
    // 10. The next size divides evenly but needs a third extent of 65536, one above the limit.
    EXPECT_REFUSED(array.resize(70), "this->size() % m_NI_times_NJ == 0\nTrying to resize a 3D array to a size that is "
                                     "not multiple to its dimensions.");
    EXPECT_REFUSED(array.resize(12 * 65536), "at most 65535, not 65536");
    array.resize(12 * 65535);
    EXPECT_EQ(array.shape(), Handle3(4, 3, 65535));

    EXPECT_EQ((Array<int, 3>(storage_of(21), {0, 7}).shape()), Handle3(1, 7, 3));
    EXPECT_EQ((Array<int, 3>({}, {65535, 65535}).shape()), Handle3(65535, 65535, 0));
    EXPECT_REFUSED((Array<int, 3>({}, {70000, 1})), "at most 65535, not 70000");
}

TEST(Storage, CreatesAnArrayOfTheDimensionThatItReports)
{
    struct Shaped : VectorArrayImpl<int> {
        AnyHandle reported;

        explicit Shaped(AnyHandle shape) : VectorArrayImpl(number_of_elements(shape)), reported(shape) {}

        void* do_get_data(AnyHandle& shape) override
        {
            // The base call supplies the pointer; the shape is replaced after it, so that the base
            // cannot overwrite the reported one.
            void* const first = VectorArrayImpl::do_get_data(shape);
            shape = reported;
            return first;
        }
    };
    for (const AnyHandle shape : {AnyHandle(5), AnyHandle(Handle2(3, 4)), AnyHandle(Handle3(4, 3, 5))}) {
        // The storage is a temporary, so the array must hold its own reference for the checks
        // below to work.
        const std::unique_ptr<IArray> array(boost::make_shared<Shaped>(shape)->create_array());
        EXPECT_EQ(array->shape(), shape);
        EXPECT_EQ(array->dimension(), shape.type() + 1u);
    }
    EXPECT_REFUSED(boost::make_shared<Shaped>(Handle4(1, 1, 1, 1))->create_array(), "data has type 'Handle4'");
    // Storage that no shared pointer owns cannot hand a share of itself to an array.
    EXPECT_THROW((void)Shaped(5).create_array(), boost::bad_weak_ptr);
}

TEST(ArrayGenerator, HandsOverItsValuesOnce)
{
    std::vector<unsigned> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);

    ArrayGenerator<unsigned> generator(vectors());
    for (unsigned i = 0; i < 30; ++i)
        generator.push_back(i);
    // The append continues at 30, so the result also shows that both ways of adding keep one
    // order.
    generator.append(std::span(expected).subspan(30));

    const auto array = generator.create();
    EXPECT_EQ(values_of(array), expected);
    EXPECT_TRUE(array.is_implementation_unique());

    const char* refusal = "!this->already_created()\nUsing an ArrayGenerator that have already created the array!";
    EXPECT_REFUSED(generator.create(), refusal);
    EXPECT_REFUSED(generator.push_back(1), refusal);
    EXPECT_REFUSED(generator.append(expected), refusal);
}
