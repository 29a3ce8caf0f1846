// The theme's style: the colours and sizes of push buttons of a look, labels of a tone, and
// group boxes, in both themes and across a switch.

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor_fixture.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

class ThemeTest : public ::testing::Test {
protected:
    void TearDown() override { apply_theme(light_theme()); }
};

QImage picture_of(QWidget& widget) {
    widget.ensurePolished();
    widget.resize(widget.sizeHint());
    return widget.grab().toImage();
}

TEST_F(ThemeTest, ButtonsPaintTheirToneOnlyWhereTheirLookSays) {
    struct Case {
        ButtonLook look;
        bool enabled;
        bool inside_toned;  // the fill, just inside the frame
        bool edge_toned;    // the frame line
    };
    const Case cases[] = {
        {ButtonLook::Filled, true, true, true},
        {ButtonLook::Filled, false, false, false},
        {ButtonLook::Outlined, true, false, true},
        {ButtonLook::Outlined, false, false, false},
        {ButtonLook::Link, true, false, false},
    };
    for (const char* mode : {"light", "dark"}) {
        const ThemeColors& colors = theme_for_mode(mode);
        apply_theme(colors);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode) + " look " + std::to_string(static_cast<int>(c.look)) + (c.enabled ? "" : " disabled"));
            QPushButton button(QStringLiteral("Print"));
            set_button_look(&button, c.look, Tone::Danger);
            button.setEnabled(c.enabled);
            const QImage image = picture_of(button);
            const int middle = image.height() / 2;
            EXPECT_EQ(image.pixelColor(3, middle) == colors.danger, c.inside_toned);
            EXPECT_EQ(image.pixelColor(0, middle) == colors.danger, c.edge_toned);
        }
    }
}

TEST_F(ThemeTest, ButtonsKeepTheRoomAroundTheirText) {
    apply_theme(light_theme());
    struct Case {
        ButtonLook look;
        bool roomy;
        QSize around;  // padding and frame, both sides together
    };
    for (const Case& c : {Case{ButtonLook::Filled, false, {26, 10}}, Case{ButtonLook::Outlined, true, {26, 18}},
                          Case{ButtonLook::Link, false, {12, 8}}, Case{ButtonLook::Link, true, {12, 8}}}) {
        SCOPED_TRACE(static_cast<int>(c.look));
        QPushButton button(QStringLiteral("Save PNG\u2026"));
        set_button_look(&button, c.look, Tone::Secondary);
        // Asked before and after: the look and the room are taken whenever they are set.
        const QSize before = button.sizeHint();
        if (c.roomy) set_button_roomy(&button);
        button.ensurePolished();
        const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
        EXPECT_EQ(button.sizeHint(), text + c.around);
        if (!c.roomy) {
            EXPECT_EQ(before, button.sizeHint());
        }
    }
}

TEST_F(ThemeTest, TonedLabelsFollowTheThemeAndANewTone) {
    apply_theme(light_theme());
    QLabel label(QStringLiteral("Ready"));
    set_text_tone(&label, Tone::Secondary);
    label.show();
    EXPECT_EQ(label.palette().color(QPalette::WindowText), light_theme().secondary);
    apply_theme(dark_theme());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), dark_theme().secondary);
    // A shown label takes a new tone at once.
    set_text_tone(&label, Tone::Danger);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), dark_theme().danger);
}

TEST_F(ThemeTest, GroupBoxesFrameTheirContentsBelowTheTitle) {
    for (const char* mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        const ThemeColors& colors = theme_for_mode(mode);
        apply_theme(colors);
        QGroupBox group(QStringLiteral("Printer"));
        auto* column = new QVBoxLayout(&group);
        column->addWidget(new QLabel(QStringLiteral("Model")));
        const QImage image = picture_of(group);
        // The contents start below the title's line; the frame's left edge runs in the border colour.
        const int line = group.fontMetrics().height();
        EXPECT_GT(group.contentsMargins().top(), line);
        EXPECT_EQ(image.pixelColor(0, image.height() / 2), colors.border);
    }
}

}  // namespace
}  // namespace tagforge::testing
