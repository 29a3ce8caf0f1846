// Label size, zoom, rendering, the preview and the size line.

#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include "canvas.h"
#include "editor_fixture.h"
#include "model.h"
#include "models.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

// Picks a preset as a user would: the entry is looked up by its text and the combo's activated
// signal is emitted for it. findText gives -1 for an entry the current model's list does not hold,
// so a test sets the model first. The assertion leaves only this helper; the calling test runs on.
void choose_preset(LabelApp& app, const QString& name) {
    const int index = app.size_box().preset_combo()->findText(name);
    ASSERT_GE(index, 0);
    emit app.size_box().preset_combo()->activated(index);
}

// Replaces the whole text key by key, so the spin box sees an empty text and then every prefix:
// "300" arrives as "3", "30" and "300". Tests that care about half-typed values rely on this.
void type_into(SpinBox* spin, const QString& text) {
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, text);
}

TEST_F(EditorTest, PresetsSetSizeZoomAndCanvas) {
    struct Case {
        const char* preset;
        int width, length, zoom;
        QSize canvas;
        const char* size_line_start;
    };
    // The canvas is the label at 8 pixels per millimetre times the zoom, with the length running
    // across: 12 x 22 mm gives 22 * 8 * 4 = 704 by 12 * 8 * 4 = 384. The size line puts the length
    // first too, although the preset's name puts the width first.
    const std::vector<Case> cases{
        {"12 x 22 mm", 12, 22, 4, {704, 384}, "176 x 96 px (22 x 12 mm)"},
        {"12 x 30 mm", 12, 30, 3, {720, 288}, "240 x 96 px (30 x 12 mm)"},
        {"15 x 30 mm", 15, 30, 3, {720, 360}, "240 x 120 px (30 x 15 mm)"},
        {"12 x 40 mm", 12, 40, 2, {640, 192}, "320 x 96 px (40 x 12 mm)"},
    };
    LabelApp& app = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        choose_preset(app, c.preset);
        EXPECT_EQ(app.size_box().width_mm().text(), QString::number(c.width));
        EXPECT_EQ(app.size_box().length_mm().text(), QString::number(c.length));
        EXPECT_EQ(app.size_box().width_spin()->text_value(), QString::number(c.width));
        // A fixed preset locks both spin boxes; only Custom leaves the size open to typing.
        EXPECT_FALSE(app.size_box().width_spin()->isEnabled());
        EXPECT_FALSE(app.size_box().length_spin()->isEnabled());
        EXPECT_EQ(app.canvas_view().zoom(), c.zoom);
        EXPECT_EQ(app.canvas()->size(), c.canvas);
        // The size line is written by a render, not by the preset change itself, so the pending
        // render has to run before the line is read.
        flush_render();
        EXPECT_TRUE(app.size_label()->text().startsWith(QString::fromUtf8(c.size_line_start))) << app.size_label()->text().toStdString();
    }
}

TEST_F(EditorTest, ChoosingThePresetAgainRestoresItsSize) {
    LabelApp& app = start();
    choose_preset(app, "Custom");
    // Moves the length away from any preset's value, so that finding 22 below proves the preset
    // put it there.
    type_into(app.size_box().length_spin(), "55");
    EXPECT_EQ(app.design().length_mm, 55);
    app.size_box().preset().set("12 x 22 mm");
    // The second set passes the value the variable already holds. It must be harmless: the
    // preset's length of 22 still stands afterwards.
    app.size_box().preset().set("12 x 22 mm");
    EXPECT_EQ(app.design().length_mm, 22);
    EXPECT_EQ(app.size_box().length_mm().text(), "22");
}

TEST_F(EditorTest, TypedSizesWithCustomPreset) {
    LabelApp& app = start();
    choose_preset(app, "Custom");
    EXPECT_TRUE(app.size_box().width_spin()->isEnabled());
    EXPECT_TRUE(app.size_box().length_spin()->isEnabled());
    EXPECT_EQ(app.design().width_mm, 12) << "Custom keeps the size";
    EXPECT_EQ(app.design().length_mm, 40);
    EXPECT_EQ(app.design().preset, "Custom");

    // The typed text and the design part ways here: the box keeps "0" as typed, while the design
    // takes 1 mm as its smallest width, which is 8 pixels.
    type_into(app.size_box().width_spin(), "0");
    EXPECT_EQ(app.size_box().width_mm().text(), "0");
    EXPECT_EQ(app.design().width_mm, 1);
    EXPECT_EQ(app.design().size_px().second, 8);

    // 300 mm is 2400 pixels long. At that length the zoom falls to 1, so the canvas measures
    // exactly the label's 2400 x 8 pixels.
    type_into(app.size_box().length_spin(), "300");
    EXPECT_EQ(app.size_box().length_mm().text(), "300");
    EXPECT_EQ(app.design().size_px().first, 2400);
    EXPECT_EQ(app.canvas_view().zoom(), 1);
    EXPECT_EQ(app.canvas()->size(), QSize(2400, 8));

    flush_render();
    const QString line = app.size_label()->text();
    // The "4" is applied as soon as it is typed. The "o" then makes the text no number, so the
    // design stays at 4 mm while the box shows "4o".
    type_into(app.size_box().length_spin(), "4o");
    EXPECT_EQ(app.design().length_mm, 4) << "the whole number typed so far applies";
    EXPECT_EQ(app.size_box().length_mm().text(), "4o");
    flush_render();
    EXPECT_NE(app.size_label()->text(), line);
    const QString line_at_4 = app.size_label()->text();
    // Set in one go, unlike typed text, so no valid prefix is applied on the way. The design keeps
    // its last good length and the size line does not change.
    app.size_box().length_mm().set_text("abc");
    flush_render();
    EXPECT_EQ(app.design().length_mm, 4);
    EXPECT_EQ(app.size_label()->text(), line_at_4);
}

TEST_F(EditorTest, ArrowsStopAtTheirBoundsWhileTypedValuesPassThem) {
    LabelApp& app = start();
    choose_preset(app, "Custom");
    // Typing may pass the arrows' upper bound of 200. One step up from 300 then lands on 200
    // rather than 301, and further steps stay there.
    type_into(app.size_box().length_spin(), "300");
    app.size_box().length_spin()->stepBy(1);
    EXPECT_EQ(app.size_box().length_mm().text(), "200");
    EXPECT_EQ(app.design().length_mm, 200);
    app.size_box().length_spin()->stepBy(5);
    EXPECT_EQ(app.size_box().length_mm().text(), "200");
    type_into(app.size_box().width_spin(), "7");
    // Three steps down from 7 would give 4; the arrows stop at their lower bound of 6.
    app.size_box().width_spin()->stepBy(-3);
    EXPECT_EQ(app.size_box().width_mm().text(), "6");
    EXPECT_EQ(app.design().width_mm, 6);
}

TEST_F(EditorTest, SizeLineCountsItemsAndWarnsWhenTooWide) {
    struct Case {
        const char* preset;
        const char* model;
        const char* ending;
    };
    // 15 mm is 120 pixels, more than the 96 of the D110 and D11 heads, while 12 mm is exactly 96
    // and fits. Model names are matched by case: "D110" gets no warning, just like a name that is
    // not known.
    const std::vector<Case> cases{
        {"15 x 30 mm", "d110", "1 item  \u26a0 too wide for D110 (max 96px)"},
        {"15 x 30 mm", "d11", "1 item  \u26a0 too wide for D11 (max 96px)"},
        {"15 x 30 mm", "b21", "1 item"},
        {"12 x 30 mm", "d110", "1 item"},
        {"15 x 30 mm", "D110", "1 item"},
        {"15 x 30 mm", "no such model", "1 item"},
    };
    LabelApp& app = start();
    // A text well inside every size of the table, so that only the print head is warned about.
    app.document().change_items({{app.document().ids().at(0), Item("text", "HI", 100, 40, 20)}}, QStringLiteral("Move"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " " + c.model);
        app.size_box().preset().set(c.preset);
        app.printer_panel().model().set(c.model);
        flush_render();
        // The warning comes after the item count, so a line ending in "1 item" also proves that
        // there is no warning.
        EXPECT_TRUE(app.size_label()->text().endsWith(QString::fromUtf8(c.ending))) << app.size_label()->text().toStdString();
    }
}

TEST_F(EditorTest, PresetsAreTheStockSoldForTheChosenModel) {
    LabelApp& app = start();
    // Reads the combo box anew at every call, so the result belongs to the model chosen at that
    // moment.
    const auto offered = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < app.size_box().preset_combo()->count(); ++i)
            names.push_back(app.size_box().preset_combo()->itemText(i).toStdString());
        return names;
    };
    struct Case {
        const char* model;
        std::vector<std::string> presets;
    };
    // A model that is not known gets a general list, which includes the 15 x 30 mm stock that the
    // D110 is not offered.
    const std::vector<Case> cases = {
        {"b21", {"50 x 30 mm", "40 x 30 mm", "50 x 50 mm", "Custom"}},
        {"d110", {"12 x 40 mm", "12 x 30 mm", "12 x 22 mm", "Custom"}},
        {"no such model", {"12 x 40 mm", "12 x 30 mm", "12 x 22 mm", "15 x 30 mm", "Custom"}},
    };
    for (const Case& c : cases) {
        app.printer_panel().model().set(c.model);
        EXPECT_EQ(offered(), c.presets) << c.model;
    }
    // Every model's stock is a fixed size that its print head prints.
    for (const tapelink::PrinterModel& model : tapelink::MODELS) {
        SCOPED_TRACE(model.name);
        app.printer_panel().model().set(QString::fromStdString(model.name));
        for (const std::string& name : offered()) {
            // Custom stands for no fixed size, so there is no width to hold against the print
            // head.
            if (name == "Custom") continue;
            // The pointer is checked before use, since a name in a model's list without a matching
            // fixed preset would give null here.
            const LabelPreset* preset = find_fixed_preset(name);
            ASSERT_NE(preset, nullptr) << name;
            EXPECT_TRUE(model.fits_print_head(preset->width_mm * PX_PER_MM)) << name;
        }
    }

    // A 50 mm preset on the B21 sets and locks the size; the label is not "too wide".
    app.printer_panel().model().set("b21");
    // This preset is offered only while a model such as the B21 is chosen, so the model has to be
    // set before it is picked.
    choose_preset(app, "50 x 30 mm");
    EXPECT_EQ(app.design().width_mm, 50);
    EXPECT_EQ(app.design().length_mm, 30);
    EXPECT_FALSE(app.size_box().width_spin()->isEnabled());
    flush_render();
    EXPECT_TRUE(app.size_label()->text().startsWith(QStringLiteral("240 x 400 px (30 x 50 mm)")));
    EXPECT_FALSE(app.size_label()->text().contains(QStringLiteral("too wide"))) << app.size_label()->text().toStdString();
    // Another model keeps the chosen preset, shown though its list does not hold it.
    app.printer_panel().model().set("d110");
    EXPECT_EQ(app.design().preset, "50 x 30 mm");
    EXPECT_EQ(app.size_box().preset_combo()->placeholderText(), QStringLiteral("50 x 30 mm"));
}

TEST_F(EditorTest, SizeLineWarnsOfStockWiderThanTheHeadOnlyWhenInkIsCut) {
    LabelApp& app = start();
    app.size_box().preset().set("Custom");
    app.document().resize(13, 30, "Custom", false);  // 104 dots across; the D110's head takes 96
    app.printer_panel().model().set("d110");
    const ItemId id = app.document().ids().at(0);
    struct Case {
        int y;  // the item's middle, across the label
        const char* ending;
    };
    // The head covers the middle 96 of 104 dots, leaving 4 uncovered along each edge, 8 in all.
    // Text centred at 52 stays clear of both strips; text centred at 0 puts ink in the first one
    // and brings up the warning.
    for (const Case& c : std::vector<Case>{
             {52, "1 item"},
             {0, "\u26a0 D110 prints the middle 96px of this 104px label; ink in the 8px beyond its print head is cut"},
         }) {
        SCOPED_TRACE(c.y);
        app.document().change_items({{id, Item("text", "HI", 120, c.y, 40)}}, QStringLiteral("Move"));
        flush_render();
        EXPECT_TRUE(app.size_label()->text().endsWith(QString::fromUtf8(c.ending))) << app.size_label()->text().toStdString();
    }
    // A model whose head takes the whole label: no warning.
    app.document().change_items({{id, Item("text", "HI", 120, 52, 40)}}, QStringLiteral("Move"));
    app.printer_panel().model().set("d101");
    flush_render();
    EXPECT_TRUE(app.size_label()->text().endsWith(QStringLiteral("1 item"))) << app.size_label()->text().toStdString();
}

TEST_F(EditorTest, TooWideWarningFollowsTheModelAtOnce) {
    // The settings must be on disk before start(), because the new window reads them as it is
    // made. The saved item list is empty, yet the size line is expected to count one item.
    write_settings(R"({"model": "b21", "design": {"width_mm": 15, "length_mm": 30, "preset": "15 x 30 mm", "items": []}})");
    LabelApp& app = start();
    flush_render();
    EXPECT_EQ(app.size_label()->text(), QString::fromUtf8("240 x 120 px (30 x 15 mm) \u00b7 1 item"));
    struct Case {
        const char* model;
        const char* ending;
    };
    for (const Case& c : std::vector<Case>{{"d110", "1 item  \u26a0 too wide for D110 (max 96px)"},
                                           {"d11", "1 item  \u26a0 too wide for D11 (max 96px)"},
                                           {"b21", "1 item"}}) {
        SCOPED_TRACE(c.model);
        const int index = app.printer_panel().model_combo()->findText(QString::fromUtf8(c.model));
        ASSERT_GE(index, 0);
        // Emitting activated goes the way of a user's choice. No flush follows in this loop: the
        // warning must change in the existing line without the label being drawn again.
        emit app.printer_panel().model_combo()->activated(index);
        EXPECT_FALSE(app.canvas_view().render_pending()) << "no render needed";
        EXPECT_TRUE(app.size_label()->text().endsWith(QString::fromUtf8(c.ending))) << app.size_label()->text().toStdString();
    }
}

TEST_F(EditorTest, PreviewIsTheOneBitLabelEnlargedByTheZoom) {
    LabelApp& app = start();
    // With nothing selected, no frame or handles are painted over the picture, so the grabbed
    // pixels can be compared with the label alone.
    app.document().select_one(std::nullopt);
    flush_render();
    const Image expected = to_1bit(app.design().render().image);
    const QImage shown = app.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(640, 192));
    // The default 320 x 96 label is shown at zoom 2, so each label pixel covers a 2 x 2 block:
    // canvas pixel (5, 3) must equal label pixel (2, 1). Mismatches are counted so that a wrong
    // picture gives one failure, not thousands.
    int mismatches = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(shown.pixel(x, y)) != expected.at(x / 2, y / 2)) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_FALSE(app.canvas()->frame().has_value());
}

TEST_F(EditorTest, SelectionFrameIsDashedInTheInfoColourAroundTheBox) {
    LabelApp& app = start();
    // The boxes and the frame around them come from a render, so one has to run before they are
    // read.
    flush_render();
    ASSERT_EQ(app.canvas_view().boxes().size(), 1u);
    const Box box = app.canvas_view().boxes()[0];
    ASSERT_TRUE(app.canvas()->frame().has_value());
    // Box coordinates are label pixels, doubled here for the zoom and widened by 2 canvas pixels
    // on every side. A box starting at x0 = 10 has its frame at 10 * 2 - 2 = 18.
    EXPECT_EQ(*app.canvas()->frame(), QRect(QPoint(box.x0 * 2 - 2, box.y0 * 2 - 2), QPoint(box.x1 * 2 + 2, box.y1 * 2 + 2)));

    // Along the left edge, the frame shows as runs of 4 info-coloured pixels with 3 between.
    const QImage shown = app.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb info = app.canvas()->frame_color().rgb();
    // The exact column the dashes are painted in is not assumed: the first one near the box's left
    // edge with an info-coloured pixel is taken. -1 means none has been found yet, and also ends
    // the search once it changes.
    int column = -1;
    // Rows clear of the corner handles.
    for (int x = std::max(0, box.x0 * 2 - 4); x <= box.x0 * 2 && column < 0; ++x) {
        for (int y = box.y0 * 2 + LabelCanvas::HANDLE_SIZE; y < box.y1 * 2 - LabelCanvas::HANDLE_SIZE; ++y) {
            if (shown.pixel(x, y) == info) {
                column = x;
                break;
            }
        }
    }
    ASSERT_GE(column, 0) << "no frame pixels left of the box";
    // Run lengths carry a sign: positive for a dash, negative for a gap. A full dash followed by a
    // full gap is stored as 4, -3.
    std::vector<int> runs;
    int run = 0;
    bool in_dash = false;
    for (int y = box.y0 * 2 + LabelCanvas::HANDLE_SIZE; y <= box.y1 * 2 - LabelCanvas::HANDLE_SIZE; ++y) {
        const bool dash = shown.pixel(column, y) == info;
        // A run is stored when the colour changes. The run > 0 test keeps an empty run out when
        // the first pixel is already part of a dash; the run still open when the loop ends is
        // never stored.
        if (dash != in_dash && run > 0) runs.push_back(in_dash ? run : -run), run = 0;
        in_dash = dash;
        ++run;
    }
    // With at least five runs, three or more remain to be checked once the first and last are left
    // out.
    ASSERT_GE(runs.size(), 5u);
    // The inner runs (not cut by the corners or the canvas edge).
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], runs[i] > 0 ? 4 : -3) << "run " << i;
}

TEST_F(EditorTest, RenderErrorKeepsThePreviousPictureAndTheProgramUsable) {
    LabelApp& app = start();
    flush_render();
    // The picture, boxes and size line of a good render are kept here, to be compared after the
    // failing one.
    const QImage picture = app.canvas_view().photo();
    const auto boxes = app.canvas_view().boxes();
    const QString line = app.size_label()->text();

    app.size_box().preset().set("Custom");
    // The length is accepted as typed, but the canvas widget is held to MAX_EDGE even before any
    // render is tried. The failure itself shows only when the render runs.
    type_into(app.size_box().length_spin(), "999999999999");
    EXPECT_LE(app.canvas()->width(), LabelCanvas::MAX_EDGE);
    flush_render();
    EXPECT_TRUE(app.status().get().startsWith("Render error: ")) << app.status().get().toStdString();
    EXPECT_EQ(app.canvas_view().photo(), picture);
    EXPECT_EQ(app.canvas()->picture(), picture);
    EXPECT_EQ(app.canvas_view().boxes(), boxes);
    EXPECT_EQ(app.size_label()->text(), line);
    app.canvas()->grab(QRect(0, 0, 100, 50));  // painting part of a huge canvas

    type_into(app.size_box().length_spin(), "30");
    flush_render();
    EXPECT_TRUE(app.size_label()->text().startsWith("240 x 96 px"));
    EXPECT_EQ(app.status().get(), "Ready") << "a render that succeeds clears the render error";
}

TEST_F(EditorTest, ABurstOfChangesRendersOnce) {
    LabelApp& app = start();
    // Clears the render due from start-up, so that the spy made below counts only what the nudges
    // cause.
    flush_render();
    const int x0 = app.canvas_view().boxes()[0].x0;
    QSignalSpy renders(&app.canvas_view(), &CanvasView::rendered);
    for (int i = 0; i < 5; ++i) app.nudge(1, 0);
    EXPECT_TRUE(app.canvas_view().render_pending());
    // Waits for the real timer instead of calling flush_render(), since the timer's merging of the
    // five changes is what is tested. The extra 100 ms afterwards would let a second render show
    // itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.canvas_view().render_pending(); }, 10000));
    QTest::qWait(100);
    EXPECT_EQ(renders.count(), 1);
    // The single render must hold all five moves, not just the first.
    EXPECT_EQ(app.canvas_view().boxes()[0].x0, x0 + 5);
}

// A drag sends a change for every pointer move, faster than the render's delay: the picture
// still follows while the pointer moves, not only once it rests.
TEST_F(EditorTest, ADragRendersWhileThePointerKeepsMoving) {
    LabelApp& app = start();
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    flush_render();
    const int zoom = app.canvas_view().zoom();
    const Box box = app.canvas_view().boxes()[0];
    // Goes from label pixels to canvas pixels by the zoom, then to window coordinates, because the
    // mouse events below are sent to the window and not to the canvas.
    const QPoint centre = app.canvas()->mapTo(&app, QPoint((box.x0 + box.x1) / 2 * zoom, (box.y0 + box.y1) / 2 * zoom));
    QWindow* window = app.windowHandle();
    QSignalSpy renders(&app.canvas_view(), &CanvasView::rendered);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
    // Moves come three times as often as the render's delay. A timer restarted by every move would
    // never run out, so a render during the loop shows that the delay is not put off each time.
    const int interval_ms = CanvasView::RENDER_DELAY_MS / 3;
    // Stops at the first render; 60 moves of one label pixel each are the limit before the test
    // fails.
    for (int step = 1; step <= 60 && renders.count() == 0; ++step) {
        QTest::mouseMove(window, centre + QPoint(step * zoom, 0));
        QTest::qWait(interval_ms);
    }
    EXPECT_GE(renders.count(), 1) << "no render while the pointer kept moving";
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre);
    app.hide();
}

// The document's selection changes redraw the frames about the boxes already rendered; only
// changes of what is drawn (items, order, size, data) render the label again.
TEST_F(EditorTest, ASelectionChangeRendersNothingWhileAnEditRenders) {
    LabelApp& app = start_empty();
    app.add_text("a");
    // The text just added is the selected item, so the panel's x applies to it. 60 and 260 keep
    // the two boxes well apart on a label 320 pixels long.
    app.properties().p_x().set(60);
    app.add_text("b");
    app.properties().p_x().set(260);
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    // Events queued by showing the window run first, so that the flush after them leaves no render
    // due when the spy starts counting.
    QCoreApplication::processEvents();
    flush_render();
    ASSERT_EQ(app.canvas_view().boxes().size(), 2u);
    const int zoom = app.canvas_view().zoom();
    // Where item `index`'s centre, or a canvas point, is in the window.
    const auto centre = [&](std::size_t index) {
        const Box box = app.canvas_view().boxes()[index];
        return app.canvas()->mapTo(&app, QPoint((box.x0 + box.x1) / 2 * zoom, (box.y0 + box.y1) / 2 * zoom));
    };
    // Looks the box up at each call, so after a render it gives the frame expected around the
    // item's new place.
    const auto frame_of = [&](std::size_t index) {
        const Box box = app.canvas_view().boxes()[index];
        return QRect(QPoint(box.x0 * zoom - 2, box.y0 * zoom - 2), QPoint(box.x1 * zoom + 2, box.y1 * zoom + 2));
    };
    QWindow* window = app.windowHandle();
    QSignalSpy renders(&app.canvas_view(), &CanvasView::rendered);

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(0));
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(0));
    EXPECT_EQ(app.canvas()->frame(), std::optional<QRect>(frame_of(0))) << "the frame moves at once";
    EXPECT_FALSE(app.canvas_view().render_pending());
    // A shift-click adds to the selection. Both frames are listed, and frame() gives that of the
    // item clicked last.
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, centre(1));
    EXPECT_EQ(app.canvas()->frames(), (std::vector<QRect>{frame_of(0), frame_of(1)}));
    EXPECT_EQ(app.canvas()->frame(), std::optional<QRect>(frame_of(1)));
    // A point in the canvas corner, away from both texts, so the click clears the selection.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, app.canvas()->mapTo(&app, QPoint(1, 1)));
    EXPECT_TRUE(app.document().selection().ids.empty());
    EXPECT_TRUE(app.canvas()->frames().empty());
    app.select_all();
    EXPECT_EQ(app.canvas()->frames().size(), 2u);
    EXPECT_FALSE(app.canvas_view().render_pending());
    // Three times the delay is long enough for a render wrongly started by any of the selection
    // changes to be counted.
    QTest::qWait(3 * CanvasView::RENDER_DELAY_MS);
    EXPECT_EQ(renders.count(), 0) << "selecting renders nothing";

    // A drag moves an item: that renders, once, and the frame follows the new box.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(0));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre(0));
    // The boxes stay as they were until the next render, so centre(0) still gives the starting
    // point here and in the release. 10 * zoom canvas pixels are 10 label pixels, taking x from 60
    // to 70.
    QTest::mouseMove(window, centre(0) + QPoint(10 * zoom, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre(0) + QPoint(10 * zoom, 0));
    EXPECT_EQ(app.design().items[0].x, 70);
    EXPECT_TRUE(QTest::qWaitFor([&] { return renders.count() == 1; }, 10000));
    QTest::qWait(3 * CanvasView::RENDER_DELAY_MS);
    EXPECT_EQ(renders.count(), 1);
    EXPECT_EQ(app.canvas()->frame(), std::optional<QRect>(frame_of(0))) << "about the new box";
    app.hide();
}

}  // namespace
}  // namespace tagforge::testing
