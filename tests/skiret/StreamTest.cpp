/*
 * Checks the binary reads of a file stream: byte order, short reads and failed opens. Each test
 * writes its bytes to a file named after the process, opens it, and compares both the values and
 * the exact state bits. Reads go ahead whatever the state, unlike those of a standard stream.
 */
#include "skiret/stream/ifbstream.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace std::literals;

namespace {

class Stream : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path); }

    void OpenWith(std::string_view bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        stream.open(path.c_str());
        ASSERT_TRUE(stream.good());
    }

    const std::string path = testing::TempDir() + "tarvo-stream-" + std::to_string(getpid());
    mardek::ifbstream stream;
    std::uint32_t integer = 0;
    float real = 0;
};

constexpr auto shortRead = std::ios::eofbit | std::ios::failbit;

} // namespace

TEST_F(Stream, ReadsInEitherByteOrder)
{
    // The `sv` suffix keeps the zero bytes, at which a plain literal would end. Bytes 0 0 1 2 read
    // as 0x02010000 in the first order and as 258 in the other.
    OpenWith("\0\0\1\2\0\0\xC0\x3F\0\0\1\2\x3F\xC0\0\0"sv);
    stream.read_int32(integer).read_float32(real);
    EXPECT_EQ(integer, 0x02010000u);
    EXPECT_EQ(real, 1.5f);

    // Setting an order returns the one before it.
    EXPECT_EQ(stream.byte_order(mardek::boBigEndian), 0x4949);
    EXPECT_EQ(stream.byte_order(), 0x4D4D);
    real = 0;
    stream.read_int32(integer).read_float32(real);
    EXPECT_EQ(integer, 258u);
    EXPECT_EQ(real, 1.5f);

    EXPECT_TRUE(stream.swap_bytes(false));
    EXPECT_EQ(stream.byte_order(), 0x4949);
}

TEST_F(Stream, AShortReadKeepsTheOtherBytesAndBlocksNothing)
{
    OpenWith("\1\2\3\4\5");
    stream.swap_bytes(true);
    stream.read_int32(integer).setstate(std::ios::badbit);
    // One byte is left: it replaces the first byte in memory of 0x01020304, giving 0x01020305, and
    // the last read finds nothing. The bad bit did not stop them, and is gone afterwards.
    stream.read_int32(integer).read_int32(integer);
    EXPECT_EQ(integer, 0x01020305u);
    EXPECT_EQ(stream.rdstate(), shortRead);

    // Moves the buffer itself, as `seekg` would refuse while the fail bit is set. The full read
    // that follows leaves the old state standing.
    stream.rdbuf()->pubseekpos(1);
    EXPECT_EQ(stream.read_int32(integer).rdstate(), shortRead);
    EXPECT_EQ(integer, 0x02030405u);
}

TEST_F(Stream, EveryFailureIsAState)
{
    // No file exists at the path yet.
    stream.open(path.c_str());
    EXPECT_EQ(stream.rdstate(), std::ios::badbit);

    OpenWith("\7\0\0\0"sv);
    // A failed open while another file is open leaves that file in place, and its 7 can still be
    // read.
    stream.open("/");
    EXPECT_EQ(stream.rdstate(), std::ios::failbit);
    stream.read_int32(integer);
    EXPECT_EQ(integer, 7u);

    stream.close();
    stream.open("/");
    EXPECT_EQ(stream.read_int32(integer).rdstate(), shortRead);
}
