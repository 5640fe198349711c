/*
 * Provokes failures of the checking macros and builds exceptions directly, then compares their
 * complete text. That text consists of a heading, the place as file and line, and the message.
 */
#include "mardek/Check.hpp"
#include "mardek/IRuntimeErrorException.hpp"
#include "tests/Failures.hpp"

using namespace mardek;

TEST(Check, FailureNamesItsPlaceConditionAndMessage)
{
    const int bins = 0;
    // The offset 2 leads from this line to the macro below; inserting a line between them breaks
    // the expected place.
    const std::string place = "tests/mardek/ExceptionTest.cpp:" + std::to_string(__LINE__ + 2) + ":\n";
    try {
        MARDEK_PRECONDITION(bins >= 1, "Got " << bins << " bins.");
        FAIL();
    } catch (const IPreconditionException& failure) {
        EXPECT_EQ(failure.Message(), "Precondition Violated:\nbins >= 1\nGot 0 bins.\n");
        EXPECT_EQ(failure.what(), "MARDEK-lib Exception\n" + place + failure.Message());
    }
    EXPECT_FAILURE(IPosconditionException, MARDEK_POSCONDITION(0, ""), ":\nPoscondition Violated:\n0\n\n");
}

TEST(Check, MessageIsBuiltOnlyOnFailure)
{
    int built = 0;
    // The message expression has a side effect, so evaluating it although the condition holds
    // would change the counter.
    MARDEK_PRECONDITION(built == 0, ++built);
    EXPECT_EQ(built, 0);
}

TEST(Exception, CopiesOwnTheirText)
{
    // 4294967295 is the largest 32-bit unsigned number and would print as -1 if treated as signed.
    IRuntimeErrorException first("ignored", "abc", "file", 4294967295u);
    const IRuntimeErrorException copy = first;
    first = IRuntimeErrorException("", "", "", 0);
    EXPECT_STREQ(copy.what(), "MARDEK-lib Exception\nfile:4294967295:\nabc");
    EXPECT_STREQ(first.what(), "MARDEK-lib Exception\n:0:\n");
}

TEST(Exception, HeaderKnowsWhenTheLibraryWasBuilt)
{
    const IExceptionHeader header("file", 1);
    // __DATE__ pads a day below 10 with a space, which the pattern allows.
    EXPECT_THAT(header.Date(), testing::MatchesRegex("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}"));
    EXPECT_THAT(header.Time(), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"));
}
