// Selection, item commands, the properties panel and the pointer and keys on the canvas.

#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "canvas.h"
#include "editor_fixture.h"
#include "spin_box.h"

namespace tagforge::testing {
namespace {


using ItemsTest = EditorTest;

TEST_F(ItemsTest, AddTextPlacesItAtTheCentreOnTopAndSelectsIt) {
    struct Case {
        int width_mm;
        int x, y, size;
    };
    // The centre is half of the label's pixels: 12 mm are 96 pixels, so y is 48, and 6 mm are 48
    // pixels, so y is 24. The text starts at size 40 on the wider label and at 24 on the narrow
    // one.
    for (const Case& c : std::vector<Case>{{12, 160, 48, 40}, {6, 160, 24, 24}}) {
        SCOPED_TRACE(c.width_mm);
        LabelApp& app = start_empty(c.width_mm);
        // Something has to lie on the label first, or being on top and having index 1 would prove
        // nothing.
        app.add_emoji("\xE2\xAD\x90");
        app.add_text("Text");
        ASSERT_EQ(app.design().items.size(), 2u);
        const Item& item = app.design().items.back();
        // The arguments after the position are size, angle, bold and alignment, so this also pins
        // the defaults of new text: upright, bold and centred.
        EXPECT_EQ(item, Item("text", "Text", c.x, c.y, c.size, 0, true, "center"));
        EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(1));
        EXPECT_EQ(app.properties().prop_text()->toPlainText(), "Text");
        EXPECT_EQ(app.properties().p_size().get(), c.size);
    }
}

TEST_F(ItemsTest, EmojiGoToTheCentreThenAlongTheLabel) {
    struct Case {
        int width_mm, length_mm;
        std::vector<int> xs;
        int size;
    };
    // The first emoji goes to half the length, 40 x 4 = 160 or 22 x 4 = 88. The following ones
    // start at 50 and advance by 20. On the 22 mm label, 176 pixels long, the eighth would reach
    // 170 but is held at 156, 20 pixels short of the end, and so is the ninth.
    const std::vector<Case> cases{
        {12, 40, {160, 50, 70, 90}, 40},
        {12, 22, {88, 50, 70, 90, 110, 130, 150, 156, 156}, 40},
        {6, 40, {160}, 34},
        {2, 40, {160}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width_mm) + " x " + std::to_string(c.length_mm));
        LabelApp& app = start_empty(c.width_mm, c.length_mm);
        // If the number of items decided the place, this text would push the first emoji away from
        // the centre.
        app.add_text("words do not count");
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            app.add_emoji("\xF0\x9F\x90\xB6");
            const Item& item = app.design().items.back();
            EXPECT_EQ(item.kind, "emoji");
            EXPECT_EQ(item.x, c.xs[i]) << "emoji " << i + 1;
            // Half the label's height: 8 pixels to a millimetre, divided by two.
            EXPECT_EQ(item.y, c.width_mm * 4);
            EXPECT_EQ(item.size, c.size);
            EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(app.design().items.size() - 1));
        }
    }
}

TEST_F(ItemsTest, DuplicateCopiesWithAnOffsetOnTop) {
    LabelApp& app = start_empty();
    app.add_text("a");
    // Position, angle and boldness are set to values that new text does not have, so a copy made
    // from defaults would be noticed.
    app.properties().p_x().set(100);
    app.properties().p_y().set(40);
    app.properties().p_angle().set(30);
    app.properties().p_bold().set(false);
    app.duplicate_selected();
    ASSERT_EQ(app.design().items.size(), 2u);
    // The copy moves by 10 pixels both ways, from (100, 40) to (110, 50), and keeps the other
    // values.
    EXPECT_EQ(app.design().items[1], Item("text", "a", 110, 50, 40, 30, false, "center"));
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(1));
    EXPECT_EQ(app.properties().p_x().get(), 110);
}

TEST_F(ItemsTest, DeleteSelectsTheLastItemOrNothing) {
    LabelApp& app = start_empty();
    for (const char* text : {"one", "two", "three"}) app.add_text(text);
    // Selection goes by an item's id and not by its index, so the id has to be looked up first.
    app.document().select_one(app.document().ids()[1]);
    app.delete_selected();
    ASSERT_EQ(app.design().items.size(), 2u);
    EXPECT_EQ(app.design().items[0].text, "one");
    EXPECT_EQ(app.design().items[1].text, "three");
    // After the middle item goes, "three" is the last of two. Index 1 alone would not show this,
    // as it was the selected index before, hence the text checks above.
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(1));

    // Nothing is selected by hand between these two deletions: the second works because the first
    // selects the item that is left.
    app.delete_selected();
    app.delete_selected();
    EXPECT_TRUE(app.design().items.empty());
    EXPECT_FALSE(app.document().primary_index().has_value());
    // With no selection the panel must neither show the deleted item's text nor take new text.
    EXPECT_TRUE(app.properties().prop_text()->toPlainText().isEmpty());
    EXPECT_FALSE(app.properties().prop_text()->isEnabled());
}

TEST_F(ItemsTest, RotateWrapsTheAngleIntoZeroTo359) {
    LabelApp& app = start();
    app.rotate(-90);
    // 0 - 90 = -90 becomes 270, and the next turn gives 270 + 90 = 360, which becomes 0.
    EXPECT_EQ(app.design().items[0].angle, 270);
    EXPECT_EQ(app.properties().p_angle().get(), 270);
    app.rotate(90);
    EXPECT_EQ(app.design().items[0].angle, 0);
    app.properties().p_angle().set_text("-45");
    // A typed angle is stored as it stands; the wrapping belongs to rotate, which then makes -45 +
    // 90 = 45.
    EXPECT_EQ(app.design().items[0].angle, -45);
    app.rotate(90);
    EXPECT_EQ(app.design().items[0].angle, 45);
}

TEST_F(ItemsTest, CentreMovesAlongOneAxis) {
    LabelApp& app = start();
    app.properties().p_x().set(10);
    app.properties().p_y().set(5);
    app.center("h");
    // "h" changes x alone and "v" changes y alone, so y is still 5 after the first call.
    EXPECT_EQ(std::make_pair(app.design().items[0].x, app.design().items[0].y), std::make_pair(160, 5));
    app.center("v");
    EXPECT_EQ(std::make_pair(app.design().items[0].x, app.design().items[0].y), std::make_pair(160, 48));
}

TEST_F(ItemsTest, FitChoosesTheLargestListedSizeThatFitsAndCentres) {
    LabelApp& app = start_empty();
    app.add_text("Hi");
    app.properties().p_x().set(3);
    app.fit_selected();
    // A copy, because the design gains another item and another fit further down.
    const Item fitted = app.design().items[0];
    EXPECT_EQ(std::make_pair(fitted.x, fitted.y), std::make_pair(160, 48));
    EXPECT_EQ(app.properties().p_size().get(), fitted.size);

    // The next larger size of the sequence would not fit; this one does.
    Item probe = fitted;
    const Image sprite = probe.sprite();
    // The bounds are the label's 320 by 96 pixels less 8 in each direction.
    EXPECT_LE(sprite.width(), 312);
    EXPECT_LE(sprite.height(), 88);
    int larger = 300;
    // Walks the same falling sequence as the command: 300, 285, 271, 258 and so on, a twentieth
    // less each time and at least 1. The loop ends with `larger` at the entry just above the
    // fitted size, so the test needs no fixed font size, which would depend on the fonts
    // installed.
    for (int size = 300; size > fitted.size; size -= std::max(1, size / 20)) larger = size;
    probe.size = larger;
    const Image too_big = probe.sprite();
    EXPECT_TRUE(too_big.width() > 312 || too_big.height() > 88) << "size " << larger << " would have fitted";

    // Two hundred letters would have about one and a half pixels each in a width of 312, so
    // nothing fits and the search ends at its smallest size, 9.
    app.add_text(std::string(200, 'W'));
    app.fit_selected();
    EXPECT_EQ(app.design().items.back().size, 9);
}

TEST_F(ItemsTest, CommandsWithoutSelectionDoNothingButAddText) {
    LabelApp& app = start();
    app.document().select_one(std::nullopt);
    const Design before = app.design();
    app.duplicate_selected();
    app.delete_selected();
    app.rotate(90);
    app.rotate(-90);
    app.center("h");
    app.center("v");
    app.fit_selected();
    app.nudge(1, 1);
    // Writing to a panel field is an edit too; with nothing selected it has no item to reach.
    app.properties().p_size().set(99);
    EXPECT_EQ(app.design(), before);
    app.add_text("Text");
    EXPECT_EQ(app.design().items.size(), 2u);
}

TEST_F(ItemsTest, EmojiSelectionDisablesTextStyleControls) {
    LabelApp& app = start();
    // Adding the emoji also selects it, which is what switches the panel over.
    app.add_emoji("\xF0\x9F\x8E\x89");
    EXPECT_EQ(app.properties().prop_text()->toPlainText(), QString::fromUtf8("\xF0\x9F\x8E\x89"));
    EXPECT_FALSE(app.properties().prop_text()->isEnabled());
    EXPECT_FALSE(app.properties().bold_check()->isEnabled());
    // The alignment buttons come in the order left, centre, right.
    for (QRadioButton* button : app.properties().align_btns()) EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(app.properties().size_spin()->isEnabled());
    app.properties().p_size().set(25);
    EXPECT_EQ(app.design().items.back().size, 25);

    // Going back to the text item must enable the controls again and show its own alignment, not
    // the state left by the emoji.
    app.document().select_one(app.document().ids()[0]);
    EXPECT_TRUE(app.properties().prop_text()->isEnabled());
    EXPECT_TRUE(app.properties().bold_check()->isEnabled());
    EXPECT_TRUE(app.properties().align_btns()[2]->isEnabled());
    EXPECT_TRUE(app.properties().align_btns()[1]->isChecked());
}

TEST_F(ItemsTest, PanelControlsWriteThroughTheFields) {
    LabelApp& app = start();
    app.properties().bold_check()->click();
    EXPECT_FALSE(app.design().items[0].bold);
    app.properties().align_btns()[0]->click();
    EXPECT_EQ(app.design().items[0].align, "left");
    // The buttons exclude one another: choosing left releases centre.
    EXPECT_FALSE(app.properties().align_btns()[1]->isChecked());
    // Three steps move x from 160 to 163, so its step is 1; one step of the angle goes from 0 to
    // 15.
    app.properties().x_spin()->stepBy(3);
    EXPECT_EQ(app.design().items[0].x, 163);
    app.properties().angle_spin()->stepBy(1);
    EXPECT_EQ(app.design().items[0].angle, 15);
}

TEST_F(ItemsTest, TypingInTheTextFieldUpdatesTheItemAtEveryKeystroke) {
    LabelApp& app = start();
    // Without this the key could go in front of the existing text instead of after it.
    app.properties().prop_text()->moveCursor(QTextCursor::End);
    QTest::keyClick(app.properties().prop_text(), Qt::Key_A);
    EXPECT_EQ(app.design().items[0].text, HELLO + "a");
    // The design changes with the key itself, while drawing is only scheduled, so fast typing need
    // not wait for the picture.
    EXPECT_TRUE(app.canvas_view().render_pending());
    QTest::keyClick(app.properties().prop_text(), Qt::Key_Return);
    QTest::keyClick(app.properties().prop_text(), Qt::Key_B);
    EXPECT_EQ(app.design().items[0].text, HELLO + "a\nb");

    app.add_emoji("\xF0\x9F\x8E\x89");
    // Selecting another item rewrites the text box in code. If that counted as typing, one item's
    // text could end up in the other.
    app.document().select_one(app.document().ids()[0]);
    EXPECT_EQ(app.design().items[1].text, "\xF0\x9F\x8E\x89") << "selecting does not count as an edit";
}

class CanvasInputTest : public ItemsTest {
protected:
    // One text item, rendered, so that its box is known.
    LabelApp& start_rendered() {
        LabelApp& app = start();
        // The canvas hit-tests against boxes() from the last rendering, so a press before this
        // would have no box to hit.
        flush_render();
        return app;
    }
};

TEST_F(CanvasInputTest, PressHitsUpToThreeLabelPixelsOutsideTheBox) {
    LabelApp& app = start_rendered();
    const Box box = app.canvas_view().boxes()[0];
    const int zoom = app.canvas_view().zoom();
    // Boxes are in label pixels and the mouse is in screen pixels, so positions are multiplied by
    // the zoom. Half the box's height keeps the first four presses clear of its top and bottom
    // edges.
    const double mid_y = (box.y0 + box.y1) / 2.0 * zoom;
    struct Case {
        QPointF at;
        bool hits;
    };
    // A distance of 3 label pixels still counts as a hit and 4 does not, whatever the zoom.
    const std::vector<Case> cases{
        {{(box.x1 + 3.0) * zoom, mid_y}, true},  {{(box.x1 + 4.0) * zoom, mid_y}, false},
        {{(box.x0 - 3.0) * zoom, mid_y}, true},  {{(box.x0 - 4.0) * zoom, mid_y}, false},
        {{(box.x0 + 1.0) * zoom, (box.y0 - 3.0) * zoom}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
        // Clears the result of the round before, so a selection found afterwards must come from
        // this press.
        app.document().select_one(std::nullopt);
        mouse(app.canvas(), QEvent::MouseButtonPress, c.at);
        mouse(app.canvas(), QEvent::MouseButtonRelease, c.at);
        EXPECT_EQ(app.document().primary_index().has_value(), c.hits);
    }
}

TEST_F(CanvasInputTest, PressPicksTheTopmostAndEmptySpaceClearsTheSelection) {
    LabelApp& app = start_rendered();
    app.duplicate_selected();  // overlaps the first, 10 pixels along
    // The duplicate is selected after the command. Selecting the lower item instead means that a
    // press which merely kept the selection would fail the test.
    app.document().select_one(app.document().ids()[0]);
    // Draws the duplicate, so that it has a box, and leaves no rendering pending, which the last
    // check relies on.
    flush_render();
    const Box upper = app.canvas_view().boxes()[1];
    // Two pixels inside the upper item's corner. The lower item starts 10 pixels further up and to
    // the left, so the point lies in both boxes.
    const QPointF on_both((upper.x0 + 2) * app.canvas_view().zoom(), (upper.y0 + 2) * app.canvas_view().zoom());
    mouse(app.canvas(), QEvent::MouseButtonPress, on_both);
    mouse(app.canvas(), QEvent::MouseButtonRelease, on_both);
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(1));

    mouse(app.canvas(), QEvent::MouseButtonPress, QPointF(1, 1));
    mouse(app.canvas(), QEvent::MouseButtonRelease, QPointF(1, 1));
    EXPECT_FALSE(app.document().primary_index().has_value());
    EXPECT_FALSE(app.canvas()->frame().has_value()) << "the frame goes at once";
    EXPECT_FALSE(app.canvas_view().render_pending()) << "a selection change renders nothing";
}

TEST_F(CanvasInputTest, DragRoundsHalvesToEvenAtZoomTwo) {
    LabelApp& app = start_rendered();
    ASSERT_EQ(app.canvas_view().zoom(), 2);
    // The item's centre in screen pixels; the factor is the zoom asserted above.
    const QPointF start(160 * 2, 48 * 2);
    struct Case {
        double dx;
        int moved;
    };
    // Screen pixels are halved at zoom 2: 5 gives 2.5 and becomes 2, 7 gives 3.5 and becomes 4, 1
    // gives 0.5 and becomes 0. Ordinary rounding of halves away from zero would give 3, 4 and 1.
    // The negative cases mirror this.
    for (const Case& c : std::vector<Case>{{5, 2}, {7, 4}, {-5, -2}, {-7, -4}, {1, 0}, {3, 2}}) {
        SCOPED_TRACE(c.dx);
        app.properties().p_x().set(160);
        // The position was reset through a field, so the picture has to be redrawn before the
        // press can find the item at the centre again.
        flush_render();
        // Alt: the pointer's own arithmetic, no snapping to the label's centre lines.
        mouse(app.canvas(), QEvent::MouseButtonPress, start);
        mouse(app.canvas(), QEvent::MouseMove, start + QPointF(c.dx, c.dx), Qt::AltModifier);
        mouse(app.canvas(), QEvent::MouseButtonRelease, start + QPointF(c.dx, c.dx));
        EXPECT_EQ(app.design().items[0].x, 160 + c.moved);
        EXPECT_EQ(app.design().items[0].y, 48 + c.moved);
        app.properties().p_y().set(48);
    }
    // After the release, moving does not drag.
    mouse(app.canvas(), QEvent::MouseMove, start + QPointF(40, 0));
    // The last case left x at 160 + 2 = 162, and the move without a button held must not change
    // it.
    EXPECT_EQ(app.design().items[0].x, 162);
}

TEST_F(CanvasInputTest, EachGestureRunsFromPressToRelease) {
    using Gesture = LabelCanvas::Gesture;
    LabelApp& app = start_rendered();
    LabelCanvas* canvas = app.canvas();
    const QPointF on_item(160 * 2, 48 * 2);
    EXPECT_EQ(canvas->gesture(), Gesture::Idle);

    // On an item: pressing, then moving it (a screen pixel at zoom 2 is no label pixel yet;
    // Alt keeps the item from snapping back to the label's centre line).
    mouse(canvas, QEvent::MouseButtonPress, on_item);
    EXPECT_EQ(canvas->gesture(), Gesture::Pressing);
    mouse(canvas, QEvent::MouseMove, on_item + QPointF(1, 0), Qt::AltModifier);
    EXPECT_EQ(canvas->gesture(), Gesture::MovingItems);
    // The gesture has begun although the item is still in place: half a label pixel rounds to 0.
    EXPECT_EQ(app.design().items[0].x, 160);
    mouse(canvas, QEvent::MouseMove, on_item + QPointF(4, 0), Qt::AltModifier);
    // The distance counts from the press and not from the last move: 4 screen pixels are 2 label
    // pixels, giving 162.
    EXPECT_EQ(app.design().items[0].x, 162);
    mouse(canvas, QEvent::MouseButtonRelease, on_item + QPointF(4, 0));
    EXPECT_EQ(canvas->gesture(), Gesture::Idle);

    // On empty space: a rubber band, shown once the pointer moves, gone at the release.
    mouse(canvas, QEvent::MouseButtonPress, QPointF(1, 1));
    EXPECT_EQ(canvas->gesture(), Gesture::RubberBand);
    EXPECT_FALSE(canvas->band().has_value());
    mouse(canvas, QEvent::MouseMove, QPointF(30, 20));
    // The band stays in screen pixels and runs from the press at (1, 1) to the pointer at (30,
    // 20), so it is 29 wide and 19 high.
    EXPECT_EQ(canvas->band(), std::optional<QRect>(QRect(1, 1, 29, 19)));
    mouse(canvas, QEvent::MouseButtonRelease, QPointF(30, 20));
    EXPECT_EQ(canvas->gesture(), Gesture::Idle);
    EXPECT_FALSE(canvas->band().has_value());
    // The press on empty space cleared the selection, so the Shift press that follows has
    // something to add.
    EXPECT_TRUE(app.document().selection().ids.empty());

    // Shift on an item: it joins the selection, and the pointer moves nothing until released.
    mouse(canvas, QEvent::MouseButtonPress, on_item + QPointF(4, 0), Qt::ShiftModifier);
    EXPECT_EQ(canvas->gesture(), Gesture::Toggled);
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(0));
    mouse(canvas, QEvent::MouseMove, on_item + QPointF(40, 0), Qt::ShiftModifier);
    EXPECT_EQ(app.design().items[0].x, 162);
    mouse(canvas, QEvent::MouseButtonRelease, on_item + QPointF(40, 0), Qt::ShiftModifier);
    EXPECT_EQ(canvas->gesture(), Gesture::Idle);
}

// A drag reaches the document directly, not through the panel's fields: a half-typed Angle
// field neither stops it nor is overwritten by it, and applies once it reads as a number.
TEST_F(CanvasInputTest, FaultyAngleFieldNeitherBlocksADragNorIsOverwritten) {
    LabelApp& app = start_rendered();
    const QPointF start(160 * 2, 48 * 2);
    app.properties().p_angle().set_text("");
    mouse(app.canvas(), QEvent::MouseButtonPress, start);
    mouse(app.canvas(), QEvent::MouseMove, start + QPointF(20, 0));
    mouse(app.canvas(), QEvent::MouseButtonRelease, start + QPointF(20, 0));
    // 20 screen pixels are 10 label pixels at zoom 2. The empty Angle field has no readable
    // number, so a drag that went through the fields would have failed here.
    EXPECT_EQ(app.design().items[0].x, 170);
    EXPECT_EQ(app.properties().p_x().get(), 170) << "the field shows the drag";
    EXPECT_EQ(app.properties().p_angle().text(), "") << "the half-typed field keeps its text";

    // The box is still empty, so the keys spell "30" and the angle applies as soon as the text is
    // a number.
    QTest::keyClicks(app.properties().angle_spin(), "30");
    EXPECT_EQ(app.design().items[0].angle, 30);
    // Applying the angle must not bring back the x from before the drag.
    EXPECT_EQ(app.design().items[0].x, 170);
    // The item has moved and turned, so its box must be worked out again before it can be pressed
    // at its new place.
    flush_render();
    const QPointF moved(170 * 2, 48 * 2);
    mouse(app.canvas(), QEvent::MouseButtonPress, moved);
    mouse(app.canvas(), QEvent::MouseMove, moved + QPointF(20, 0));
    mouse(app.canvas(), QEvent::MouseButtonRelease, moved + QPointF(20, 0));
    EXPECT_EQ(app.design().items[0].x, 180);
}

TEST_F(CanvasInputTest, ArrowKeysNudgeOnceTheCanvasHasFocus) {
    LabelApp& app = start_rendered();
    app.show();
    // Keyboard focus needs an active window, which is why this test shows the application.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app));
    app.properties().prop_text()->setFocus();
    // The key goes to the text box, where it moves the cursor and not the item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(app.design().items[0].x, 160) << "arrows do nothing before the canvas is clicked";

    const QPointF on_item(160 * 2, 48 * 2);
    mouse(app.canvas(), QEvent::MouseButtonPress, on_item);
    mouse(app.canvas(), QEvent::MouseButtonRelease, on_item);
    // The click is what gives the canvas the focus; without it the keys below would still reach
    // the text box.
    ASSERT_EQ(QApplication::focusWidget(), app.canvas());
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int x, y;
    };
    // The positions build on one another, starting at (160, 48): an arrow moves the item by 1
    // pixel and Shift makes it 10. The order of the rows therefore matters.
    const std::vector<Case> cases{
        {Qt::Key_Right, Qt::NoModifier, 161, 48}, {Qt::Key_Right, Qt::ShiftModifier, 171, 48},
        {Qt::Key_Up, Qt::NoModifier, 171, 47},    {Qt::Key_Down, Qt::ShiftModifier, 171, 57},
        {Qt::Key_Left, Qt::ShiftModifier, 161, 57}, {Qt::Key_Left, Qt::NoModifier, 160, 57},
    };
    for (const Case& c : cases) {
        // Sent to whichever widget has the focus, so the canvas must also keep it from one arrow
        // key to the next.
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(std::make_pair(app.design().items[0].x, app.design().items[0].y), std::make_pair(c.x, c.y));
    }

    app.add_text("second");
    // Adding text may have moved the focus elsewhere, and the deleting keys are meant for the
    // canvas.
    app.canvas()->setFocus();
    QTest::keyClick(app.canvas(), Qt::Key_Delete);
    EXPECT_EQ(app.design().items.size(), 1u);
    // Delete removed the new text and selected the item left over, so Backspace, which does the
    // same, has something to remove.
    QTest::keyClick(app.canvas(), Qt::Key_Backspace);
    EXPECT_TRUE(app.design().items.empty());
    app.hide();
}

}  // namespace
}  // namespace tagforge::testing
