// The canvas as a design tool: zoom below 1x and Fit at the opening size, handles that size
// every kind, the grid and smart guides while dragging, align and distribute, Tab through
// the items, the rulers, and outlines (the frame) that let clicks through to what is inside.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>

#include "data_uri.h"
#include "data_pane.h"
#include "editor_fixture.h"
#include "preferences_dialog.h"
#include "printer_settings_dialog.h"
#include "shape_items.h"
#include "zoom.h"

namespace tagforge::testing {
namespace {

// Drives a real label window through mouse, key and accessibility events and checks the design,
// the item boxes and the undo stack that result. The fixture keeps the running window in app_, and
// its helpers read boxes and handles from the last finished render, so a change has to be flushed
// before it is measured. Item positions and boxes are in label pixels, at 8 to the millimetre,
// while mouse positions are in canvas pixels, which are label pixels times the zoom. Tests that
// run several cases reset app_ at the end of each turn, so the next one opens a fresh window. A
// typical test places items, selects, drags or triggers an action, then compares the state before
// and after and undoes it.
class DesignToolTest : public EditorTest {
protected:
    // Showing alone is not enough: the window gets its final size from the events that follow, and
    // boxes and handles exist once the render is through. Hence the wait for exposure, then the
    // event loop, then the flush.
    LabelApp& shown(LabelApp& app) {
        app.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app));
        QCoreApplication::processEvents();
        flush_render();
        return app;
    }
    // A shown window on a custom label with exactly `items`, none selected, at `zoom`.
    LabelApp& with_items(int width_mm, int length_mm, std::vector<Item> items, std::optional<double> zoom = 1.0) {
        // The window is shown before the items are added, so the zoom chosen at opening depends on
        // the label and not on them.
        LabelApp& app = shown(start_empty(width_mm, length_mm));
        if (!items.empty()) app.document().add_items(std::move(items), QStringLiteral("Add"));
        app.document().select_one(std::nullopt);
        // Clears the undo steps made by the setup, so an undo in a test cannot take away the items
        // it was given.
        app.document().forget_history();
        // With nullopt the zoom stays as the window chose it at opening.
        if (zoom) app.canvas_view().set_zoom(*zoom);
        flush_render();
        return app;
    }
    // Returns a copy, so a box taken before a drag can be compared with the one after it. An index
    // past the last rendered item throws from at().
    Box box(std::size_t index) const { return app_->canvas_view().boxes().at(index); }
    // A drag on the canvas (canvas pixels), one move per pixel step along the way's end.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const std::function<void()>& before_release = {}) {
        LabelCanvas* canvas = app_->canvas();
        mouse(canvas, QEvent::MouseButtonPress, from);
        // Two moves are sent, one halfway and one at the end, so the gesture passes through a
        // middle state as a real drag does. The press carries no modifiers; Shift or Alt counts
        // from the first move on.
        mouse(canvas, QEvent::MouseMove, (from + to) / 2, modifiers);
        mouse(canvas, QEvent::MouseMove, to, modifiers);
        // Runs while the button is still down, which is the one moment when the guides of the drag
        // can be read.
        if (before_release) before_release();
        mouse(canvas, QEvent::MouseButtonRelease, to, modifiers);
        flush_render();
    }
    // Handles belong to the selection, so an item must be selected first. A handle that is not
    // there records a failure and gives (0, 0); the test then goes on from that point rather than
    // stopping.
    QPointF handle_at(Handle wanted) const {
        for (const auto& [handle, at] : app_->canvas()->handles()) {
            if (handle == wanted) return at;
        }
        ADD_FAILURE() << "no handle " << wanted.sx << "," << wanted.sy;
        return {};
    }
    // Turns a box in label pixels into the canvas point of its middle. Dividing by 2.0 keeps the
    // half pixel of a box with an odd width.
    static QPointF centre(const Box& box, double zoom) {
        return QPointF((box.x0 + box.x1) / 2.0 * zoom, (box.y0 + box.y1) / 2.0 * zoom);
    }
};

// The position is the middle of the item, not its corner, as for the other builders below.
Item text_item(const std::string& text, int x, int y, int size) { return Item("text", text, x, y, size); }

// A box keeps its height in the size field and its width in an option. With x and y as the middle,
// box_item(60, 50, 40, 20) covers 40 to 80 across and 40 to 60 down.
Item box_item(int x, int y, int width, int height, bool fill = true) {
    Item item = Item::of_kind("box", "", x, y, height);
    item.options["width"] = width;
    item.options["fill"] = fill;
    return item;
}

// Builds an all-black picture of 40 by 20 pixels in memory, so no file is needed. The image item
// carries it as a PNG data URI; the view passed on borrows from bytes, which lives until the call
// is done.
Item picture_item(int x, int y, int size) {
    QImage picture(40, 20, QImage::Format_Grayscale8);
    picture.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Item::of_kind("image", make_data_uri("image/png", std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))), x, y, size);
}

// ---- Zoom below 1x, Fit and the opening size

TEST(OpeningWindowSize, EightyPercentOfTheScreenOrThePreferredSize) {
    // 80 % of 1600 by 1000 is 1280 by 800, which is above the preferred size both ways and so is
    // taken.
    EXPECT_EQ(opening_window_size({1200, 700}, {1600, 1000}), QSize(1280, 800));
    // 80 % of 1366 by 740 is about 1093 by 592, below the preferred size in both directions.
    EXPECT_EQ(opening_window_size({1200, 700}, {1366, 740}), QSize(1200, 700)) << "a small screen: the preferred size";
    EXPECT_EQ(opening_window_size({1200, 700}, {3840, 2100}), QSize(3072, 1680));
}

TEST(ZoomSteps, StepsRunThroughTheFractionsAndStopAtTheEnds) {
    // The steps are not even: below 1 they go by quarters, and from 1 the next one up is 2.
    EXPECT_EQ(stepped_zoom(1, -1), 0.75);
    // Two steps down from 0.75 land on 0.25, so there is one step between them.
    EXPECT_EQ(stepped_zoom(0.75, -2), 0.25);
    // At either end a further step returns the same zoom; the check at 8 below is the upper end.
    EXPECT_EQ(stepped_zoom(0.25, -1), 0.25);
    EXPECT_EQ(stepped_zoom(0.75, 1), 1);
    EXPECT_EQ(stepped_zoom(1, 1), 2);
    EXPECT_EQ(stepped_zoom(8, 1), 8);
    EXPECT_EQ(screen_extent(400, 0.75), 300);
    // 401 × 0.75 is 300.75. Cutting that to 300 would lose part of the last label column.
    EXPECT_EQ(screen_extent(401, 0.75), 301) << "rounded up: nothing is cut";
}

TEST_F(DesignToolTest, FitShowsLargeLabelsWholeAtTheOpeningSize) {
    struct Case {
        int width_mm, length_mm;
        double most;  // the zoom cannot be above this and show the whole label
    };
    for (const Case& c : std::vector<Case>{{30, 50, 1}, {50, 100, 0.75}}) {
        SCOPED_TRACE(std::to_string(c.length_mm) + " x " + std::to_string(c.width_mm) + " mm");
        // The label size goes into the settings before the window starts, because the fit happens
        // as the window opens.
        write_settings(R"({"design": {"preset": "Custom", "width_mm": )" + std::to_string(c.width_mm) +
                       R"(, "length_mm": )" + std::to_string(c.length_mm) + "}}");
        LabelApp& app = shown(start());
        const CanvasView& view = app.canvas_view();
        // Width in millimetres is the label's height on screen: 50 mm wide by 100 mm long gives w
        // = 800 and h = 400.
        const auto [w, h] = app.design().size_px();
        EXPECT_LE(view.zoom(), c.most);
        // The whole label and its marks in the view, and no larger step would be.
        const QSize area = app.holder()->visible_area();
        // The stage around the label takes room of its own, which has to be added to the scaled
        // label before comparing it with the visible area.
        const QSize extra = CanvasStage::extra();
        EXPECT_LE(screen_extent(w, view.zoom()) + extra.width(), area.width());
        EXPECT_LE(screen_extent(h, view.zoom()) + extra.height(), area.height());
        // Shows that the fit is the largest possible one: the next step must overflow in at least
        // one direction. This works because these labels open at 1 or less, well below the top
        // step, where stepping up would give the same zoom again.
        const double larger = stepped_zoom(view.zoom(), 1);
        EXPECT_TRUE(screen_extent(w, larger) + extra.width() > area.width() ||
                    screen_extent(h, larger) + extra.height() > area.height());
        // A maximum of 0 means there is nowhere to scroll to, so the whole stage is in view.
        EXPECT_EQ(app.holder()->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(app.holder()->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(app.canvas()->size(), QSize(screen_extent(w, view.zoom()), screen_extent(h, view.zoom())));
        // Closes this window so the next turn starts one that reads its own settings.
        app_.reset();
    }
}

TEST_F(DesignToolTest, BelowOneTheLabelIsAveragedToGreyAndThinLinesStay) {
    // A level line one pixel high: sampled at 25 % it could vanish; averaged it shows grey.
    Item line = Item::of_kind("line", "", 200, 101, 0);
    // With a size of 0 the line is level. It runs from 50 to 350 across, on a single row of the
    // 240 rows of the label.
    line.options["width"] = 300;
    line.options["stroke"] = 1;
    LabelApp& app = with_items(30, 50, {line}, 0.25);
    ASSERT_EQ(app.canvas_view().zoom_box()->currentText(), "25 %");
    // 30 by 50 mm is 400 by 240 label pixels, and a quarter of that is 100 by 60.
    ASSERT_EQ(app.canvas()->size(), QSize(100, 60));
    const QImage shown = app.canvas()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int darkest = 255;
    // Canvas column 50 stands for label columns 200 to 203, the middle of the line. One black row
    // averaged with three white ones gives about 191, which lies between the two bounds below.
    for (int y = 0; y < shown.height(); ++y) darkest = std::min(darkest, int(qGray(shown.pixel(50, y))));
    EXPECT_LT(darkest, 230) << "the line shows";
    EXPECT_GT(darkest, 0) << "as grey, a quarter of a black pixel row";
}

TEST_F(DesignToolTest, ZoomBoxKeepsTheSelectionInView) {
    // Today's defect: choosing 4x showed the label's top-left corner, not the selected item.
    LabelApp& app = with_items(12, 100, {text_item("left", 40, 48, 30), text_item("far right", 700, 48, 30)}, std::nullopt);
    // The item at 700 is centred 2800 canvas pixels from the left at 4x, far outside a view that
    // stayed at the label's left end.
    app.document().select_one(app.document().ids()[1]);
    QComboBox* box = app.canvas_view().zoom_box();
    // Qt sends activated for a choice by the user and not for a change made in code, so the signal
    // is emitted by hand to stand for the click.
    emit box->activated(box->findText(QStringLiteral("4\u00d7")));
    ASSERT_EQ(app.canvas_view().zoom(), 4);
    ASSERT_TRUE(app.canvas()->frame().has_value());
    const QRect frame = *app.canvas()->frame();
    QWidget* viewport = app.holder()->viewport();
    // The frame is in canvas coordinates and the canvas moves as it is scrolled. Mapping to the
    // viewport gives the place the user sees.
    const QRect in_view(app.canvas()->mapTo(viewport, frame.topLeft()), frame.size());
    EXPECT_TRUE(viewport->rect().contains(in_view)) << in_view.x() << "," << in_view.y();
    // Zooming out by key keeps it in view as well.
    app.canvas_view().zoom_out();
    // The frame is read again, since its size and place on the canvas change with the zoom.
    const QRect after = *app.canvas()->frame();
    EXPECT_TRUE(viewport->rect().contains(QRect(app.canvas()->mapTo(viewport, after.topLeft()), after.size())));
}

// ---- Handles

TEST_F(DesignToolTest, HandleDragSizesEachKindInOneUndoStep) {
    struct Case {
        const char* what;
        Item item;
        // The signs name the side: {1, 1} is the bottom-right corner, {1, -1} the top-right one
        // and {-1, 0} the middle of the left side.
        Handle handle;
        // The drag in label pixels, from the item's box (width w, height h).
        std::function<QPointF(double w, double h)> by;
        bool shift;
        std::function<void(const Item& before, const Item& after)> check;
    };
    const auto size_doubled = [](const Item& before, const Item& after) { EXPECT_EQ(after.size, before.size * 2); };
    // For a barcode the size is the height of the bars, and the width of the code follows from the
    // module option. That is why the two barcode cases below check different values.
    Item barcode = Item::of_kind("barcode", "12345", 200, 120, 60);
    Item qr = Item::of_kind("qr", "tagforge", 200, 120, 80);
    const std::vector<Case> cases{
        {"text: the bottom edge down by its height", text_item("Hi", 200, 120, 40), {1, 1},
         [](double, double h) { return QPointF(0, h); }, false, size_doubled},
        {"emoji: the top-left corner out by its size", Item("emoji", "\xF0\x9F\x98\x80", 200, 120, 40), {-1, -1},
         [](double w, double h) { return QPointF(-w, -h); }, false, size_doubled},
        {"qr: the bottom-right corner", qr, {1, 1}, [](double w, double h) { return QPointF(w, h); }, false, size_doubled},
        {"picture: the top-right corner", picture_item(200, 120, 40), {1, -1},
         [](double, double h) { return QPointF(0, -h); }, false, size_doubled},
        {"barcode: across doubles the module", barcode, {1, 1}, [](double w, double) { return QPointF(w, 0); }, false,
         [](const Item& before, const Item& after) {
             // Dragging right by the full width doubles the code's width, which takes a module
             // twice as wide; the bars keep their height.
             EXPECT_EQ(after.option("module"), before.option("module").get<int>() * 2);
             EXPECT_EQ(after.size, before.size);
         }},
        {"barcode: down adds to the bar height", barcode, {1, 1}, [](double, double) { return QPointF(0, 16); }, false,
         [](const Item& before, const Item& after) {
             EXPECT_EQ(after.option("module"), before.option("module"));
             // Straight down changes just the bar height, pixel for pixel: 60 becomes 76.
             EXPECT_EQ(after.size, before.size + 16);
         }},
        {"box: width and height apart", box_item(200, 120, 80, 40), {1, 1}, [](double, double) { return QPointF(20, -10); },
         false,
         [](const Item&, const Item& after) {
             // Without Shift the two directions are independent: 80 + 20 is 100 across and 40 - 10
             // is 30 down.
             EXPECT_EQ(after.option("width"), 100);
             EXPECT_EQ(after.size, 30);
         }},
        {"box with Shift keeps its ratio", box_item(200, 120, 80, 40), {1, 1}, [](double, double) { return QPointF(40, 4); },
         true,
         [](const Item&, const Item& after) {
             // The drag asks for 120 / 80 = 1.5 across and 44 / 40 = 1.1 down. The larger factor
             // is used for both, so the height becomes 60 and the ratio stays 2 to 1.
             EXPECT_EQ(after.option("width"), 120);
             EXPECT_EQ(after.size, 60);
         }},
        {"box side handle: width only", box_item(200, 120, 80, 40), {-1, 0}, [](double, double) { return QPointF(-30, 25); },
         false,
         [](const Item&, const Item& after) {
             // The left side goes out by 30, so 80 becomes 110. The 25 pixels down are ignored, as
             // a side handle has no say in the height.
             EXPECT_EQ(after.option("width"), 110);
             EXPECT_EQ(after.size, 40);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelApp& app = with_items(30, 50, {c.item}, 1.0);
        // The handles appear with the selection, so this has to come before handle_at.
        app.document().select_one(app.document().ids()[0]);
        const Box start = box(0);
        const Item before = app.design().items[0];
        const int steps = app.document().undo_stack().count();
        const QPointF from = handle_at(c.handle);
        // The drag is given in multiples of the rendered box, because the width of a text or a
        // code is known from the render and not from the item.
        drag(from, from + c.by(start.x1 - start.x0, start.y1 - start.y0), c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        const Item after = app.design().items[0];
        c.check(before, after);
        // The opposite corner or side stays where it was, to a pixel or two.
        const Box end = box(0);
        // Items are placed by their middle, so sizing has to move them too: a box from 160 to 240
        // that grows to 100 wide with its left edge fixed has its middle go from 200 to 210. The
        // two pixels allow for rounding.
        if (c.handle.sx > 0) {
            EXPECT_NEAR(end.x0, start.x0, 2);
        } else if (c.handle.sx < 0) {
            EXPECT_NEAR(end.x1, start.x1, 2);
        }
        if (c.handle.sy > 0) {
            EXPECT_NEAR(end.y0, start.y0, 2);
        } else if (c.handle.sy < 0) {
            EXPECT_NEAR(end.y1, start.y1, 2);
        }
        EXPECT_EQ(app.document().undo_stack().count(), steps + 1) << "one undo step";
        app.undo();
        // Compares the whole item, so the one undo must bring back the position along with the
        // size or the module.
        EXPECT_EQ(app.design().items[0], before);
        app_.reset();
    }
}

TEST_F(DesignToolTest, SideHandlesOnlyForItemsWithAWidthOfTheirOwn) {
    LabelApp& app = with_items(12, 40, {text_item("Hi", 100, 48, 30), box_item(250, 48, 60, 40)});
    app.document().select_one(app.document().ids()[0]);
    EXPECT_EQ(app.canvas()->handles().size(), 4u) << "text without a box: corners";
    app.document().select_one(app.document().ids()[1]);
    // The two extra handles are on the left and right sides and change the width alone, which a
    // text without a box does not have to offer.
    EXPECT_EQ(app.canvas()->handles().size(), 6u) << "a shape: corners and sides";
    app.document().select_one(std::nullopt);
    EXPECT_TRUE(app.canvas()->handles().empty());
}

// ---- Grid and guides

TEST_F(DesignToolTest, DragSnapsToAnotherItemsEdgeWithAGuideAndNotWithAlt) {
    // Item 0 at the left, item 1 at the right; item 1 is dragged until its left edge comes
    // 3 label pixels from item 0's right edge.
    const std::vector<Item> items{box_item(100, 100, 60, 40), box_item(260, 140, 40, 30)};
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt held" : "snapping");
        LabelApp& app = with_items(30, 50, items, 1.0);
        // The fixed box covers 70 to 130 across and the moving one 240 to 280.
        const Box fixed = box(0), moving = box(1);
        // Here 130 + 3 - 240 is -107, which leaves the edges 3 pixels apart: near enough to snap,
        // and far enough to tell a snapped box from one that was not.
        const double dx = (fixed.x1 + 3) - moving.x0;
        std::vector<Guide> seen;
        // Seven pixels up brings the moving top from 125 to 118, also near the bottom of the fixed
        // box at 120. The checks therefore look at the position across and at the first guide.
        drag(centre(moving, 1), centre(moving, 1) + QPointF(dx, -7), alt ? Qt::AltModifier : Qt::NoModifier,
             [&] { seen = app.canvas()->guides(); });
        const Box moved = box(1);
        if (alt) {
            EXPECT_EQ(moved.x0, fixed.x1 + 3);
            EXPECT_TRUE(seen.empty());
        } else {
            EXPECT_EQ(moved.x0, fixed.x1) << "snapped onto the edge";
            ASSERT_FALSE(seen.empty());
            // The guide stands at the edge that was met, in label pixels (130), and true marks it
            // as a guide for the horizontal position.
            EXPECT_EQ(seen.front(), (Guide{true, double(fixed.x1)}));
        }
        EXPECT_TRUE(app.canvas()->guides().empty()) << "gone with the release";
        app_.reset();
    }
}

TEST_F(DesignToolTest, DragSnapsToTheGridWhenShownAndNotWithAlt) {
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt held" : "snapping");
        // A single item, so there is no edge of another one to snap to. It covers 86 to 116 across
        // and 51 to 71 down.
        LabelApp& app = with_items(30, 50, {box_item(101, 61, 30, 20)}, 1.0);
        app.actions().show_grid->setChecked(true);
        app.canvas_view().set_grid_spacing_mm(5);
        ASSERT_TRUE(app.canvas()->grid_shown());
        const Box start = box(0);
        drag(centre(start, 1), centre(start, 1) + QPointF(57, 33), alt ? Qt::AltModifier : Qt::NoModifier);
        const Box end = box(0);
        // 5 mm at 8 pixels each is a grid line every 40 label pixels. Edges are whole and middles
        // at most half a pixel off, which a double holds exactly, so comparing with 0 works.
        const auto on_grid = [](double v) { return std::fmod(v, 40.0) == 0; };
        if (alt) {
            // Alt turns the snapping off although the grid is still shown, so the box moves by
            // exactly the distance dragged.
            EXPECT_EQ(end.x0, start.x0 + 57);
            EXPECT_EQ(end.y0, start.y0 + 33);
        } else {
            // Either edge or the middle may be the part that meets the grid. Unsnapped, the box
            // would cover 143 to 173, with its middle at 158, close to the line at 160.
            EXPECT_TRUE(on_grid(end.x0) || on_grid(end.x1) || on_grid((end.x0 + end.x1) / 2.0)) << end.x0;
            EXPECT_TRUE(on_grid(end.y0) || on_grid(end.y1) || on_grid((end.y0 + end.y1) / 2.0)) << end.y0;
            // No point is more than half a spacing, 20 pixels, from a grid line, so a larger shift
            // would mean the snap skipped a nearer one.
            EXPECT_LE(std::abs(end.x0 - (start.x0 + 57)), 20);
        }
        app_.reset();
    }
}

// ---- Align and distribute

TEST_F(DesignToolTest, AlignAndDistributeThreeItemsInOneStepEach) {
    // Across, the boxes cover 40 to 80, 135 to 165 and 300 to 360; down, they cover 40 to 60, 95
    // to 145 and 75 to 105. The expected values below come from these.
    const std::vector<Item> items{box_item(60, 50, 40, 20), box_item(150, 120, 30, 50), box_item(330, 90, 60, 30)};
    LabelApp& app = with_items(30, 50, items, 1.0);
    EXPECT_FALSE(app.actions().align_left->isEnabled()) << "nothing selected";
    app.document().select({app.document().ids()[0], app.document().ids()[1]}, app.document().ids()[1]);
    EXPECT_TRUE(app.actions().align_left->isEnabled());
    EXPECT_FALSE(app.actions().distribute_h->isEnabled()) << "distributing needs three";
    app.select_all();
    ASSERT_TRUE(app.actions().distribute_h->isEnabled());

    const int steps = app.document().undo_stack().count();
    app.actions().align_left->trigger();
    flush_render();
    EXPECT_EQ(box(0).x0, 40);
    EXPECT_EQ(box(1).x0, 40);
    EXPECT_EQ(box(2).x0, 40);
    EXPECT_EQ(app.document().undo_stack().count(), steps + 1);
    // Each command is undone before the next, so each one starts from the same three boxes.
    app.undo();

    app.actions().align_bottom->trigger();
    flush_render();
    // 145 is the lowest bottom edge of the three, that of item 1.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(box(i).y1, 145) << i;
    app.undo();

    app.actions().align_v_centres->trigger();
    flush_render();
    const int middle = (box(0).y0 + box(0).y1) / 2;
    // The heights 20, 50 and 30 need not centre on the same whole pixel, hence a tolerance of one.
    for (std::size_t i = 1; i < 3; ++i) EXPECT_NEAR((box(i).y0 + box(i).y1) / 2.0, middle, 1) << i;
    app.undo();

    // Gaps 95 - 80 = ... : the outer two stay, the middle one goes where the gaps are equal.
    app.actions().distribute_h->trigger();
    flush_render();
    EXPECT_EQ(box(0).x0, 40);
    EXPECT_EQ(box(2).x1, 360);
    // From 40 to 360 there are 320 pixels, of which the boxes take 40 + 30 + 60 = 130. The 190
    // left make two gaps of 95, so the middle box goes to 175 to 205.
    EXPECT_NEAR(box(1).x0 - box(0).x1, box(2).x0 - box(1).x1, 1);
    // The count is still one above the start because pushing a command drops the undone ones after
    // it from the stack.
    EXPECT_EQ(app.document().undo_stack().count(), steps + 1);

    app.actions().distribute_v->trigger();
    flush_render();
    // Down: item 0 (top 40), item 2 (75..105), item 1 (95..145).
    EXPECT_EQ(box(0).y0, 40);
    EXPECT_EQ(box(1).y1, 145);
    // The order is by place and not by list, so item 2 is the middle one here. 105 pixels less 100
    // for the boxes leave two gaps of 2.5, which whole pixels can meet to within one.
    EXPECT_NEAR(box(2).y0 - box(0).y1, box(1).y0 - box(2).y1, 1);
}

// ---- Flip

TEST_F(DesignToolTest, FlipMirrorsThePicturesAndShapesOfASelectionInOneStep) {
    // A size of 30 with a width of 60 makes the line slant. A level line would look the same after
    // a flip and prove nothing.
    Item line = Item::of_kind("line", "", 250, 60, 30);
    line.options["width"] = 60;
    const std::vector<Item> items{text_item("Hi", 80, 60, 30), picture_item(160, 60, 40), line};
    LabelApp& app = with_items(20, 50, items, 1.0);
    EXPECT_FALSE(app.actions().flip_h->isEnabled()) << "nothing selected";
    app.document().select_one(app.document().ids()[0]);
    EXPECT_FALSE(app.actions().flip_h->isEnabled()) << "a text does not flip";
    EXPECT_FALSE(app.actions().flip_v->isEnabled());
    app.select_all();
    ASSERT_TRUE(app.actions().flip_h->isEnabled());
    ASSERT_TRUE(app.actions().flip_v->isEnabled());
    const std::vector<Box> before = app.canvas_view().boxes();
    // At zoom 1 a pixel of the photo is a label pixel, so the boxes can index it directly.
    const QImage shown_before = app.canvas_view().photo();
    const int steps = app.document().undo_stack().count();

    app.actions().flip_h->trigger();
    flush_render();
    EXPECT_EQ(app.design().items[0], items[0]) << "the text stays as it was";
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(app.design().items[i].option("flip_h"), true) << i;
        // Flipping across must leave the other direction alone.
        EXPECT_EQ(app.design().items[i].option("flip_v"), false) << i;
    }
    EXPECT_EQ(app.canvas_view().boxes(), before) << "each about its own centre";
    // The line's dots on the canvas, mirrored within its box.
    const Box& at = before[2];
    const QImage shown = app.canvas_view().photo();
    // The last column of a box is x1 - 1, so for a box from 220 to 280 column 220 must now show
    // what 279 showed, and so on inwards.
    for (int y = at.y0; y < at.y1; ++y)
        for (int x = at.x0; x < at.x1; ++x)
            ASSERT_EQ(shown.pixel(x, y), shown_before.pixel(at.x1 - 1 - (x - at.x0), y)) << x << "," << y;
    EXPECT_EQ(app.document().undo_stack().count(), steps + 1) << "one undo step";
    EXPECT_EQ(app.document().undo_stack().undoText(), QStringLiteral("Flip Horizontally"));

    app.actions().flip_v->trigger();
    EXPECT_EQ(app.design().items[2].option("flip_v"), true);
    // Two undos, one for each flip, lead back to the items as they were added.
    app.undo();
    app.undo();
    EXPECT_EQ(app.design().items, items);

    // Both flips are Arrange commands, beside the others.
    const std::vector<QAction*> arrange = arrange_actions(app.actions());
    for (QAction* flip : {app.actions().flip_h, app.actions().flip_v})
        EXPECT_NE(std::find(arrange.begin(), arrange.end(), flip), arrange.end()) << flip->text().toStdString();
}

// ---- Keyboard

TEST_F(DesignToolTest, TabStepsThroughTheItemsInStackingOrderThenLeaves) {
    LabelApp& app = with_items(12, 40, {text_item("a", 50, 48, 30), text_item("b", 150, 48, 30), text_item("c", 250, 48, 30)});
    // Qt gives a widget the keyboard focus just in an active window, so without this wait the
    // hasFocus checks could fail on a slow desktop.
    app.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app));
    app.canvas()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(app.canvas()->hasFocus());
    const std::vector<ItemId>& ids = app.document().ids();
    // With nothing selected the first Tab takes the lowest item, and each further one goes up the
    // list.
    for (std::size_t i = 0; i < 3; ++i) {
        QTest::keyClick(app.canvas(), Qt::Key_Tab);
        EXPECT_EQ(app.document().primary(), ids[i]) << i;
        EXPECT_TRUE(app.canvas()->hasFocus());
        // The description follows the render, so it is read after the flush.
        flush_render();
        EXPECT_TRUE(app.canvas()->accessibleDescription().contains(QStringLiteral("item %1 of 3").arg(i + 1)))
            << app.canvas()->accessibleDescription().toStdString();
    }
    QTest::keyClick(app.canvas(), Qt::Key_Backtab);
    EXPECT_EQ(app.document().primary(), ids[1]);
    // Back on item 1, the first of these two Tabs selects the top item and the second finds none
    // above it and passes the focus on.
    QTest::keyClick(app.canvas(), Qt::Key_Tab);
    QTest::keyClick(app.canvas(), Qt::Key_Tab);
    EXPECT_EQ(app.document().primary(), ids[2]) << "the top item stays selected";
    EXPECT_FALSE(app.canvas()->hasFocus()) << "past the top item the focus moves on";
}

// Accessibility events the canvas sends, collected while a test runs.
std::vector<QAccessible::Event> canvas_events;
// Qt takes a plain function as its update handler, which cannot capture anything, so the canvas to
// watch and the events have to live outside the test.
QObject* watched_canvas = nullptr;
// Other widgets send events through the same handler; those are dropped here.
void collect_event(QAccessibleEvent* event) {
    if (event->object() == watched_canvas) canvas_events.push_back(event->type());
}

TEST_F(DesignToolTest, CanvasDescriptionSaysTheSelectedItemsKindSizeAndPlace) {
    // A box 80 × 40 px whose top-left corner is at (60, 28) px; a text above it.
    LabelApp& app = with_items(12, 40, {box_item(100, 48, 80, 40), text_item("Hello", 250, 48, 30)});
    EXPECT_EQ(app.canvas()->accessibleName(), QStringLiteral("Label canvas"));
    EXPECT_EQ(app.canvas()->accessibleDescription(), QStringLiteral("No item selected"));
    watched_canvas = app.canvas();
    canvas_events.clear();
    // Installed after the canvas is set and the list is emptied, so the handler finds both ready
    // at its first call.
    QAccessible::installUpdateHandler(collect_event);

    app.document().select_one(app.document().ids()[0]);
    EXPECT_EQ(app.canvas()->accessibleDescription(),
              QStringLiteral("Box, 10.0 \u00d7 5.0 mm at 7.5, 3.5 mm; item 1 of 2"));

    // Moved 5 px right and 9 px down: said once the canvas shows it there.
    QTest::keyClick(app.canvas(), Qt::Key_Right);
    for (int i = 0; i < 4; ++i) QTest::keyClick(app.canvas(), Qt::Key_Right);
    // An arrow key moves by 1 pixel and with Shift by 10, so ten down and one up make the nine.
    QTest::keyClick(app.canvas(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(app.canvas(), Qt::Key_Up);
    flush_render();
    // The corner goes from (60, 28) to (65, 37). Divided by 8 that is 8.125 and 4.625 mm, shown as
    // 8.1 and 4.6.
    EXPECT_EQ(app.canvas()->accessibleDescription(),
              QStringLiteral("Box, 10.0 \u00d7 5.0 mm at 8.1, 4.6 mm; item 1 of 2"));

    app.document().select_one(app.document().ids()[1]);
    const QString text = app.canvas()->accessibleDescription();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Text \"Hello\", "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" mm; item 2 of 2"))) << text.toStdString();
    app.select_all();
    EXPECT_TRUE(app.canvas()->accessibleDescription().endsWith(QStringLiteral("; 2 items selected")));
    app.document().select_one(std::nullopt);
    EXPECT_EQ(app.canvas()->accessibleDescription(), QStringLiteral("No item selected"));
    // The handler holds for the whole process. Left in place, it would go on being called in the
    // tests that follow.
    QAccessible::installUpdateHandler(nullptr);
    watched_canvas = nullptr;
}

TEST_F(DesignToolTest, CanvasAndItsControlsHaveAccessibleNames) {
    LabelApp& app = with_items(12, 40, {text_item("Hello", 160, 48, 30)});
    for (QWidget* control : std::vector<QWidget*>{app.canvas(), app.canvas_view().zoom_box(), app.canvas_view().zoom_in_btn(),
                                                  app.canvas_view().zoom_out_btn(), app.canvas_view().grid_btn(),
                                                  app.holder()->top_ruler(), app.holder()->left_ruler()}) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
        // Stops the test here, because the next line uses the interface.
        ASSERT_NE(access, nullptr);
        EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
    }
}

// The widgets of `top` (itself included) that a user can move the keyboard focus to and
// whose accessible name is empty: "Class (object name, text)".
std::vector<std::string> unnamed_focusable(QWidget& top) {
    std::vector<std::string> unnamed;
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    // findChildren gives the descendants but not the widget it is called on.
    widgets.prepend(&top);
    for (QWidget* widget : widgets) {
        // A widget with a focus proxy hands its focus to another widget, which the loop meets by
        // itself if it is below top. The condition after this one also leaves out child windows,
        // and top when it is not a window of its own.
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() != nullptr) continue;
        // Parts of a compound control (a spin box's line, a scroll area's bars) are named by
        // the control; the menus of buttons are reached through them.
        if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) || qobject_cast<QComboBox*>(widget->parentWidget()) ||
            qobject_cast<QScrollBar*>(widget) || widget->inherits("QMenu") || widget->isWindow() != (widget == &top))
            continue;
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
        // A name of nothing but spaces counts as empty, and a widget without an accessible
        // interface is listed as well.
        if (access != nullptr && !access->text(QAccessible::Name).trimmed().isEmpty()) continue;
        unnamed.push_back(std::string(widget->metaObject()->className()) + " (" + widget->objectName().toStdString() + ")");
    }
    return unnamed;
}

TEST_F(DesignToolTest, EveryControlAUserCanFocusHasAnAccessibleName) {
    LabelApp& app = shown(start());
    // Every pane's controls: a picture shows the kinds' own controls too.
    app.document().add_items({picture_item(100, 48, 40)}, QStringLiteral("Add"));
    flush_render();
    EXPECT_EQ(unnamed_focusable(app), std::vector<std::string>{});
    // The pane is asked for first, and the check below makes sure it exists before it is searched.
    app.show_data_pane();
    ASSERT_NE(app.batch().data_pane(), nullptr);
    EXPECT_EQ(unnamed_focusable(*app.batch().data_pane()), std::vector<std::string>{}) << "the Data pane";

    // The dialogs are built but not shown. That is enough, since findChildren also returns hidden
    // widgets.
    PreferencesDialog preferences;
    EXPECT_EQ(unnamed_focusable(preferences), std::vector<std::string>{}) << "Preferences";
    PrinterSettingsDialog printer_settings;
    EXPECT_EQ(unnamed_focusable(printer_settings), std::vector<std::string>{}) << "Printer settings";
}

// Every action a menu (or its submenus) holds.
void collect_menu_actions(const QMenu* menu, std::set<const QAction*>& found) {
    // Walks down through the submenus and also keeps the entries that open them. The set takes an
    // action found in several menus once; the walk ends as long as no menu contains itself.
    for (const QAction* action : menu->actions()) {
        found.insert(action);
        if (action->menu() != nullptr) collect_menu_actions(action->menu(), found);
    }
}

// Without an icon theme of its own, Undo and Redo show the style's arrows from the start, in
// every look, though the theme is not asked until the window is up.
TEST_F(DesignToolTest, UndoAndRedoShowTheStylesArrowsWhereTheIconThemeHasNone) {
    // The window is started but not shown, so the icons are those it has before it is up.
    LabelApp& app = start();
    for (const char* name : {"edit-undo", "edit-redo", "go-previous", "go-next"}) {
        // On a desktop whose theme has one of these icons, the case under test does not arise, so
        // the test is skipped rather than failed.
        if (!QIcon::fromTheme(QString::fromLatin1(name)).isNull()) GTEST_SKIP() << "the icon theme has " << name;
    }
    const std::pair<QAction*, QStyle::StandardPixmap> cases[] = {{app.actions().undo, QStyle::SP_ArrowBack},
                                                                 {app.actions().redo, QStyle::SP_ArrowForward}};
    for (const auto& [action, arrow] : cases) {
        SCOPED_TRACE(action->text().toStdString());
        const QIcon style_arrow = app.style()->standardIcon(arrow);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (const int size : {16, 24, 32, 64}) {
                SCOPED_TRACE(size);
                // Icons have no comparison of their own, so the pixels are compared, at four sizes
                // and both enabled and disabled.
                EXPECT_EQ(action->icon().pixmap(size, mode).toImage(), style_arrow.pixmap(size, mode).toImage());
            }
        }
    }
}

TEST_F(DesignToolTest, EveryCommandOfTheWindowIsInTheMenuBar) {
    LabelApp& app = start();
    std::set<const QAction*> in_menus;
    for (const QAction* top : app.menuBar()->actions()) {
        if (top->menu() != nullptr) collect_menu_actions(top->menu(), in_menus);
    }
    // Keys that work where they are and need no menu entry: Escape clears the selection (a
    // menu entry would take Escape from the menus themselves).
    const std::set<const QAction*> exceptions{app.actions().clear_selection};
    std::vector<std::string> missing;
    // The class name is spelled out because the window has an actions() of its own, used
    // throughout these tests, which hides the one from QWidget.
    for (const QAction* action : app.QWidget::actions()) {
        if (action->isSeparator() || in_menus.count(action) != 0 || exceptions.count(action) != 0) continue;
        missing.push_back(action->text().toStdString());
    }
    // Comparing with an empty list makes a failure print the text of every command that was left
    // out.
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// ---- Rulers

TEST_F(DesignToolTest, RulersFollowZoomAndScrollAndMarkThePointer) {
    LabelApp& app = with_items(12, 100, {}, 4.0);
    CanvasRuler* top = app.holder()->top_ruler();
    CanvasRuler* left = app.holder()->left_ruler();
    // Gives the label's left end in the ruler's coordinates. Canvas and ruler have different
    // parents, so both are mapped to the window first. It is a function because the answer changes
    // with the scroll.
    const auto canvas_x = [&] { return app.canvas()->mapTo(&app, QPoint(0, 0)).x() - top->mapTo(&app, QPoint(0, 0)).x(); };
    EXPECT_EQ(top->to_ruler(0), canvas_x());
    // 10 mm are 80 label pixels, and 80 × 4 is 320 on the screen.
    EXPECT_EQ(top->to_ruler(80), canvas_x() + 320) << "10 mm at 4x";
    app.holder()->horizontalScrollBar()->setValue(500);
    EXPECT_EQ(top->to_ruler(0), canvas_x()) << "the ruler follows the scroll";
    // Scrolled by 500, the label's left end lies beyond the ruler's own left end, so its position
    // there is negative.
    EXPECT_LT(top->to_ruler(0), 0);

    QMouseEvent move(QEvent::MouseMove, QPointF(600, 40), app.canvas()->mapToGlobal(QPointF(600, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(app.canvas(), &move);
    ASSERT_TRUE(top->pointer().has_value());
    // The rulers are told label pixels: 600 / 4 is 150 across and 40 / 4 is 10 down.
    EXPECT_EQ(*top->pointer(), 150);
    EXPECT_EQ(*left->pointer(), 10);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(app.canvas(), &leave);
    EXPECT_FALSE(top->pointer().has_value());
}

// ---- Outlines: the frame

TEST_F(DesignToolTest, ClicksInsideTheFrameReachTheItemsBelowAndStartTheBand) {
    LabelApp& app = with_items(12, 40, {text_item("Hi", 160, 48, 30)}, 2.0);
    app.actions().add_frame->trigger();
    flush_render();
    // The frame is added last and so lies on top of the text as item 1; the clicks below depend on
    // that order.
    ASSERT_EQ(app.design().items.size(), 2u);
    app.document().select_one(std::nullopt);
    LabelCanvas* canvas = app.canvas();

    // On the text, under the frame: the text.
    mouse(canvas, QEvent::MouseButtonPress, centre(box(0), 2));
    mouse(canvas, QEvent::MouseButtonRelease, centre(box(0), 2));
    EXPECT_EQ(app.document().primary(), app.document().ids()[0]);

    // Empty space inside the frame: nothing, and a band starts.
    const QPointF empty(30 * 2, 48 * 2);
    mouse(canvas, QEvent::MouseButtonPress, empty);
    // Read between press and release, as the gesture lasts just as long as the button is down.
    EXPECT_EQ(canvas->gesture(), LabelCanvas::Gesture::RubberBand);
    EXPECT_TRUE(app.document().selection().ids.empty());
    // The band across the text selects the text, not the frame around it.
    mouse(canvas, QEvent::MouseMove, QPointF(box(0).x1 * 2 + 4, (box(0).y1) * 2 + 4));
    // The band starts at the height of the text's middle and so covers its lower part alone:
    // overlap is enough to select. The frame's outline lies outside the band, and being around it
    // does not count.
    mouse(canvas, QEvent::MouseButtonRelease, QPointF(box(0).x1 * 2 + 4, (box(0).y1) * 2 + 4));
    EXPECT_EQ(app.document().selection().ids, std::vector<ItemId>{app.document().ids()[0]});

    // On its outline, give or take a few screen pixels: the frame.
    for (QPointF on_line : {QPointF(3 * 2, 48 * 2), QPointF(160 * 2, 94 * 2 - 3), QPointF(2 * 2 + 1, 60)}) {
        // Clears the selection, so each of the three points has to select the frame by itself.
        app.document().select_one(std::nullopt);
        mouse(canvas, QEvent::MouseButtonPress, on_line);
        mouse(canvas, QEvent::MouseButtonRelease, on_line);
        EXPECT_EQ(app.document().primary(), app.document().ids()[1]) << on_line.x() << "," << on_line.y();
    }
}

TEST_F(DesignToolTest, TheFrameFollowsTheLabelSizeInTheSameStep) {
    LabelApp& app = with_items(12, 40, {text_item("Hi", 160, 48, 30)});
    app.actions().add_frame->trigger();
    // An unfilled box like the frame, but in another place and size. It shows that resizing does
    // not treat each outline as the frame.
    Item moved_box = box_item(100, 40, 50, 30, false);
    app.document().add_items({moved_box}, QStringLiteral("Add"));
    const Item frame_before = app.design().items[1];
    // The frame that the action added equals the one frame_item builds for the current label size,
    // which lets the checks below use frame_item for the expected value.
    ASSERT_EQ(frame_before, frame_item(app.design()));
    const int steps = app.document().undo_stack().count();

    app.document().resize(15, 60, "Custom", false);
    EXPECT_EQ(app.design().items[1], frame_item(app.design())) << "around the new size";
    EXPECT_EQ(app.design().items[2], moved_box) << "another box stays as it was";
    // The new label size and the new frame share one undo step, so one undo cannot leave a frame
    // of the wrong size.
    EXPECT_EQ(app.document().undo_stack().count(), steps + 1);
    app.undo();
    EXPECT_EQ(app.design().items[1], frame_before);

    // A frame given its own stroke keeps it; typing a size digit by digit is one step.
    Item thick = frame_before;
    thick.options["stroke"] = 4;
    app.document().change_items({{app.document().ids()[1], thick}}, QStringLiteral("Stroke"));
    // Closes the stroke change, so the resizes that follow cannot merge into it and be undone
    // together with it.
    app.document().end_merge();
    // Typing 50 passes through 5, a label just 40 pixels long. The frame must still be known as
    // the frame after that, or it would not grow back with the next digit.
    app.document().resize(12, 5, "Custom", true);
    app.document().resize(12, 50, "Custom", true);
    Item expected = frame_item(app.design());
    // Everything but the stroke comes from the new size.
    expected.options["stroke"] = 4;
    EXPECT_EQ(app.design().items[1], expected);
    app.undo();
    // One undo takes back both resizes and stops at the thick stroke, which shows that the two
    // merged with each other and with nothing else.
    EXPECT_EQ(app.design().items[1], thick);
}

// ---- Pictures for people to look at

TEST_F(DesignToolTest, Shots) {
    // This test writes pictures and checks nothing about them, so it runs just when a folder is
    // named.
    if (qEnvironmentVariableIsEmpty("TAGFORGE_SHOTS_DIR")) GTEST_SKIP() << "TAGFORGE_SHOTS_DIR not set";
    for (const char* mode : {"light", "dark"}) {
        write_settings(std::string(R"({"theme": ")") + mode +
                       R"(", "design": {"preset": "Custom", "width_mm": 20, "length_mm": 50, "items": []}})");
        LabelApp& app = shown(start());
        app.delete_selected();
        app.document().add_items({text_item("Tagforge", 130, 50, 36), box_item(300, 110, 80, 40, true),
                                  Item::of_kind("qr", "tagforge", 80, 115, 50)},
                                 QStringLiteral("Add"));
        app.actions().show_grid->setChecked(true);
        app.canvas_view().set_zoom(2.0);
        flush_render();
        app.document().select_one(app.document().ids()[1]);
        const Box moving = box(1);
        // Mid-drag by its middle (a filled box, clear of its handles), its top level with
        // the text's top edge: the guide shows.
        const QPointF from(moving.x0 + moving.x1, moving.y0 + moving.y1);
        // The distances between label positions are doubled for the zoom of 2. The extra 3 canvas
        // pixels leave the tops 1.5 label pixels apart, so it is the snap that brings them level.
        const QPointF to = from + QPointF(-20, (box(0).y0 - moving.y0) * 2 + 3);
        mouse(app.canvas(), QEvent::MouseButtonPress, from);
        mouse(app.canvas(), QEvent::MouseMove, to);
        // Renders the item at its dragged place before the picture is taken.
        flush_render();
        QMouseEvent hover(QEvent::MouseMove, to, app.canvas()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.canvas(), &hover);
        // Saved with the button still down, because the guide goes away on release.
        save_shot(app, (std::string("design_tool_drag_") + mode + ".png").c_str());
        mouse(app.canvas(), QEvent::MouseButtonRelease, to);
        flush_render();
        // After the release the box is still selected, so this second picture, of the canvas area
        // alone, shows its handles.
        save_shot(*app.holder(), (std::string("design_tool_handles_") + mode + ".png").c_str());
        app_.reset();
    }
}

}  // namespace
}  // namespace tagforge::testing
