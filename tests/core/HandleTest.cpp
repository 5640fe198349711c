/*
 * Checks handles, which serve both as an index and as a shape, along with the printing of handle
 * sets and the mapper that passes handles through. A handle knows its kind at run time, and asking
 * for another kind is refused.
 */
#include "core/handle/AcceptableHandles.hpp"
#include "core/mapper/GenHandleMapper.hpp"
#include "tests/Failures.hpp"

using namespace tarvo::core;

TEST(Handle, IsReadOnlyAsItsOwnKind)
{
    const AnyHandle handle = Handle2(3, 4);
    EXPECT_EQ(handle.get<Handle2>(), Handle2(3, 4));
    EXPECT_REFUSED(handle.get<Handle3>(), "(m_HandleType) == (htHandle3)\n\nGetting the wrong type: data has type "
                                          "'Handle2', but trying to get with type 'Handle3'.\n");
}

TEST(Handle, ShapeCountsItsElementsWithoutWrapping)
{
    EXPECT_EQ(number_of_elements(7), 7u);
    // 65535 * 65537 is 4294967295, the largest 32-bit count, whereas 65536 * 65536 is one more and
    // would wrap to 0. A zero extent gives 0 even when the product of those before it is too
    // large.
    EXPECT_EQ(number_of_elements(Handle2(65535, 65537)), 4294967295u);
    EXPECT_EQ(number_of_elements(Handle3(2, 3, 4)), 24u);
    EXPECT_EQ(number_of_elements(Handle4(65535, 65535, 65535, 0)), 0u);
    EXPECT_REFUSED(number_of_elements(Handle2(65536, 65536)), "[65536, 65536] has too many elements");
    EXPECT_REFUSED(number_of_elements(Handle3(65535, 65535, 2)), "too many elements");
}

TEST(Handle, Prints)
{
    std::ostringstream text;
    // The hex flag must not leak into the numbers, and the set prints in order of kind, not in the
    // order given.
    text << std::hex << Handle2(0, 4294967295u) << ';' << AcceptableHandles() << ';'
         << AcceptableHandles{htHandle4, htHandle1};
    EXPECT_EQ(text.str(), "[0, 4294967295];none;Handle1, Handle4");
}

TEST(Handle, PassMapperKeepsTheKind)
{
    const PassHandleMapper mapper;
    EXPECT_EQ(mapper.map<Handle3>(Handle3(1, 2, 3)), Handle3(1, 2, 3));
    // The plain 1 becomes a Handle1, which the mapper does not turn into a Handle2.
    EXPECT_REFUSED(mapper.map<Handle2>(1), "0\nMapper don't know how to map, etc, etc, etc\n");
}
