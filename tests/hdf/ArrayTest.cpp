/*
 * Checks arrays in an HDF5 file: overwriting, replacing, failed writes, strings, partial reads and
 * chunk sizes. The fixture provides the file and its root group, and Reopen closes the loop by
 * reading what really reached the file. The rule behind most tests is that a write either succeeds
 * as a whole or leaves the old data under its name.
 */
#include "hdf/Dataspace.hpp"
#include "tests/hdf/FileFixture.hpp"

#include <sys/resource.h>

#include <csignal>

using namespace tarvo::hdf;
using namespace tarvo::hdf::TDataType;

namespace {

/// While it lives, no file can grow beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        // The old limits are kept for the destructor. The hard limit stays as it was, because an
        // ordinary process could not raise it again.
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit;
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignoring it makes
    // the write return an error instead. This initializer runs before the constructor body, so the
    // signal is ignored by the time the limit drops.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace

using Array = FileFixture;

TEST_F(Array, SetOverwritesInPlaceOnlyWhileShapeAndTypeStay)
{
    const auto array = root->CreateArray("a", std::vector<long>{1, 2});
    array->SetAttr("unit", "m");
    // Same length and type, so the values go into the existing dataset and its attribute survives.
    // The 3 by 2 shape below needs a new dataset, and "unit" is lost with the old one.
    array->Set(std::vector<long>{3, 4});
    EXPECT_EQ(array->GetType(), dtLong);
    EXPECT_TRUE(array->HasAttr("unit"));
    EXPECT_EQ(Read(*array), (Doubles{3, 4}));

    const long pairs[] = {1, 2, 3, 4, 5, 6};
    array->Set(pairs, 3, 2);
    EXPECT_EQ(array->GetType(), dtInt64LE);
    EXPECT_EQ(array->GetSizeInBytes(), sizeof pairs);
    EXPECT_FALSE(array->HasAttr("unit"));
    EXPECT_ERROR(Read(*array), "can't read a multidimensional array into a vector");

    // Reading converts from the stored integers to the type asked for.
    float converted[6];
    array->Get(converted, dtFloat);
    EXPECT_THAT(converted, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_ERROR(array->Get(converted, dtVarString), "invalid TDataType");
    EXPECT_ERROR(Read<std::string>(*array), "not a string array");
    EXPECT_ERROR(array->GetStringSize(), "not a string array");
}

TEST_F(Array, AWriteThroughAnOvertakenHandleIsNotLost)
{
    const auto overtaken = root->CreateArray("a", Doubles{1, 2});
    // This replaces the dataset that the first handle was opened on. Writing through that handle
    // must reach the array now found under "a", not the unlinked one.
    root->CreateArray("a", Doubles{3});
    overtaken->Set(Doubles{4, 5});
    EXPECT_EQ(Read(*root->GetArray("a")), (Doubles{4, 5}));

    root->DelArray("a");
    // With a group under the same name the write must fail, since replacing the group would take
    // its child along.
    root->CreateGroup("a")->CreateArray("child", Doubles{6});
    EXPECT_ERROR(overtaken->Set(Doubles{7, 8}), "could not create dataset");
    EXPECT_EQ(Read(*root->GetArray("a/child")), Doubles{6});
}

TEST_F(Array, AFailedWriteKeepsTheOldDataAndLeavesNothingBehind)
{
    const auto array = root->CreateArray("a", Doubles{1, 2});
    root->CreateGroup("g");
    // A null buffer with a length of 3 makes the write fail after a new shape was asked for, so
    // the old two values must still be there.
    EXPECT_ERROR(array->Set(nullptr, 3, 1), "error writing to dataset");
    EXPECT_ERROR(array->SetString(nullptr, 3, 4), "error writing to dataset");
    EXPECT_ERROR(array->Set("abc", 3, 1, dtVarString), "invalid TDataType");
    EXPECT_ERROR(root->CreateArray("b", dtInt, nullptr, 3, 1), "error writing to dataset");
    EXPECT_ERROR(root->CreateArray("g", Doubles{1}), "could not create dataset");
    EXPECT_ERROR(root->CreateArray("missing/b", Doubles{1}), "could not create dataset");
    EXPECT_EQ(Read(*array), (Doubles{1, 2}));

    // Opened for reading only, the two calls fail at different steps: the same shape fails while
    // overwriting, another shape while creating the new dataset.
    Reopen("r");
    EXPECT_ERROR(root->CreateArray("a", Doubles{3, 4}), "error writing to dataset");
    EXPECT_ERROR(root->CreateArray("a", Doubles{3}), "could not create dataset");
    // The two children are "a" and "g"; neither "b" nor a half-written replacement may be left in
    // the file.
    EXPECT_EQ(root->GetNumberOfChilds(), 2u);
    EXPECT_EQ(Read(*root->GetArray("a")), (Doubles{1, 2}));
}

TEST_F(Array, AFullDiskDoesNotCostTheOldData)
{
    const auto array = root->CreateArray("a", Doubles{1, 2});
    {
        const FullDisk disk(20'000);
        // HDF5 would hold the smaller ones back in its caches.
        for (const std::size_t length : {5'000, 50'000, 500'000})
            EXPECT_ERROR(array->Set(Doubles(length)), "error writing to dataset");
        EXPECT_EQ(Read(*array), (Doubles{1, 2}));
        // Closing must report the failure too, while the limit still holds. The file is opened
        // again after the scope ends and the limit is restored.
        EXPECT_ERROR(file->Close(), "could not close file");
    }
    Reopen("r");
    EXPECT_EQ(Read(*root->GetArray("a")), (Doubles{1, 2}));
}

TEST_F(Array, EmptyThingsMakeTheRoundTrip)
{
    Reopen("w", 3);
    Doubles values{1};
    root->CreateArray("numbers", Doubles{});
    root->GetArray("numbers")->Get(values);
    EXPECT_EQ(values, Doubles{});

    // The list starts and ends empty, so the same name changes from no strings to some and back.
    // The target begins with three entries to show that reading also shrinks it.
    for (const Strings& written : {Strings{}, Strings{"", ""}, Strings{"", "a"}, Strings{}}) {
        Strings read{"x", "y", "z"};
        root->CreateArray("strings", written);
        root->GetArray("strings")->Get(read);
        EXPECT_EQ(read, written);
    }
}

TEST_F(Array, StringsArePaddedToTheLongestOrCutToTheGivenSize)
{
    const auto array = root->CreateArray("s", Strings{"oil", "water"});
    EXPECT_EQ(array->GetLength(), 2u);
    // Each string is a row of characters as wide as the longest one, here "water" with 5, so the
    // width appears as the number of components.
    EXPECT_EQ(array->GetComponents(), 5u);
    EXPECT_EQ(array->GetStringSize(), 5u);
    EXPECT_ERROR(array->GetSizeInBytes(), "unknown datatype!");

    std::string packed(10, '?');
    array->GetString(packed.data());
    // Packed strings have no separator: "oil" is filled up with two zero bytes and "water" follows
    // at offset 5. A buffer needs count times width bytes, here 10.
    EXPECT_EQ(packed, std::string("oil\0\0water", 10));

    array->Set("brinesteam", 2, 5);
    array->Get(packed.data());
    EXPECT_EQ(packed, "brinesteam");

    // A width of 4 cuts "water" to "wate" without an error.
    array->Set(Strings{"oil", "water"}, 4);
    EXPECT_EQ(Read<std::string>(*array), (Strings{"oil", "wate"}));
}

TEST_F(Array, AHyperslabMustStayWithinTheLength)
{
    const auto array = root->CreateArray("a", Doubles{1, 2, 3});
    std::vector<int> buffer(3);
    array->GetToMemoryHyperslab(buffer.data(), 0, 1, 3, dtInt);
    EXPECT_EQ(buffer, (std::vector{1, 2, 3}));

    // Starting at 1, three values would end at index 3, and a stride of 2 would end at 4, both
    // outside. The third case stays inside but asks for 2 values of 3, and it is refused as well,
    // as are a negative and a zero stride.
    for (const auto [start, stride, count] : {std::array{1, 1, 3}, {0, 2, 3}, {0, 1, 2}, {2, -1, 3}, {0, 0, 3}})
        EXPECT_ERROR(array->GetToMemoryHyperslab(buffer.data(), start, stride, count, dtInt),
                     "error reading from dataset");
}

TEST(Chunks, AreSplitEvenlyOnlyFromFourGibibytes)
{
    // 2^29 values of 8 bytes are exactly 4 GiB, and HDF5 requires a chunk to be smaller than that.
    // One value less stays whole; at the limit the extent is halved to 2 GiB.
    constexpr hsize_t limit = hsize_t{1} << 29;
    EXPECT_EQ(ChunkExtents({limit - 1}, 8), Extents{limit - 1});
    EXPECT_EQ(ChunkExtents({limit}, 8), Extents{limit / 2});
    EXPECT_EQ(ChunkExtents({limit / 2, 3}, 8), (Extents{limit / 4, 3}));
    // The first extent is reduced before the second. Even at 1 the chunk would still be 4 GiB, so
    // the second is halved as well.
    EXPECT_EQ(ChunkExtents({5, limit}, 8), (Extents{1, limit / 2}));
}
