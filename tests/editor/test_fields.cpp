// Fields with watchers and the spin box that keeps typed text.

#include <climits>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "editor_fixture.h"
#include "errors.h"
#include "field.h"
#include "spin_box.h"

namespace tagforge::testing {
namespace {

// The initial values set no watcher off, as it is attached afterwards. Three writes of unchanged
// values must then give three runs, so a field may not skip a write that looks redundant.
TEST(Fields, EveryWriteRunsTheWatcherEvenWithTheSameValue) {
    int runs = 0;
    StringField text(QStringLiteral("a"));
    IntField number(5);
    BoolField flag(true);
    for (Field* field : std::vector<Field*>{&text, &number, &flag}) field->set_watcher([&runs] { ++runs; });
    text.set("a");
    number.set(5);
    flag.set(true);
    EXPECT_EQ(runs, 3);
}

TEST(Fields, UserEditsRunTheWatcherPerKeystrokeAndChoice) {
    // The parent owns the widgets and is declared before the fields, so the fields are destroyed
    // first, while their bound widgets still exist.
    QWidget parent;
    auto* spin = new SpinBox(1, 20, 1, 4, &parent);
    auto* combo = new QComboBox(&parent);
    combo->addItems({"bluetooth", "usb"});
    auto* check = new QCheckBox(&parent);
    IntField number(1);
    StringField choice(QStringLiteral("usb"));
    BoolField flag(false);
    number.bind(spin);
    choice.bind(combo);
    flag.bind(check);
    std::vector<QString> seen;
    number.set_watcher([&] { seen.push_back(number.text()); });
    int choices = 0;
    choice.set_watcher([&] { ++choices; });
    flag.set_watcher([&] { seen.push_back(flag.get() ? "on" : "off"); });

    EXPECT_EQ(spin->text_value(), "1");
    // With the old "1" selected, the first key replaces it. The watcher then sees "-", "-1" and
    // "-12": the box keeps a lone minus sign and a number below its minimum of 1.
    spin->selectAll();
    QTest::keyClicks(spin, "-12");
    EXPECT_EQ(seen, (std::vector<QString>{"-", "-1", "-12"}));
    EXPECT_EQ(number.get(), -12);

    // The signal is emitted by hand to stand for a user's choice. QComboBox sends activated even
    // when the same entry is picked again, which currentIndexChanged would not do.
    emit combo->activated(1);  // choosing the value already held
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(choice.get(), "usb");
    emit combo->activated(0);
    EXPECT_EQ(choice.get(), "bluetooth");

    check->click();
    EXPECT_EQ(seen.back(), "on");
}

TEST(Fields, CodeWritesShowInEveryBoundWidget) {
    QWidget parent;
    auto* combo = new QComboBox(&parent);
    combo->addItems({"d11", "d101"});
    auto* entry = new QLineEdit(&parent);
    StringField model(QStringLiteral("d11"));
    model.bind(combo);
    model.bind(entry);
    model.set("d101");
    EXPECT_EQ(combo->currentText(), "d101");
    EXPECT_EQ(entry->text(), "d101");
    // A value the list does not offer is shown as it is, without adding it to the list.
    model.set("x9");
    // Index -1 means that no entry is chosen; the value is carried by the placeholder instead.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), "x9");
    EXPECT_EQ(combo->count(), 2);
    QTest::keyClicks(entry, "!");
    EXPECT_EQ(model.get(), "x9!");
}

TEST(Fields, WholeNumberFieldsKeepTypedTextAndRefuseNonNumbers) {
    IntField number(3);
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks around a number and a leading plus are accepted. Numbers too large for an int become
    // INT_MAX or INT_MIN instead of failing, and text that is no whole number makes get() throw
    // while text() still returns it.
    const std::vector<Case> cases{
        {"42", 42},          {" 7 ", 7},       {"-3", -3},   {"+4", 4},  {"", std::nullopt},
        {"-", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt}, {"4o", std::nullopt},
        {"99999999999", INT_MAX}, {"-999999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        number.set_text(c.text);
        EXPECT_EQ(number.text(), c.text);
        if (c.value) {
            EXPECT_EQ(number.get(), *c.value);
        } else {
            EXPECT_THROW(number.get(), FieldValueError);
        }
    }
}

TEST(Fields, SpinArrowsStayWithinBoundsFromAnyText) {
    QWidget parent;
    auto* spin = new SpinBox(-180, 359, 15, 5, &parent);
    IntField angle(0);
    angle.bind(spin);
    struct Case {
        const char* text;
        int steps;
        const char* after;
    };
    // A step is 15 and the result is clamped: 350 + 15 = 365 becomes 359, and 1000 - 15 = 985
    // becomes 359 as well. Text that is no number goes to the minimum, -180, whichever way the
    // arrow points.
    const std::vector<Case> cases{
        {"0", 1, "15"}, {"350", 1, "359"}, {"1000", -1, "359"}, {"-175", -1, "-180"}, {"", 1, "-180"}, {"x", -1, "-180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        angle.set_text(c.text);
        spin->stepBy(c.steps);
        EXPECT_EQ(angle.text(), c.after);
    }
}

}  // namespace
}  // namespace tagforge::testing
