// The canvas area: Fit and the zoom by hand, scrolling, label coordinates of the pointer at
// every zoom and scroll position, the feed mark and the label's outline.

#include <cmath>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "canvas.h"
#include "editor_fixture.h"
#include "theme.h"
#include "zoom.h"

namespace tagforge::testing {
namespace {

// The table pins both limits of the fit at once: the start zoom for the label's length caps it
// from above, and 25 % is the lowest step it falls to even when the label still does not fit.
// Comparing doubles with EXPECT_EQ is sound here because each step is a multiple of a quarter,
// which binary floating point holds exactly.
TEST(FitZoom, LargestStepUpToTheStartZoomThatShowsTheWholeLabel) {
    struct Case {
        const char* what;
        // label is in label pixels and grows with the zoom; area and extra are in screen pixels
        // and do not. The default label at 2 thus needs 320 * 2 + 64 = 704 across and 96 * 2 + 24
        // = 216 down, and the rows with 703 and 215 drop to 1.
        PixelSize label, area, extra;
        double zoom;
    };
    const PixelSize marks{64, 24};
    const PixelSize window{746, 440};  // the canvas area of the window at its opening size
    const std::vector<Case> cases{
        {"12 x 40 mm default", {320, 96}, window, marks, 2},
        {"default, exactly room for zoom 2", {320, 96}, {704, 216}, marks, 2},
        {"default, one pixel short across", {320, 96}, {703, 216}, marks, 1},
        {"default, one pixel short down", {320, 96}, {704, 215}, marks, 1},
        {"default in a large area stays at 2", {320, 96}, {2000, 1000}, marks, 2},
        {"50 x 30 mm: whole label at 1", {400, 240}, window, marks, 1},
        {"50 x 30 mm, a low area: 50 %", {400, 240}, {680, 200}, marks, 0.5},
        {"100 x 50 mm: 75 %", {800, 400}, window, marks, 0.75},
        {"100 x 50 mm, exactly room for 75 %", {800, 400}, {664, 324}, marks, 0.75},
        {"100 x 50 mm, one pixel short: 50 %", {800, 400}, {663, 324}, marks, 0.5},
        {"15 x 22 mm: 4 too wide, 3 fits", {176, 120}, window, marks, 3},
        {"15 x 22 mm, a low area: 2", {176, 120}, {746, 300}, marks, 2},
        {"15 x 22 mm in a large area", {176, 120}, {1000, 600}, marks, 4},
        {"12 x 30 mm: 3 too wide with the marks", {240, 96}, window, marks, 2},
        {"12 x 30 mm, a wider area: 3", {240, 96}, {784, 312}, marks, 3},
        {"200 mm: 25 %", {1600, 96}, window, marks, 0.25},
        {"400 mm: 25 % and the area scrolls", {3200, 96}, window, marks, 0.25},
        {"tiny 1 x 1 mm: never above 4", {8, 8}, window, marks, 4},
        {"area not known yet: the start zoom", {176, 96}, {0, 0}, marks, 4},
        {"area of no height is not known either", {320, 96}, {640, 0}, marks, 2},
        {"no marks", {320, 96}, {640, 192}, {}, 2},
        {"huge label", {2'000'000'000, 96}, window, marks, 0.25},
    };
    // The rows also show that either direction alone can decide. For 176 x 120 in the window, 4
    // needs 704 + 64 = 768 of 746 across, so 3 is taken; with a height of 300, 3 needs 360 + 24 =
    // 384 down, so 2 is taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fit_zoom(c.label, c.area, c.extra), c.zoom);
    }
    // The start zoom by label length, as labels were always shown.
    EXPECT_EQ(start_zoom(176), 4);
    // At 8 pixels per mm, 184, 248 and 368 are 23, 31 and 46 mm. Each is wider than 720 screen
    // pixels at the next larger step: 184 * 4 = 736, 248 * 3 = 744, 368 * 2 = 736.
    EXPECT_EQ(start_zoom(184), 3);
    EXPECT_EQ(start_zoom(248), 2);
    EXPECT_EQ(start_zoom(368), 1);
    EXPECT_EQ(start_zoom(1600), 1);
}

// The tests hold references into the running window, so each one goes through shown() first:
// sizes, scroll ranges and the fitted zoom mean nothing before the layout has run. The helpers
// take the label's size from the design, not from fixed numbers, so they serve any label.
class ZoomTest : public EditorTest {
protected:
    // The window shown at `size` (its default size when empty) with the layout settled.
    LabelApp& shown(LabelApp& app, QSize size = {}) {
        // A default-constructed QSize is invalid, which is how "keep the default size" is told
        // apart from a real size.
        if (size.isValid()) app.resize(size);
        app.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app));
        // Showing and resizing post layout events. They are worked off before the render is
        // flushed, so that tests start from the final size of the area.
        QCoreApplication::processEvents();
        flush_render();
        return app;
    }
    // The design goes in through the settings, so they must be written before start() is called.
    // items is pasted in as raw JSON and has to be a complete array. A call with 12 and 200 gives
    // a label of 1600 x 96 pixels.
    LabelApp& start_with(int width_mm, int length_mm, const std::string& items = "[]") {
        write_settings(R"({"design": {"width_mm": )" + std::to_string(width_mm) + R"(, "length_mm": )" +
                       std::to_string(length_mm) + R"(, "preset": "Custom", "items": )" + items + "}}");
        return start();
    }
    // A scroll bar's maximum stays 0 while the content fits the viewport, so a maximum above 0 in
    // either direction means that part of the stage is hidden.
    static bool scrolls(const LabelApp& app) {
        return app.holder()->horizontalScrollBar()->maximum() > 0 || app.holder()->verticalScrollBar()->maximum() > 0;
    }
    // Whether the stage (label and marks) at `zoom` would fit the area with no scrolling.
    static bool fits_at(const LabelApp& app, double zoom) {
        const auto [w, h] = app.design().size_px();
        // The room is read anew on each call, so a test can resize the holder, process the events
        // and ask again.
        const QSize area = app.holder()->visible_area();
        const QSize extra = CanvasStage::extra();
        // Only the label is scaled. The marks keep their screen size and are added after scaling,
        // as in the fit itself; an exact match counts as fitting.
        return screen_extent(w, zoom) + extra.width() <= area.width() && screen_extent(h, zoom) + extra.height() <= area.height();
    }
};

TEST_F(ZoomTest, DefaultWindowShowsTheDefaultLabelAtZoomTwo) {
    LabelApp& app = shown(start());
    // No value for the choice means Fit is on. It is checked apart from the factor, since 2 could
    // just as well have been chosen by hand.
    EXPECT_FALSE(app.canvas_view().zoom_choice().has_value());
    EXPECT_EQ(app.canvas_view().zoom(), 2);
    EXPECT_EQ(app.canvas()->size(), QSize(640, 192));
    EXPECT_FALSE(scrolls(app));
    EXPECT_EQ(app.canvas_view().zoom_box()->currentText(), "Fit");
}

TEST_F(ZoomTest, FitShowsTheWholeLabelAndFollowsTheWindowSize) {
    struct Case {
        int width_mm, length_mm;
    };
    // The sizes cover both ways a fit can end in the default window: 30 x 50 and 12 x 40 mm reach
    // their start zooms of 1 and 2, while 15 x 22 and 12 x 22 mm would start at 4 but lack the
    // width and stop at 3.
    for (const Case& c : std::vector<Case>{{30, 50}, {15, 22}, {12, 22}, {12, 40}}) {
        SCOPED_TRACE(std::to_string(c.width_mm) + " x " + std::to_string(c.length_mm) + " mm");
        LabelApp& app = shown(start_with(c.width_mm, c.length_mm));
        const CanvasView& view = app.canvas_view();
        const auto [w, h] = app.design().size_px();
        // The zoom is a double. Storing it as an int loses nothing here, because all four labels
        // fit at a whole factor of at least 1.
        const int at_default = view.zoom();
        EXPECT_TRUE(fits_at(app, view.zoom()));
        EXPECT_FALSE(scrolls(app)) << "the whole label is visible";
        // Either the cap was reached or the next step would not fit; anything else would mean the
        // fit stopped too early. Adding 1 gives the next step only because the steps from 1
        // upwards are whole numbers.
        EXPECT_TRUE(view.zoom() == start_zoom(w) || !fits_at(app, view.zoom() + 1));

        // Taller window: more room; the factor never shrinks and stays the largest that fits.
        app.resize(app.width() + 600, app.height() + 500);
        // The fit follows the holder's new size, which is only known once the resize and layout
        // events have been handled.
        QCoreApplication::processEvents();
        EXPECT_GE(view.zoom(), at_default);
        EXPECT_TRUE(fits_at(app, view.zoom()));
        EXPECT_EQ(view.zoom(), start_zoom(w)) << "room for the start zoom";
        EXPECT_FALSE(view.render_pending()) << "re-fitting does not render";
        EXPECT_EQ(app.canvas()->size(), QSize(w * view.zoom(), h * view.zoom()));
    }
}

TEST_F(ZoomTest, FitShrinksWhenTheAreaShrinksAndAChosenZoomStays) {
    // The window is made large enough for the start zoom of this label: 4 needs 176 * 4 + 64 = 768
    // by 120 * 4 + 24 = 504 screen pixels.
    LabelApp& app = shown(start_with(15, 22), QSize(1900, 1300));
    const int large = app.canvas_view().zoom();
    ASSERT_EQ(large, 4);
    // The holder shrinks as the window would let it: resize the holder's room directly.
    app.holder()->setFixedHeight(180);
    QCoreApplication::processEvents();
    // With a height of 180, factor 2 would need 120 * 2 + 24 = 264 pixels, so the fit has to fall
    // to 1, which needs 144.
    EXPECT_LT(app.canvas_view().zoom(), large);
    EXPECT_TRUE(fits_at(app, app.canvas_view().zoom()) || app.canvas_view().zoom() == 1);
    EXPECT_FALSE(fits_at(app, app.canvas_view().zoom() + 1));

    // From here on the zoom is a choice. At 3 the stage is 120 * 3 + 24 = 384 pixels high, so it
    // has room at a height of 600 but not at 120; the zoom must ignore both changes, and in the
    // second the area scrolls instead.
    app.canvas_view().set_zoom(3);
    app.holder()->setFixedHeight(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.canvas_view().zoom(), 3) << "a zoom chosen by hand is kept";
    app.holder()->setFixedHeight(120);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.canvas_view().zoom(), 3);
    EXPECT_TRUE(scrolls(app));
}

TEST_F(ZoomTest, ZoomBoxButtonsAndShortcutsChangeTheZoom) {
    LabelApp& app = shown(start());
    // Shortcuts are delivered only in the active window, so without this wait the key steps could
    // do nothing and fail for a reason that has nothing to do with zooming.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app));
    app.canvas()->setFocus();
    QComboBox* box = app.canvas_view().zoom_box();
    // Changing a combo box's index from code does not emit activated(), which Qt keeps for choices
    // made by the user, so the signal is emitted by hand. A failed ASSERT_GE leaves only this
    // lambda; the step's own checks still run afterwards.
    const auto choose = [box](const char* text) {
        const int index = box->findText(QString::fromUtf8(text));
        ASSERT_GE(index, 0) << text;
        emit box->activated(index);
    };
    const auto key = [&app](const char* keys) { QTest::keySequence(app.canvas(), QKeySequence(QString::fromUtf8(keys))); };
    struct Step {
        std::function<void()> input;
        const char* what;
        double zoom;
        const char* box_text;
    };
    // The steps form one chain: each starts from the zoom the step before it left, so none can be
    // moved or removed alone. From Fit, the first press goes on from the fitted factor 2 to 3. At
    // 8 and at 25 % a further step in the same direction changes nothing, and below 1 the steps
    // are quarters.
    const std::vector<Step> steps{
        {[&] { key("Ctrl++"); }, "Ctrl++ from Fit", 3, "3\u00d7"},
        {[&] { key("Ctrl+="); }, "Ctrl+=", 4, "4\u00d7"},
        {[&] { key("Ctrl+-"); }, "Ctrl+-", 3, "3\u00d7"},
        {[&] { choose("8\u00d7"); }, "box 8x", 8, "8\u00d7"},
        {[&] { key("Ctrl++"); }, "Ctrl++ at 8", 8, "8\u00d7"},
        {[&] { key("Ctrl+0"); }, "Ctrl+0", 2, "Fit"},
        {[&] { app.canvas_view().zoom_out_btn()->click(); }, "out button from Fit", 1, "1\u00d7"},
        {[&] { key("Ctrl+-"); }, "Ctrl+- at 1", 0.75, "75 %"},
        {[&] { key("Ctrl+-"); }, "Ctrl+- at 75 %", 0.5, "50 %"},
        {[&] { choose("25 %"); }, "box 25 %", 0.25, "25 %"},
        {[&] { key("Ctrl+-"); }, "Ctrl+- at 25 %", 0.25, "25 %"},
        {[&] { app.canvas_view().zoom_in_btn()->click(); }, "in button at 25 %", 0.5, "50 %"},
        {[&] { choose("1\u00d7"); }, "box 1x", 1, "1\u00d7"},
        {[&] { app.canvas_view().zoom_in_btn()->click(); }, "in button", 2, "2\u00d7"},
        {[&] { choose("5\u00d7"); }, "box 5x", 5, "5\u00d7"},
        {[&] { choose("Fit"); }, "box Fit", 2, "Fit"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.input();
        EXPECT_EQ(app.canvas_view().zoom(), step.zoom);
        EXPECT_EQ(app.canvas_view().zoom_box()->currentText(), QString::fromUtf8(step.box_text));
        // The canvas has the size of the scaled label without the marks, for example 240 x 72 at
        // 75 % and 80 x 24 at 25 %.
        EXPECT_EQ(app.canvas()->size(), QSize(qRound(320 * step.zoom), qRound(96 * step.zoom)));
    }
    // Zoom In answers to both Ctrl++ and Ctrl+=, but its tooltip names just the first.
    EXPECT_EQ(app.actions().zoom_in->toolTip(), "Zoom In (Ctrl++)");
    EXPECT_EQ(app.actions().zoom_out->toolTip(), "Zoom Out (Ctrl+-)");
    EXPECT_EQ(app.actions().zoom_fit->toolTip(), "Zoom to Fit (Ctrl+0)");
}

TEST_F(ZoomTest, ZoomingShowsTheSamePictureEnlargedWithoutRendering) {
    LabelApp& app = shown(start());
    // Kept from before the zooming: a QImage's cache key stays the same as long as the same image
    // data is shared, so comparing keys later shows whether the picture was replaced.
    const QImage photo = app.canvas_view().photo();
    const Image expected = to_1bit(app.design().render().image);
    ASSERT_TRUE(app.canvas()->frame().has_value());
    // The default label is fitted at 2, so this frame is the reference that the frames at other
    // zooms are scaled from.
    const QRect frame_at_2 = *app.canvas()->frame();
    // The spy starts after shown() has flushed the first render, so its count must still be 0 at
    // the end of the test.
    QSignalSpy renders(&app.canvas_view(), &CanvasView::rendered);
    // The factors go up, down and up again, past the fitted 2 on both sides.
    for (int zoom : {3, 1, 8}) {
        SCOPED_TRACE(zoom);
        app.canvas_view().set_zoom(zoom);
        EXPECT_FALSE(app.canvas_view().render_pending());
        EXPECT_EQ(app.canvas_view().photo().cacheKey(), photo.cacheKey()) << "the picture is not made again";
        // Every label pixel a zoom x zoom square of its own value; sampled over a strip.
        const QImage shown = app.canvas()->grab(QRect(0, 40 * zoom, 320 * zoom, 8 * zoom)).toImage().convertToFormat(QImage::Format_RGB32);
        int mismatches = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Integer division leads each screen pixel back to its label pixel: at zoom 3, (7,
                // 4) in the strip belongs to label pixel (2, 41). Pixels in the frame colour are
                // let through, because the selection frame is drawn over the picture.
                if (qGray(shown.pixel(x, y)) != expected.at(x / zoom, 40 + y / zoom) &&
                    shown.pixel(x, y) != app.canvas()->frame_color().rgb()) {
                    // Mismatches are counted and checked once after the loops, so a wrong picture
                    // gives one failure and not thousands.
                    ++mismatches;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        // The selection frame follows the zoom: the box's label edges times the zoom, 2 px out.
        ASSERT_TRUE(app.canvas()->frame().has_value());
        const QRect frame = *app.canvas()->frame();
        // Cross-multiplied to stay in whole numbers. A left edge at label pixel 30 puts the frame
        // at 58 for zoom 2 and at 88 for zoom 3, and (88 + 2) * 2 equals (58 + 2) * 3.
        EXPECT_EQ((frame.left() + 2) * 2, (frame_at_2.left() + 2) * zoom);
        // The bottom edge lies 2 pixels outside in the other direction, hence the minus.
        EXPECT_EQ((frame.bottom() - 2) * 2, (frame_at_2.bottom() - 2) * zoom);
    }
    // Going back to Fit and then resizing makes the fit pick its factor again, the other path on
    // which a needless render could start.
    app.canvas_view().zoom_fit();
    app.resize(app.width() + 300, app.height() + 200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.canvas_view().render_pending());
    EXPECT_EQ(renders.count(), 0);
}

TEST_F(ZoomTest, CtrlWheelZoomsAroundThePointerAndPlainWheelScrolls) {
    LabelApp& app = shown(start());
    app.canvas_view().set_zoom(6);  // 1920 x 576: scrolls both ways
    ASSERT_TRUE(scrolls(app));
    QWidget* viewport = app.holder()->viewport();
    // A wheel turned over the canvas: the canvas lets it pass, and Qt hands it on to the
    // scroll area's viewport (sent events are not passed on, so the test hands it on).
    const auto wheel = [&](QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
        // The same spot is needed in both widgets' coordinates, since a wheel event carries its
        // position relative to the widget that receives it.
        const QPoint local = app.canvas()->mapFrom(viewport, at);
        QWheelEvent over_canvas(QPointF(local), QPointF(app.canvas()->mapToGlobal(local)), QPoint(), QPoint(0, delta),
                                Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(app.canvas(), &over_canvas);
        // An unaccepted event is the condition for Qt to pass a real wheel turn on to the parent;
        // if the canvas accepted it, the area would neither scroll nor zoom.
        EXPECT_FALSE(over_canvas.isAccepted());
        QWheelEvent over_viewport(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &over_viewport);
    };
    // Starting from the middle leaves room to scroll in every direction; at an end the bars would
    // be clamped and the point under the pointer could not be held.
    for (QScrollBar* bar : {app.holder()->horizontalScrollBar(), app.holder()->verticalScrollBar()}) bar->setValue(bar->maximum() / 2);
    // The anchor is off centre on purpose. If the zoom held the centre instead, going from 6 to 5
    // would shift the point here by 37 / 5 - 37 / 6, about 1.2 label pixels, which is more than
    // the tolerance across.
    const QPoint anchor(viewport->width() / 2 + 37, viewport->height() / 2 - 11);
    const QPointF label_point = QPointF(app.canvas()->mapFrom(viewport, anchor)) / app.canvas_view().zoom();

    // Qt counts 120 for one notch of a usual wheel, so -120 is one step out, 240 is two steps in
    // and 60 is half a step.
    wheel(anchor, -120, Qt::ControlModifier);
    EXPECT_EQ(app.canvas_view().zoom(), 5);
    const QPointF after = QPointF(app.canvas()->mapFrom(viewport, anchor)) / app.canvas_view().zoom();
    // Scroll bars move in whole screen pixels, so the point can be held only approximately; one
    // label pixel is allowed.
    EXPECT_NEAR(after.x(), label_point.x(), 1.0) << "the point under the pointer stays";
    EXPECT_NEAR(after.y(), label_point.y(), 1.0);
    wheel(anchor, 240, Qt::ControlModifier);
    EXPECT_EQ(app.canvas_view().zoom(), 7);
    wheel(anchor, 60, Qt::ControlModifier);
    EXPECT_EQ(app.canvas_view().zoom(), 7) << "half a notch waits for the other half";
    wheel(anchor, 60, Qt::ControlModifier);
    EXPECT_EQ(app.canvas_view().zoom(), 8);

    // At the top there is nothing above to scroll to, but plenty below, so a turn towards the user
    // must raise the value.
    app.holder()->verticalScrollBar()->setValue(0);
    const int scrolled = app.holder()->verticalScrollBar()->value();
    wheel(anchor, -120, Qt::NoModifier);
    EXPECT_EQ(app.canvas_view().zoom(), 8);
    EXPECT_GT(app.holder()->verticalScrollBar()->value(), scrolled);
}

// Items "a" near the label's left end and "b" near its right end of a 200 x 12 mm label.
constexpr const char* TWO_ITEMS =
    R"([{"kind": "text", "text": "a", "x": 100, "y": 48, "size": 30, "angle": 0, "bold": true, "align": "center"},
        {"kind": "text", "text": "b", "x": 1500, "y": 48, "size": 30, "angle": 0, "bold": true, "align": "center"}])";

TEST_F(ZoomTest, PointerWorksInLabelPixelsAtEveryZoomAndScrollPosition) {
    struct Case {
        int zoom;
        // One index is used for the boxes, the design's items and the document's ids, so all three
        // have to be in the same order.
        std::size_t item;
        int drag;  // screen pixels, right and down
        int moved;  // label pixels: drag / zoom, halves to even
    };
    // Both directions of a half are covered: 5 / 2 = 2.5 gives 2 and 20 / 8 = 2.5 gives 2, while
    // 12 / 8 = 1.5 gives 2. Between them, 13 / 5 = 2.6 rounds up to 3 and 10 / 3 rounds down to 3.
    const std::vector<Case> cases{
        {1, 0, 7, 7}, {1, 1, 7, 7}, {2, 1, 5, 2}, {3, 0, 10, 3}, {3, 1, 9, 3}, {5, 1, 13, 3}, {8, 0, 20, 2}, {8, 1, 12, 2},
    };
    LabelApp& app = shown(start_with(12, 200, TWO_ITEMS));
    // The pointer's own arithmetic: no snapping to the label's centre line the items sit on.
    app.actions().snap_to_guides->setChecked(false);
    QWindow* window = app.windowHandle();
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + " item " + std::to_string(c.item));
        app.canvas_view().set_zoom(c.zoom);
        flush_render();
        ASSERT_EQ(app.canvas_view().boxes().size(), 2u);
        const Box box = app.canvas_view().boxes()[c.item];
        // A copy, because the drag changes the item in the design.
        const Item before = app.design().items[c.item];
        // Scroll the item into view; the far item needs the view scrolled to the right.
        const QPoint centre((box.x0 + box.x1) / 2 * c.zoom, (box.y0 + box.y1) / 2 * c.zoom);
        // ensureVisible() expects coordinates of the scrolled widget, which is the stage and not
        // the canvas; the canvas is offset in it by the margin for the marks.
        const QPoint on_stage = app.canvas()->mapTo(app.holder()->widget(), centre);
        app.holder()->ensureVisible(on_stage.x(), on_stage.y(), 60, 60);
        QCoreApplication::processEvents();
        if (c.item == 1 && c.zoom > 1) {
            EXPECT_GT(app.holder()->horizontalScrollBar()->value(), 0);
        }

        // With nothing selected beforehand, the selection checked below can only come from the
        // press.
        app.document().select_one(std::nullopt);
        // The events are sent to the window, so the point is mapped after scrolling; mapped any
        // earlier, it would miss the item.
        const QPoint at = app.canvas()->mapTo(&app, centre);
        ASSERT_EQ(app.childAt(at), app.canvas()) << "the press lands on the canvas";
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(app.document().selection().ids.size(), 1u);
        EXPECT_EQ(app.document().primary(), app.document().ids()[c.item]) << "the item under the pointer";
        QTest::mouseMove(window, at + QPoint(c.drag, c.drag));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(c.drag, c.drag));
        EXPECT_EQ(app.design().items[c.item].x, before.x + c.moved);
        EXPECT_EQ(app.design().items[c.item].y, before.y + c.moved);
        // Takes the drag back, so that the next case finds the item in its original place.
        app.undo();
    }
}

TEST_F(ZoomTest, RubberBandSelectsInLabelPixelsWhenScrolled) {
    LabelApp& app = shown(start_with(12, 200, TWO_ITEMS));
    app.canvas_view().set_zoom(4);
    flush_render();
    // The box is in label pixels and does not depend on scrolling, so it can be read before the
    // view is moved.
    const Box far = app.canvas_view().boxes()[1];
    // A band from just left of "b" across it, with the view scrolled to the label's right end.
    app.holder()->horizontalScrollBar()->setValue(app.holder()->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // The press starts 10 label pixels left of the box and 5 above it, on empty label, because a
    // press on the item would drag it instead of opening a band.
    const QPoint start = app.canvas()->mapTo(&app, QPoint((far.x0 - 10) * 4, (far.y0 - 5) * 4));
    // The band ends only 2 label pixels inside the box, so touching an item is enough to select
    // it. An error in scale or scroll offset of more than that would miss it.
    const QPoint end = app.canvas()->mapTo(&app, QPoint((far.x0 + 2) * 4, (far.y0 + 2) * 4));
    ASSERT_EQ(app.childAt(start), app.canvas());
    app.document().select_one(std::nullopt);
    QTest::mousePress(app.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(app.windowHandle(), end);
    QTest::mouseRelease(app.windowHandle(), Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(app.document().selection().ids, std::vector<ItemId>{app.document().ids()[1]});
}

TEST_F(ZoomTest, FeedMarkLeftOfTheLabelAndOutlineVisibleInBothThemes) {
    for (const char* mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        // The theme is read from the settings at the start, so each pass writes them first and
        // starts a new window.
        write_settings(std::string(R"({"theme": ")") + mode + R"("})");
        LabelApp& app = shown(start());
        CanvasStage* stage = app.holder()->stage();
        // The canvas geometry is relative to the stage, so its coordinates serve directly as pixel
        // positions in a picture of the stage.
        const QImage picture = stage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect label = app.canvas()->geometry();
        const QColor backdrop = app.holder()->background();
        // Sum of the channel differences, from 0 for equal colours to 765 for black against white.
        // A difference of 60 counts as visible below.
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // The outline: the pixel just outside each edge stands out from the backdrop.
        for (const QPoint& outside : {QPoint(label.left() - 1, label.center().y()), QPoint(label.right() + 1, label.center().y()),
                                      QPoint(label.center().x(), label.top() - 1), QPoint(label.center().x(), label.bottom() + 1)}) {
            EXPECT_GE(distance(picture.pixelColor(outside), backdrop), 60) << outside.x() << "," << outside.y();
        }
        // The mark: drawn in the margin left of the label, nothing of it right of the label.
        const auto marked = [&](int x0, int x1) {
            int count = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = x0; x < x1; ++x) count += distance(picture.pixelColor(x, y), backdrop) >= 60;
            }
            return count;
        };
        // Two columns on each side of the label are left out, so that its outline is not counted
        // as part of the mark: the left range ends before left - 2 and the right one begins at
        // right + 3.
        EXPECT_GT(marked(0, label.left() - 2), 40);
        EXPECT_EQ(marked(label.right() + 3, picture.width()), 0);
        const QLineF arrow = stage->feed_arrow();
        EXPECT_LT(arrow.p2().x(), arrow.p1().x()) << "the arrow points away from the left edge";
        EXPECT_LT(arrow.p1().x(), label.left());
        // The window goes before the next theme is written and started. app and stage refer to it
        // and must not be used after this line.
        app_.reset();
    }
}

TEST_F(ZoomTest, Shots) {
    // This test only saves pictures for looking at, so it is skipped unless a directory for them
    // is named.
    if (qEnvironmentVariableIsEmpty("TAGFORGE_SHOTS_DIR")) GTEST_SKIP() << "TAGFORGE_SHOTS_DIR not set";
    {
        // The label is 400 x 240 pixels. The two corner texts mirror each other, 14 and 12 pixels
        // from their edges (400 - 386 and 240 - 228), so a cut-off edge would show in the picture.
        LabelApp& app = shown(start_with(30, 50, R"([{"kind": "text", "text": "Edge to edge", "x": 200, "y": 120, "size": 60, "angle": 0, "bold": true, "align": "center"},
            {"kind": "text", "text": "TL", "x": 14, "y": 12, "size": 20, "angle": 0, "bold": true, "align": "center"},
            {"kind": "text", "text": "BR", "x": 386, "y": 228, "size": 20, "angle": 0, "bold": true, "align": "center"}])"));
        save_shot(app, "zoom_50x30_fitted.png");
        app_.reset();
    }
    {
        // A mark every 40 mm or so along a 200 mm label.
        std::string marks;
        // Positions are converted at 8 pixels per mm, so the last text sits at 1560 of 1600
        // pixels. The comma is put before each entry but the first to keep the array valid JSON.
        for (int mm : {5, 40, 80, 120, 160, 195}) {
            marks += std::string(marks.empty() ? "" : ", ") + R"({"kind": "text", "text": ")" + std::to_string(mm) +
                     R"( mm", "x": )" + std::to_string(mm * 8) + R"(, "y": 48, "size": 36, "angle": 0, "bold": true, "align": "center"})";
        }
        LabelApp& app = shown(start_with(12, 200, "[" + marks + "]"));
        app.canvas_view().set_zoom(2);
        flush_render();
        // Three fifths of the way along, both ends of the label lie outside the view, so the
        // picture shows the scrolled state and not one of its limits.
        app.holder()->horizontalScrollBar()->setValue(app.holder()->horizontalScrollBar()->maximum() * 3 / 5);
        QCoreApplication::processEvents();
        save_shot(app, "zoom_200mm_scrolled.png");
        app_.reset();
    }
    for (const char* mode : {"light", "dark"}) {
        write_settings(std::string(R"({"theme": ")") + mode + R"("})");
        LabelApp& app = shown(start());
        // Only the holder is saved here, not the whole window. The joined file name is a temporary
        // that lives until the call returns.
        save_shot(*app.holder(), (std::string("zoom_feed_mark_") + mode + ".png").c_str());
        app_.reset();
    }
}

}  // namespace
}  // namespace tagforge::testing
