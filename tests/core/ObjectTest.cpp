/*
 * Checks what a bare object prints, how it treats missing information, and the pointer cast that
 * reports its caller. The expected texts are built partly from run-time values: the object's
 * address and the description of its information.
 */
#include "core/CheckedPointerCast.hpp"
#include "core/IInformation.hpp"
#include "tests/Failures.hpp"

#include <boost/make_shared.hpp>

using namespace tarvo::core;

TEST(Object, PrintsFiveIndentedLines)
{
    ITarvObject object;
    std::ostringstream address;
    address << &object;
    EXPECT_EQ(object.description(),
              "TarvObject\n  Name: (anonymous)\n  C++ Type: tarvo::core::ITarvObject\n  Mem. Location: " +
                  address.str() + "\n  Information: <null>\n");

    object.set_name("grid");
    std::ostringstream text;
    object.print(text, "> ", "Title");
    // The given title replaces the default one, the prefix starts each line before the indent, and
    // a name that is set appears in quotes.
    EXPECT_THAT(text.str(), testing::StartsWith("> Title\n>   Name: \"grid\"\n>   C++ Type: "));
    // print leaves showbase set on the caller's stream, so later hexadecimal output there carries
    // its prefix.
    EXPECT_TRUE(text.flags() & std::ios::showbase);
}

TEST(Object, InformationIsOptional)
{
    ITarvObject object;
    // Printing shows <null> for missing information, while asking for it is refused, so callers
    // never get a null reference to work with.
    EXPECT_REFUSED(object.information(), "m_info\nThis TarvObject do not have an Information setted.\n");

    const auto information = boost::make_shared<IInformation>();
    object.set_information(information);
    EXPECT_EQ(object.information(), information);
    EXPECT_THAT(object.description(), testing::EndsWith("  Information: " + information->description() + "\n"));
}

TEST(CheckedPointerCast, RefusesAnotherClassInTheCallersName)
{
    boost::shared_ptr<ITarvObject> object;
    // A null pointer is no wrong class: it passes through and stays null.
    EXPECT_FALSE(checked_pointer_cast<IInformation>(object, "caller", 7));

    object = boost::make_shared<IInformation>();
    EXPECT_EQ(checked_pointer_cast<IInformation>(object, "caller", 7), object);

    // The static type is the same as before, so the refusal must come from the real type of the
    // object. The caller's name and number open the message.
    object = boost::make_shared<ITarvObject>();
    EXPECT_REFUSED(
        checked_pointer_cast<IInformation>(object, "caller", 7),
        "caller:7:\nPrecondition Violated:\n\nInvalid pointer cast when trying to cast from "
        "\"tarvo::core::ITarvObject\" to \"tarvo::core::IInformation\".\nReal type: \"tarvo::core::ITarvObject\".\n");
}
