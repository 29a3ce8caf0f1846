/*
 * Checks how numbered placeholders are filled in and how errors carry their message. An error
 * built from a Message keeps the pattern and the nested arguments beside the finished English
 * text, while one built from a plain string has only that text.
 */
#include "errors.h"
#include "message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tagforge {
namespace {

TEST(FillPlaceholders, ReplacesOnlyNumberedPlaceholdersThatHaveAnArgument) {
    struct Case {
        std::string pattern;
        std::vector<std::string> arguments;
        std::string filled;
    };
    // A placeholder is a percent sign and one digit from 1 to 9. There is no escape for the
    // percent sign: in "%%1" the first one stays as text and "%1" is then replaced, giving "%v".
    const std::vector<Case> cases = {
        {"Item %1: %2", {"3", "bad"}, "Item 3: bad"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1 again", {"x"}, "x and x again"},
        // "%10" is the first argument followed by a zero, never a tenth argument.
        {"%10 and %1", {"7"}, "70 and 7"},
        {"%9", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "i"},
        // A literal percent stays, whatever follows it.
        {"50 % more, 100%", {}, "50 % more, 100%"},
        {"%%1 and %0", {"v"}, "%v and %0"},
        {"trailing %", {"v"}, "trailing %"},
        // A placeholder without its argument stays as written.
        {"%1 of %3", {"one", "two"}, "one of %3"},
        {"%1", {}, "%1"},
        // What an argument holds is not read again as placeholders.
        {"%1 %2", {"%2", "b"}, "%2 b"},
        {"", {"unused"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_placeholders(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(Message, KeepsTemplateAndArgumentsOfAWrappedError) {
    const Message inner(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be true or false, not %2"), "bold", "null");
    // The number turns into a plain argument with text "2", while inner stays a Message with its
    // own pattern. Flattening it to English here would lose the pattern needed to translate the
    // inner part.
    const InvalidValueError error(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: %2"), 2, inner));

    EXPECT_STREQ(error.what(), "Item 2: \"bold\" must be true or false, not null");
    EXPECT_STREQ(error.message().pattern(), "Item %1: %2");
    // This has to be an ASSERT, since the lines below index both arguments.
    ASSERT_EQ(error.message().arguments().size(), 2u);
    EXPECT_TRUE(error.message().arguments()[0].is_plain());
    EXPECT_EQ(error.message().arguments()[0].text(), "2");
    EXPECT_STREQ(error.message().arguments()[1].pattern(), "\"%1\" must be true or false, not %2");
    EXPECT_EQ(error.message().arguments()[1].english(), inner.english());
}

TEST(Message, PlainTextErrorsKeepTheirText) {
    const IOError error("device /dev/x disconnected");
    EXPECT_STREQ(error.what(), "device /dev/x disconnected");
    EXPECT_TRUE(error.message().is_plain());
    EXPECT_EQ(error.message().text(), "device /dev/x disconnected");
}

}  // namespace
}  // namespace tagforge
