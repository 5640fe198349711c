/*
 * Checks small string helpers that change their argument in place, and the reversal of bytes
 * within array elements. The cases concentrate on empty input and on text that a careless loop
 * would process twice.
 */
#include "mardek/IPlatform.hpp"
#include "mardek/StringUtilities.hpp"

#include <gtest/gtest.h>

#include <tuple>

using namespace mardek;

TEST(Strings, TokenConsumesOneDelimiterAtATime)
{
    std::string text = "a,,bc";
    // Each pair is the token returned and the text left. Two commas in a row yield an empty token,
    // and so does an empty text.
    for (const auto& [token, rest] : {std::pair{"a", ",bc"}, {"", "bc"}, {"bc", ""}, {"", ""}}) {
        EXPECT_EQ(Token(text, ','), token);
        EXPECT_EQ(text, rest);
    }
}

TEST(Strings, TrimmingStopsAtTheFirstCharacterOutsideTheSet)
{
    // Takes the text by value, because the trimming functions modify it.
    const auto trimmed = [](auto trim, std::string text, const std::string& set) {
        trim(text, set);
        return text;
    };
    EXPECT_EQ(trimmed(LTrim, " -a b- ", "- "), "a b- ");
    EXPECT_EQ(trimmed(RTrim, " -a b- ", "- "), " -a b");
    EXPECT_EQ(trimmed(Trim, " -a b- ", "- "), "a b");
    for (const auto trim : {LTrim, RTrim, Trim}) {
        EXPECT_EQ(trimmed(trim, " a ", ""), " a ");
        EXPECT_EQ(trimmed(trim, "abba", "ab"), "");
    }
}

TEST(Strings, ReplaceAllNeverSearchesWhatItInserted)
{
    using Case = std::tuple<std::string, std::string, std::string, std::string, unsigned>;
    // In "aabb" the replacement forms a new "ab", which must stay: the result is "aab" with a
    // count of 1. An empty search text matches nothing.
    for (auto [text, from, to, result, count] : {Case{"aaa", "aa", "b", "ba", 1},
                                                 {"aabb", "ab", "a", "aab", 1},
                                                 {"aa", "a", "aa", "aaaa", 2},
                                                 {"ab", "", "x", "ab", 0}}) {
        EXPECT_EQ(ReplaceAll(text, from, to), count);
        EXPECT_EQ(text, result);
    }
}

TEST(ByteOrder, BytesAreReversedInsideEachElement)
{
    char bytes[] = "abcdef";
    EXPECT_EQ(msblsbrev(bytes, 3, 2), bytes);
    EXPECT_STREQ(bytes, "cbafed");
    // Neither zero-sized elements nor, next, anything beyond the first two bytes may change.
    msblsbrev(bytes, 0, 6);
    msblsbrev(bytes, 2, 1);
    EXPECT_STREQ(bytes, "bcafed");
}
