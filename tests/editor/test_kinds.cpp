// Codes, pictures and shapes in the editor: adding them through their actions, their own
// controls in the properties panel, the code note, Fit, pictures from files and the
// clipboard, render problems on the status line.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadialGradient>
#include <QRadioButton>
#include <QSlider>

#include "code_item.h"
#include "data_uri.h"
#include "dialogs.h"
#include "editor_fixture.h"
#include "font_chooser.h"
#include "item_kinds.h"
#include "kind_controls.h"
#include "label_dots.h"
#include "picture_item.h"
#include "shape_items.h"
#include "text_kinds.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

// Tests codes, pictures, shapes and fitted texts in a real editor window: an item is added through
// an action or a document command, changed through the properties panel, and then compared with
// the design, the undo stack, the note and the status line. Several tests loop over item_kinds()
// and hold the panel and the actions to what each kind declares, so a new kind is covered without
// new cases. An added item becomes the selected one, and the panel's controls act on that item.
// Canvas boxes and the status line follow a render, so flush_render() comes before they are read.
class KindsTest : public EditorTest {
protected:
    // A custom label of `width_mm` × `length_mm` with no items and no undo steps.
    LabelApp& start_empty(int width_mm = 12, int length_mm = 40) {
        // Named with its class because this method hides the base's method of the same name;
        // without the qualifier it would call itself.
        LabelApp& app = EditorTest::start_empty(width_mm, length_mm);
        app.document().forget_history();
        return app;
    }
    // Tests that give a widget the focus or send key sequences need the window to be active, so
    // this waits for it. The window is returned so that the call can wrap start_empty().
    LabelApp& shown(LabelApp& app) {
        app.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app));
        return app;
    }
    // A PNG of `width` × `height` in the test's home directory: a black disc on white.
    std::string write_png(int width, int height, const char* name = "picture.png") {
        QImage picture(width, height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before anything is drawn.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setBrush(Qt::black);
        // The ellipse sits in the middle half of the picture: for 40 × 20 it fills the rectangle
        // at (10, 5) of 20 × 10. The centre is black and the corners are white.
        painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
        // The painter has to let go of the image before it is saved.
        painter.end();
        const QString path = home_.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path.toStdString();
    }
    static QUndoStack& history(LabelApp& app) { return app.document().undo_stack(); }
    static KindControls& controls(LabelApp& app) { return *app.properties().kind_controls(); }

    ScriptedDialogs script_;
    // Takes script_, so it must be declared after it; members are constructed in that order.
    DialogsOverride override_{script_};
};

// The primary item's text, as the text box would send it.
void set_data(LabelApp& app, const std::string& data) {
    // Changes a copy and hands it back through change_items, so the edit lands on the undo stack
    // like any other. An item must be selected, since the primary item is dereferenced without a
    // check.
    Item item = *app.document().primary_item();
    item.text = data;
    app.document().change_items({{*app.document().primary(), item}}, QStringLiteral("Edit Data"));
}

// Types `text` into a spin box as a user would, replacing what it held.
void type_into(SpinBox* spin, const QString& text) {
    spin->selectAll();
    // Removes the selected text, so the field is empty for a moment. The characters then arrive
    // one at a time, and each is an edit of its own: "77" passes through 7.
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, text);
}

TEST_F(KindsTest, EachAddActionLandsOneUndoableSelectedItem) {
    struct Case {
        const char* name;
        // A pointer to member, so the table can name an action before a window exists; each round
        // applies it to the actions of its own window.
        QAction* EditorActions::*action;
        std::function<Item(const Design&)> expected;
    };
    const auto code = [](const char* kind, const char* data) {
        // Captures by value, because the returned function is called long after the arguments of
        // this one are gone.
        return [kind, data](const Design& design) {
            const auto [w, h] = design.size_px();
            return code_sized_to_fit(Item::of_kind(kind, data, w / 2, h / 2), h);
        };
    };
    const auto shape = [](ShapeChoice choice) { return [choice](const Design& design) { return shape_item(choice, design); }; };
    const std::vector<Case> cases{
        {"qr", &EditorActions::add_qr, code("qr", "https://example.com")},
        {"barcode", &EditorActions::add_barcode, code("barcode", "12345678")},
        {"line", &EditorActions::add_line, shape(ShapeChoice::Line)},
        {"box", &EditorActions::add_box, shape(ShapeChoice::Box)},
        {"rounded box", &EditorActions::add_rounded_box, shape(ShapeChoice::RoundedBox)},
        {"ellipse", &EditorActions::add_ellipse, shape(ShapeChoice::Ellipse)},
        {"frame", &EditorActions::add_frame, [](const Design& design) { return frame_item(design); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelApp& app = start_empty(15, 30);
        // An item that is already there shows that the new one lands on top: it must be the last
        // in the list, at index 1, and selected.
        app.add_text("below");
        // The text's own step is dropped, so the count of 1 below is the action's step alone.
        app.document().forget_history();
        (app.actions().*c.action)->trigger();
        ASSERT_EQ(app.design().items.size(), 2u);
        const Item& added = app.design().items.back();
        EXPECT_EQ(added, c.expected(app.design()));
        EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(1));
        EXPECT_EQ(history(app).count(), 1);
        app.undo();
        EXPECT_EQ(app.design().items.size(), 1u);
        app.redo();
        EXPECT_EQ(app.design().items.back(), c.expected(app.design()));
    }
}

TEST_F(KindsTest, NewCodesAreCentredWithDefaultsAndFitTheLabelHeightInWholeModules) {
    // Across the tape there are 8 dots to the millimetre, so these widths give label heights of
    // 48, 96 and 120 dots.
    for (int width_mm : {6, 12, 15}) {
        SCOPED_TRACE(width_mm);
        LabelApp& app = start_empty(width_mm, 40);
        const auto [w, h] = app.design().size_px();
        for (QAction* action : {app.actions().add_qr, app.actions().add_barcode}) {
            action->trigger();
            const Item& item = app.design().items.back();
            EXPECT_EQ(item.x, w / 2);
            EXPECT_EQ(item.y, h / 2);
            EXPECT_EQ(item.angle, 0);
            const CodeLayout layout = code_layout(item);
            // The sizes in the layout are read only once it reports no problem; the message is
            // printed if it does.
            ASSERT_TRUE(layout.problem.empty()) << layout.problem;
            EXPECT_LE(layout.symbol_height, h);
            EXPECT_TRUE(code_fits_height(item, h));
            // On a 6 mm tape a QR code's modules fall to 1 dot; wider tapes get scannable codes.
            if (width_mm >= 12) {
                EXPECT_TRUE(code_warnings(item, h).empty()) << item.kind;
            }
        }
        // The QR code was added first, so it is item 0. The whole option sets are compared: a QR
        // code stores no module, as its module follows from its size, while a barcode stores its
        // own.
        EXPECT_EQ(app.design().items[0].options, (ordered_json{{"ecc", "M"}}));
        EXPECT_EQ(app.design().items[1].options, (ordered_json{{"symbology", "code128"}, {"module", 2}, {"show_text", true}}));
    }
}

TEST_F(KindsTest, FrameIsATwoPixelBoxTwoPixelsInside) {
    LabelApp& app = start_empty(12, 30);
    app.actions().add_frame->trigger();
    const auto [w, h] = app.design().size_px();
    // Rendered here directly, apart from the window's own rendering; that is why the canvas still
    // has no boxes further down until flush_render().
    const Image label = app.design().render().image;
    // Along the middle row and column: white, then 2 black, then white inside.
    for (int i : {0, 1, 4, 5}) {
        SCOPED_TRACE(i);
        // Position i counts from the near edge and w - 1 - i from the far one, so one loop covers
        // all four sides of the frame.
        EXPECT_EQ(label.at(i, h / 2), 255);
        EXPECT_EQ(label.at(w - 1 - i, h / 2), 255);
        EXPECT_EQ(label.at(w / 2, i), 255);
        EXPECT_EQ(label.at(w / 2, h - 1 - i), 255);
    }
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label.at(i, h / 2), 0);
        EXPECT_EQ(label.at(w - 1 - i, h / 2), 0);
        EXPECT_EQ(label.at(w / 2, i), 0);
        EXPECT_EQ(label.at(w / 2, h - 1 - i), 0);
        EXPECT_EQ(label.at(i, i), 0) << "corners are square";
    }
    EXPECT_EQ(app.canvas_view().boxes().size(), 0u) << "not rendered yet";
    flush_render();
    ASSERT_EQ(app.canvas_view().boxes().size(), 1u);
    // The right and bottom of a Box are one past the last pixel: the last black column is w - 1 -
    // 2 = w - 3, and the box ends at w - 2.
    EXPECT_EQ(app.canvas_view().boxes()[0], (Box{2, 2, w - 2, h - 2}));
}

TEST_F(KindsTest, KindControlsWriteOptionsThroughUndoableCommands) {
    struct Case {
        const char* name;
        std::function<void(LabelApp&)> add;
        std::function<void(KindControls&)> edit;
        const char* key;
        ordered_json value;
        const char* step;
    };
    const auto qr = [](LabelApp& app) { app.add_code("qr"); };
    const auto barcode = [](LabelApp& app) { app.add_code("barcode"); };
    const auto picture = [this](LabelApp& app) { app.add_picture_file(QString::fromStdString(write_png(40, 20))); };
    const auto box = [](LabelApp& app) { app.actions().add_box->trigger(); };
    // Looks an entry up by its stored value, not its title. A value that is not in the list gives
    // index -1, which clears the selection and fails the check of the option.
    const auto choose = [](QComboBox* combo, const char* value) { combo->setCurrentIndex(combo->findData(QString::fromUtf8(value))); };
    // Each row holds a way to add the item, one edit of one control, and the option key, value and
    // undo name it must produce. Each value differs from what a new item holds, since an edit that
    // changed nothing would leave no step.
    const std::vector<Case> cases{
        {"ecc", qr, [&](KindControls& k) { choose(k.ecc_combo(), "H"); }, "ecc", "H", "Change Error Correction"},
        {"symbology", barcode, [&](KindControls& k) { choose(k.symbology_combo(), "code39"); }, "symbology", "code39",
         "Change Symbology"},
        {"module", barcode, [](KindControls& k) { type_into(k.module_spin(), "3"); }, "module", 3, "Change Module Width"},
        {"show_text", barcode, [](KindControls& k) { k.show_text_check()->click(); }, "show_text", false,
         "Change Human-Readable Text"},
        {"dither", picture, [&](KindControls& k) { choose(k.dither_combo(), "ordered"); }, "dither", "ordered",
         "Change Dithering"},
        {"threshold", picture, [](KindControls& k) { k.threshold_slider()->setValue(90); }, "threshold", 90,
         "Change Threshold"},
        {"invert", picture, [](KindControls& k) { k.invert_check()->click(); }, "invert", true, "Change Invert"},
        {"width", box, [](KindControls& k) { type_into(k.width_spin(), "77"); }, "width", 77, "Change Width"},
        {"stroke", box, [](KindControls& k) { type_into(k.stroke_spin(), "5"); }, "stroke", 5, "Change Stroke"},
        {"radius", box, [](KindControls& k) { type_into(k.radius_spin(), "9"); }, "radius", 9, "Change Corner Radius"},
        {"fill", box, [](KindControls& k) { k.fill_check()->click(); }, "fill", true, "Change Fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelApp& app = start_empty();
        c.add(app);
        ASSERT_EQ(app.design().items.size(), 1u);
        app.document().forget_history();
        // A copy, because the edit changes the item in the design; it serves for both the expected
        // item and the check after undo.
        const Item before = app.design().items[0];
        c.edit(controls(app));
        const Item& after = app.design().items[0];
        EXPECT_EQ(after.option(c.key), c.value);
        Item expected = before;
        expected.options[c.key] = c.value;
        EXPECT_EQ(after, expected) << "only that key changed";
        // Assigning expected.options[c.key] would insert a missing key, so the comparison above
        // could pass for a key that the item did not have before. Equal sizes show that it was
        // already there.
        EXPECT_EQ(after.options.size(), before.options.size());
        // Typing "77" is two edits, and they must still end up as one step.
        ASSERT_EQ(history(app).count(), 1);
        EXPECT_EQ(history(app).undoText(), QString::fromUtf8(c.step));
        app.undo();
        EXPECT_EQ(app.design().items[0], before);
    }
}

TEST_F(KindsTest, ControlsFollowUndoAndRefuseValuesTheFileWouldRefuse) {
    LabelApp& app = start_empty();
    app.add_code("barcode");
    app.document().forget_history();
    KindControls& k = controls(app);
    type_into(k.module_spin(), "4");
    EXPECT_EQ(app.design().items[0].option("module"), 4);
    app.undo();
    // The control has to follow changes it did not make itself, here from 4 back to 2.
    EXPECT_EQ(k.module_spin()->text_value(), "2");

    type_into(k.module_spin(), QStringLiteral("0"));
    EXPECT_EQ(app.design().items[0].option("module"), 2);
    EXPECT_EQ(k.module_spin()->text_value(), "0") << "kept as typed";
    // count() includes steps that were undone and can be redone. The undone change to 4 is still
    // there, so 1 means that the refused 0 neither added a step nor threw that one away.
    EXPECT_EQ(history(app).count(), 1) << "a refused value is no step";
    // Each keystroke is an edit: "1", "10", then "101" is refused and 10 stays.
    type_into(k.module_spin(), QStringLiteral("101"));
    EXPECT_EQ(app.design().items[0].option("module"), 10);
    EXPECT_EQ(k.module_spin()->text_value(), "101");
    // The first accepted keystroke replaces the undone step and the second joins it, so the count
    // is still 1 and a single undo goes from 10 back to 2.
    EXPECT_EQ(history(app).count(), 1) << "typing in one field is one step";
    app.undo();
    EXPECT_EQ(app.design().items[0].option("module"), 2);
}

TEST_F(KindsTest, ThresholdSlideIsOneUndoStepUntilLetGo) {
    LabelApp& app = start_empty();
    app.add_picture_file(QString::fromStdString(write_png(40, 20)));
    KindControls& k = controls(app);
    // A new picture is dithered with floyd-steinberg, which does not use the threshold, so the
    // slider starts disabled.
    EXPECT_FALSE(k.threshold_slider()->isEnabled()) << "threshold counts only for the threshold mode";
    k.dither_combo()->setCurrentIndex(k.dither_combo()->findData(QStringLiteral("threshold")));
    EXPECT_TRUE(k.threshold_slider()->isEnabled());
    app.document().forget_history();
    // Four changes without a release are one drag: they merge, the count stays 1 and the last
    // value, 60, stands.
    for (int value : {120, 100, 80, 60}) k.threshold_slider()->setValue(value);
    EXPECT_EQ(app.design().items[0].option("threshold"), 60);
    EXPECT_EQ(history(app).count(), 1);
    // setValue() does not emit this as a user's hand would, so the test sends it. It ends the
    // merging, and the change to 200 therefore becomes a second step.
    emit k.threshold_slider()->sliderReleased();
    k.threshold_slider()->setValue(200);
    EXPECT_EQ(history(app).count(), 2) << "a new slide, a new step";
    app.undo();
    EXPECT_EQ(app.design().items[0].option("threshold"), 60);
    app.undo();
    // The first undo went from 200 to 60; this one takes the whole drag back to the 128 the
    // picture started with.
    EXPECT_EQ(app.design().items[0].option("threshold"), 128);
    EXPECT_EQ(k.threshold_slider()->value(), 128);
}

TEST_F(KindsTest, CodeNoteShowsTheModuleAndWarns) {
    struct Case {
        const char* kind;
        ordered_json options;
        int size, angle;
        const char* note;
    };
    // At 8 dots to the millimetre, 3 dots are 3 / 8 = 0.375 mm. The QR sizes agree with 25 modules
    // a side, divided down to whole dots: 75 gives 3, 200 gives 8 and 40 gives 1. A barcode turned
    // by 90 degrees has its length across the 96 dots, where it does not fit. Where two warnings
    // apply, they are joined by a semicolon.
    const std::vector<Case> cases{
        {"barcode", {{"module", 2}}, 40, 0, "Module: 2 dots (0.25 mm)"},
        {"barcode", {{"module", 3}}, 40, 180, "Module: 3 dots (0.375 mm)"},
        {"barcode", {{"module", 2}}, 40, 90, "Module: 2 dots (0.25 mm) \u2014 does not fit the tape width"},
        {"barcode", {{"module", 1}}, 40, 0, "Module: 1 dot (0.125 mm) \u2014 module smaller than 2 dots: may not scan"},
        {"barcode", {{"module", 2}}, 40, 45,
         "Module: 2 dots (0.25 mm) \u2014 not a quarter turn: may not scan; does not fit the tape width"},
        {"barcode", {{"module", 2}}, 150, 0, "Module: 2 dots (0.25 mm) \u2014 does not fit the tape width"},
        {"qr", {{"ecc", "M"}}, 75, 0, "Module: 3 dots (0.375 mm)"},
        {"qr", {{"ecc", "M"}}, 40, 30,
         "Module: 1 dot (0.125 mm) \u2014 module smaller than 2 dots: may not scan; not a quarter turn: may not scan"},
        {"qr", {{"ecc", "M"}}, 200, 0, "Module: 8 dots (1 mm) \u2014 does not fit the tape width"},
    };
    LabelApp& app = start_empty(12, 40);  // 96 dots across the tape
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.options.dump() + " size " + std::to_string(c.size) + " angle " +
                     std::to_string(c.angle));
        Item item = Item::of_kind(c.kind, c.kind == std::string("qr") ? "https://example.com" : "12345678", 160, 48, c.size,
                                  c.angle);
        // Sets only the keys the case names; the kind's other defaults, such as show_text, stay as
        // of_kind() made them.
        for (const auto& [key, value] : c.options.items()) item.options[key] = value;
        // Items pile up on the same label, and the note is that of the one just added, which is
        // selected.
        app.document().add_items({item}, QStringLiteral("Add"));
        QLabel* note = controls(app).code_note();
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(note->text().toStdString(), c.note);
        // A warning stands out in the theme's danger colour; a plain measure is window text.
        const bool warns = std::string(c.note).find(" \u2014 ") != std::string::npos;
        // The window is never shown here, and a style may set a widget's palette only when it is
        // polished, so this is forced before the colour is read.
        note->ensurePolished();
        EXPECT_EQ(note->palette().color(QPalette::WindowText),
                  warns ? tone_color(light_theme(), Tone::Danger) : app.palette().color(QPalette::WindowText));
    }
    // The note follows the item: a bigger module, then a wider tape.
    app.add_code("barcode");
    type_into(controls(app).module_spin(), "1");
    EXPECT_TRUE(controls(app).code_note()->text().contains("may not scan"));
    // A code of size 150 is too tall for the 96 dots of the 12 mm tape, but it fits the 20 × 8 =
    // 160 dots after the resize below. The note must then change although the item did not.
    app.document().add_items({Item::of_kind("qr", "x", 160, 48, 150)}, QStringLiteral("Add"));
    EXPECT_TRUE(controls(app).code_note()->text().contains("does not fit"));
    app.document().resize(20, 40, "Custom", false);
    EXPECT_FALSE(controls(app).code_note()->text().contains("does not fit")) << controls(app).code_note()->text().toStdString();
}

TEST_F(KindsTest, PanelShowsEachKindsControlsOnly) {
    LabelApp& app = start_empty();
    PropertiesPanel& panel = app.properties();
    KindControls& k = controls(app);
    struct Case {
        std::function<void()> add;
        bool text_editable, styled;
        std::vector<QWidget*> shown;
    };
    const std::vector<QWidget*> all{k.ecc_combo(),         k.symbology_combo(), k.module_spin(), k.show_text_check(),
                                    k.dither_combo(),      k.invert_check(),    k.width_spin(),  k.stroke_spin(),
                                    k.radius_spin(),       k.fill_check(),      k.code_note()};
    // The functions run in the loop, one after another in the same window, so each case also
    // checks that the last kind's controls went away. The text at the end shows that the style row
    // comes back after other kinds.
    const std::vector<Case> cases{
        {[&] { app.add_text("words"); }, true, true, {k.invert_check()}},
        {[&] { app.add_code("qr"); }, true, false, {k.ecc_combo(), k.code_note()}},
        {[&] { app.add_code("barcode"); }, true, false, {k.symbology_combo(), k.module_spin(), k.show_text_check(), k.code_note()}},
        {[&] { app.add_picture_file(QString::fromStdString(write_png(30, 30))); }, false, false, {k.dither_combo(), k.invert_check()}},
        {[&] { app.actions().add_line->trigger(); }, false, false, {k.width_spin(), k.stroke_spin()}},
        {[&] { app.actions().add_box->trigger(); }, false, false, {k.width_spin(), k.stroke_spin(), k.radius_spin(), k.fill_check()}},
        {[&] { app.actions().add_ellipse->trigger(); }, false, false, {k.width_spin(), k.stroke_spin(), k.fill_check()}},
        {[&] { app.add_text("again"); }, true, true, {k.invert_check()}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        cases[i].add();
        EXPECT_EQ(panel.prop_text()->isEnabled(), cases[i].text_editable);
        EXPECT_EQ(!panel.bold_check()->isHidden(), cases[i].styled);
        EXPECT_EQ(!panel.align_btns()[0]->isHidden(), cases[i].styled);
        for (QWidget* widget : all) {
            const bool wanted = std::find(cases[i].shown.begin(), cases[i].shown.end(), widget) != cases[i].shown.end();
            // isHidden() is used because the window is never shown: isVisible() would be false for
            // all of them, whereas isHidden() tells which ones the panel itself hid.
            EXPECT_EQ(!widget->isHidden(), wanted) << widget->metaObject()->className();
        }
    }
    app.add_picture_file(QString::fromStdString(write_png(30, 30)));
    EXPECT_TRUE(panel.prop_text()->toPlainText().isEmpty()) << "a picture's data URI is not shown";
}

// The room kept under the panel is what the tallest kind's controls take once laid out, though
// a kind's controls are made only when it is first shown.
TEST_F(KindsTest, RoomKeptIsWhatTheTallestKindTakes) {
    KindControls k;
    // Read before any item is shown, so it is the room worked out in advance; the loop then
    // measures what the kinds really take.
    const int kept = k.minimumHeight();
    int tallest = 0;
    std::string tallest_kind;
    for (const ItemKind* kind : item_kinds()) {
        SCOPED_TRACE(std::string(kind->name));
        const Item item(std::string(kind->name), "12", 0, 0);
        k.show_item(&item, 96);
        k.code_note()->hide();  // its room is kept apart
        // A layout's size hint leaves out hidden widgets, so this is the height of the current
        // kind's controls alone.
        const int height = k.layout()->sizeHint().height();
        EXPECT_LE(height, kept);
        if (height > tallest) {
            tallest = height;
            tallest_kind = kind->name;
        }
    }
    // The loop showed that the room is enough for each kind; equality with the tallest shows that
    // none of it is wasted.
    EXPECT_EQ(tallest, kept) << tallest_kind;
    // Making the controls during the loop must not have changed the room, or the panel would jump
    // when a kind is first selected.
    EXPECT_EQ(k.minimumHeight(), kept);
}

// What the panel shows for a key, whatever its control: the value as the design file holds it.
ordered_json shown_value(QWidget* control) {
    // The more specific widgets are tried first. The font chooser comes before the plain combo
    // box, so that a chooser which also passes as a combo box is read by its family and not by its
    // item data.
    if (auto* spin = qobject_cast<SpinBox*>(control)) return spin->text_value().toInt();
    if (auto* check = qobject_cast<QCheckBox*>(control)) return check->isChecked();
    if (auto* slider = qobject_cast<QSlider*>(control)) return slider->value();
    if (auto* chooser = qobject_cast<FontChooser*>(control)) return chooser->family().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentData().toString().toStdString();
    if (auto* fraction = qobject_cast<QDoubleSpinBox*>(control)) return fraction->value();
    // A null value equals no default, so a control of a type not listed here fails the caller's
    // comparison.
    return nullptr;
}

// Changes a key's control as a user would, to a value other than its default; returns it.
ordered_json change_control(QWidget* control, const KeySpec& spec) {
    if (auto* spin = qobject_cast<SpinBox*>(control)) {
        // One above the default, or one below when the default is already the highest value. With
        // a range of 0 to 255 and a default of 128 this gives 129; with a default of 255 it would
        // give 254.
        const int value = spec.whole_default < spec.high ? spec.whole_default + 1 : spec.whole_default - 1;
        type_into(spin, QString::number(value));
        return value;
    }
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->click();
        // The value is worked out from the spec and not read back from the control, so the
        // caller's comparison tests the whole way from control to item. It relies on the control
        // still showing its default.
        return !spec.flag_default;
    }
    if (auto* slider = qobject_cast<QSlider*>(control)) {
        const int value = spec.whole_default < spec.high ? spec.whole_default + 1 : spec.whole_default - 1;
        slider->setValue(value);
        return value;
    }
    if (auto* fraction = qobject_cast<QDoubleSpinBox*>(control)) {
        fraction->stepUp();
        // stepUp() moves by the control's own step, so this also checks that the step was taken
        // from the spec. It needs a default that lies at least one step below the maximum.
        return spec.fraction_default + spec.fraction_step;
    }
    if (auto* chooser = qobject_cast<FontChooser*>(control)) {
        // Typed into its search line and confirmed.
        chooser->lineEdit()->selectAll();
        // Typed in lower case on purpose: the chooser has to find the family and store it under
        // its proper name, which is what is returned.
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("dejavu serif"));
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        return "DejaVu Serif";
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    // Any entry other than the current one will do: 1 when the first is chosen, otherwise 0. The
    // list needs at least two entries.
    const int index = combo->currentIndex() == 0 ? 1 : 0;
    combo->setCurrentIndex(index);
    return combo->itemData(index).toString().toStdString();
}

TEST_F(KindsTest, PanelShowsEachKindsDeclaredControlsAndEditsByThem) {
    // Shown and active, as the controls are worked with real key presses and clicks.
    LabelApp& app = shown(start_empty(12, 40));
    PropertiesPanel& panel = app.properties();
    KindControls& k = controls(app);
    // Every key any kind keeps in its options has one control.
    std::vector<std::string> option_keys;
    // Gathers the option keys of all kinds together, so that each kind can also be checked for not
    // showing the others' controls. A key shared by two kinds is listed twice, which only repeats
    // a check.
    for (const ItemKind* kind : item_kinds()) {
        for (const KeySpec& spec : kind->keys) {
            if (!spec.in_item_fields) option_keys.emplace_back(spec.key);
        }
    }
    const auto [w, h] = app.design().size_px();
    for (const ItemKind* kind : item_kinds()) {
        SCOPED_TRACE(std::string(kind->name));
        app.document().add_items({Item::of_kind(std::string(kind->name), std::string(kind->sample), w / 2, h / 2)},
                                 QStringLiteral("Add"));
        EXPECT_EQ(panel.prop_text()->isEnabled(), kind->text == ItemText::edited);
        // The box is empty for two reasons: the kind has no use for a text, or its sample is an
        // empty string.
        EXPECT_EQ(panel.prop_text()->toPlainText().isEmpty(), kind->text == ItemText::unused || kind->sample.empty());
        EXPECT_EQ(!panel.bold_check()->isHidden(), kind->keys_are_fields);
        const bool own_controls = std::any_of(kind->keys.begin(), kind->keys.end(),
                                              [](const KeySpec& spec) { return !spec.in_item_fields; });
        // The whole group is hidden for a kind whose keys all live in the item's own fields, as it
        // would have nothing in it.
        EXPECT_EQ(!k.isHidden(), own_controls);
        // A note with nothing to say (a text that is not fitted) takes no room.
        const bool noted = kind->note != nullptr && !kind->note(app.design().items.back(), h).text.empty();
        EXPECT_EQ(!k.code_note()->isHidden(), noted);

        if (kind->keys_are_fields) {
            const KeySpec* bold = kind->key("bold");
            const KeySpec* align = kind->key("align");
            // Both specs are dereferenced from here on, so a kind with a style row must declare
            // them.
            ASSERT_NE(bold, nullptr);
            ASSERT_NE(align, nullptr);
            EXPECT_EQ(panel.bold_check()->text().toStdString(), bold->label);
            EXPECT_EQ(panel.bold_check()->isChecked(), bold->flag_default);
            EXPECT_EQ(panel.bold_check()->isEnabled(), bold->editable);
            const std::span<const KeyChoice> choices = align->choices();
            ASSERT_EQ(panel.align_btns().size(), choices.size());
            for (std::size_t i = 0; i < choices.size(); ++i) {
                EXPECT_EQ(panel.align_btns()[i]->text().toStdString(), choices[i].title);
                // Compared button by button, so exactly the default alignment is checked and the
                // others are not.
                EXPECT_EQ(panel.align_btns()[i]->isChecked(), choices[i].value == align->choice_default);
                EXPECT_EQ(panel.align_btns()[i]->isEnabled(), align->editable);
            }
            if (bold->editable) {
                app.document().forget_history();
                panel.bold_check()->click();
                EXPECT_EQ(app.design().items.back().bold, !bold->flag_default);
                EXPECT_EQ(history(app).count(), 1);
                EXPECT_EQ(history(app).undoText().toStdString(), bold->step);
                // Takes the bold change back, so the item is at its defaults again when the option
                // controls are tested below.
                app.undo();
            }
        }

        for (const std::string& key : option_keys) {
            const KeySpec* spec = kind->key(key);
            ASSERT_NE(k.control(key), nullptr) << key;
            // isVisibleTo() asks whether the control would show if the group did, so the check
            // also holds for kinds whose whole group is hidden. The control must exist even when
            // the kind has no such key.
            EXPECT_EQ(k.control(key)->isVisibleTo(&k), spec != nullptr) << key;
        }
        for (const KeySpec& spec : kind->keys) {
            if (spec.in_item_fields) continue;  // the style row, above
            SCOPED_TRACE(std::string(spec.key));
            QWidget* control = k.control(spec.key);
            // Checked before the edit below: the control must show the default, and
            // change_control() counts on it.
            EXPECT_EQ(shown_value(control), spec.default_value());
            // A check box carries its label itself; the other controls need a separate caption
            // beside them.
            if (spec.control == KeyControl::check) {
                EXPECT_EQ(static_cast<QCheckBox*>(control)->text().toStdString(), spec.label);
            } else {
                ASSERT_NE(k.caption(spec.key), nullptr);
                EXPECT_EQ(k.caption(spec.key)->text().toStdString(), spec.label);
                EXPECT_FALSE(k.caption(spec.key)->isHidden());
            }
            if (auto* spin = qobject_cast<SpinBox*>(control)) {
                EXPECT_EQ(spin->minimum(), spec.low);
                EXPECT_EQ(spin->maximum(), spec.high);
            }
            if (auto* slider = qobject_cast<QSlider*>(control)) {
                EXPECT_EQ(slider->minimum(), spec.low);
                EXPECT_EQ(slider->maximum(), spec.high);
            }
            if (auto* fraction = qobject_cast<QDoubleSpinBox*>(control)) {
                EXPECT_EQ(fraction->minimum(), spec.fraction_low);
                EXPECT_EQ(fraction->maximum(), spec.fraction_high);
            }
            // The font key is left out because its list holds the font families and not a fixed
            // set of choices.
            if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && spec.control != KeyControl::font) {
                const std::span<const KeyChoice> choices = spec.choices();
                ASSERT_EQ(combo->count(), static_cast<int>(choices.size()));
                for (std::size_t i = 0; i < choices.size(); ++i) {
                    EXPECT_EQ(combo->itemData(static_cast<int>(i)).toString().toStdString(), choices[i].value);
                    EXPECT_EQ(combo->itemText(static_cast<int>(i)).toStdString(), choices[i].title);
                }
            }
            // One edit, one undo step under the key's own name.
            const Item before = app.design().items.back();
            // Cleared for each key, so a count of 1 belongs to this edit alone.
            app.document().forget_history();
            const ordered_json value = change_control(control, spec);
            EXPECT_EQ(app.design().items.back().option(std::string(spec.key)), value);
            ASSERT_EQ(history(app).count(), 1);
            EXPECT_EQ(history(app).undoText().toStdString(), spec.step);
            // Returns the item to its defaults for the next key, which is compared with them
            // first.
            app.undo();
            EXPECT_EQ(app.design().items.back(), before);
        }
    }
    app.hide();
}

TEST_F(KindsTest, TextBoxShowsItsFrameAndTheSizeFitted) {
    LabelApp& app = start_empty(12, 40);
    app.add_text("Fresh basil from the garden");
    KindControls& k = controls(app);
    type_into(qobject_cast<SpinBox*>(k.control("box_w")), QStringLiteral("120"));
    type_into(qobject_cast<SpinBox*>(k.control("box_h")), QStringLiteral("40"));
    qobject_cast<QCheckBox*>(k.control("fit"))->click();
    flush_render();

    const Item& item = *app.document().primary_item();
    EXPECT_EQ(item.option("box_w"), 120);
    EXPECT_EQ(item.option("box_h"), 40);
    EXPECT_EQ(item.option("fit"), true);
    // The expected size comes from the same text-setting function, so the test does not depend on
    // the exact measures of a font.
    const SetTextBlock set = set_text_block(item.text, item.size, text_style_of(item));
    // Shows that the text really had to shrink; if it fitted at its own size, the note check below
    // would prove little.
    EXPECT_LT(set.size, item.size);
    EXPECT_EQ(k.code_note()->text(), QStringLiteral("Size used: %1 px").arg(set.size));
    EXPECT_FALSE(k.code_note()->isHidden());
    EXPECT_FALSE(app.status().get().startsWith(QLatin1String(RENDER_WARNING_PREFIX)));

    // The box's frame, centred on the item, in label pixels.
    const std::optional<QPolygonF> frame = app.canvas()->text_box();
    ASSERT_TRUE(frame.has_value());
    // The item's position is the centre of the box, so a 120 × 40 box starts 60 to the left of it
    // and 20 above.
    EXPECT_EQ(frame->boundingRect(), QRectF(item.x - 60, item.y - 20, 120, 40));
    app.properties().p_angle().set(90);
    flush_render();
    ASSERT_TRUE(app.canvas()->text_box().has_value());
    // A quarter turn swaps the sides to 40 × 120 around the same centre. Rounded to whole pixels,
    // because turning the corners can leave tiny fractions.
    EXPECT_EQ(app.canvas()->text_box()->boundingRect().toRect(), QRect(item.x - 20, item.y - 60, 40, 120));

    // Without a box, or without a selection, there is no frame.
    app.document().select_one(std::nullopt);
    // Read without a render: the frame goes as soon as nothing is selected.
    EXPECT_FALSE(app.canvas()->text_box().has_value());
    app.add_text("no box");
    flush_render();
    EXPECT_FALSE(app.canvas()->text_box().has_value());
}

TEST_F(KindsTest, FontChooserListsFamiliesAndMissingOnesWarn) {
    LabelApp& app = start_empty(12, 40);
    app.add_text("Hello");
    auto* chooser = qobject_cast<FontChooser*>(controls(app).control("font"));
    ASSERT_NE(chooser, nullptr);
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"})
        EXPECT_TRUE(chooser->families().contains(QString::fromUtf8(family))) << family;
    EXPECT_EQ(chooser->family(), QStringLiteral("DejaVu Sans"));

    // Picking from the list changes the item, as one undo step.
    app.document().forget_history();
    // Qt emits activated only for a user's pick, not for setCurrentIndex(), so the signal is sent
    // by hand on the next line.
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("DejaVu Sans Mono")));
    emit chooser->activated(chooser->currentIndex());
    EXPECT_EQ(app.document().primary_item()->option("font"), "DejaVu Sans Mono");
    EXPECT_EQ(history(app).undoText(), QStringLiteral("Change Font"));

    // A typed name that is not installed is not taken.
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser->lineEdit(), QStringLiteral("No Such Family"));
    QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
    // The refused name must change neither the item nor the chooser, which goes back to the family
    // the item has.
    EXPECT_EQ(app.document().primary_item()->option("font"), "DejaVu Sans Mono");
    EXPECT_EQ(chooser->family(), QStringLiteral("DejaVu Sans Mono"));

    // A file from another machine keeps its family; the status line says what is drawn.
    Item from_file = *app.document().primary_item();
    from_file.set_option("font", "No Such Family");
    // Set through the document and not the chooser, which would refuse the name; this is how a
    // family that is not installed can reach an item.
    app.document().change_items({{*app.document().primary(), from_file}}, QStringLiteral("Open"));
    flush_render();
    // The item keeps its family and only the drawing falls back, so the label is not altered by
    // being opened here. Items are numbered from 1 in messages.
    EXPECT_EQ(app.status().get(),
              QStringLiteral("Warning: Item 1: font \"No Such Family\" is not installed; drawn in DejaVu Sans"));
    EXPECT_EQ(chooser->family(), QStringLiteral("No Such Family"));
    EXPECT_FALSE(chooser->toolTip().isEmpty());
    app.undo();
    flush_render();
    // The warning belongs to the last render, so it goes once the undone item has been drawn
    // again.
    EXPECT_EQ(app.status().get(), QStringLiteral("Ready"));
}

TEST_F(KindsTest, AddCommandsAreTheTablesEntries) {
    LabelApp& app = start_empty(12, 40);
    std::size_t entries = 0;
    for (const ItemKind* kind : item_kinds()) {
        for (const AddEntry& entry : kind->adds) {
            SCOPED_TRACE(std::string(entry.id));
            // Picker entries have no action of their own in this list, so they are not counted
            // either.
            if (entry.place == AddPlace::picker) continue;
            ++entries;
            // Entries are matched by address and not by text. The loop variable has to be a
            // reference for this, as the address of a copy would match nothing.
            const auto found = std::find_if(app.actions().adds.begin(), app.actions().adds.end(),
                                            [&entry](const auto& pair) { return pair.first == &entry; });
            ASSERT_NE(found, app.actions().adds.end());
            QAction* action = found->second;
            if (entry.standard == StandardKeys::paste) {
                // Pasting a picture is Edit ▸ Paste, which pastes items and texts as well.
                EXPECT_EQ(action, app.actions().paste);
                continue;
            }
            EXPECT_EQ(action->text().toStdString(), entry.text);
            if (!entry.tip.empty()) {
                EXPECT_EQ(action->toolTip().toStdString(), entry.tip);
            }
            // Only an entry that starts from the kind's sample adds an item that can be foretold
            // from the table; the others are checked for their text and tip alone.
            if (entry.source != AddSource::sample) continue;
            const std::size_t count = app.design().items.size();
            action->trigger();
            ASSERT_EQ(app.design().items.size(), count + 1);
            EXPECT_EQ(app.design().items.back().kind, kind->name);
            EXPECT_EQ(app.design().items.back().text, kind->sample);
            EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(count));
            EXPECT_EQ(history(app).undoText().toStdString(), entry.step);
        }
    }
    // Each counted entry was found above, so equal numbers mean that the window has no add action
    // beyond the table's.
    EXPECT_EQ(app.actions().adds.size(), entries);
    EXPECT_EQ(app.actions().paste_picture->shortcut(), QKeySequence(QKeySequence::Paste));
}

TEST_F(KindsTest, TypingInTheTextBoxChangesACodesData) {
    LabelApp& app = shown(start_empty());
    app.add_code("barcode");
    app.document().forget_history();
    QPlainTextEdit* text = app.properties().prop_text();
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, "4006381333931");
    EXPECT_EQ(app.design().items[0].text, "4006381333931");
    // Thirteen key presses and the replaced selection merge into one step, so one undo brings back
    // the whole "12345678".
    EXPECT_EQ(history(app).count(), 1);
    EXPECT_EQ(history(app).undoText(), "Edit Data");
    app.undo();
    EXPECT_EQ(app.design().items[0].text, "12345678");
    EXPECT_EQ(text->toPlainText(), "12345678");
    app.hide();
}

TEST_F(KindsTest, FitSizesACodeToTheLabelHeightInWholeModules) {
    struct Case {
        int width_mm;
        Item item;
    };
    // The sizes start too small or too large, and one QR code is turned, so Fit has to work in
    // both directions and must not depend on the old size.
    const std::vector<Case> cases{
        {12, Item::of_kind("qr", "https://example.com", 30, 20, 40)},
        {15, Item::of_kind("qr", "https://example.com", 30, 20, 300)},
        {12, Item::of_kind("qr", "https://example.com", 30, 20, 40, 90)},
        {12, Item::of_kind("barcode", "12345678", 30, 20, 20)},
        {6, Item::of_kind("barcode", "12345678", 30, 20, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.to_dict().dump() + " on " + std::to_string(c.width_mm) + " mm");
        LabelApp& app = start_empty(c.width_mm, 40);
        const auto [w, h] = app.design().size_px();
        app.document().add_items({c.item}, QStringLiteral("Add"));
        app.fit_selected();
        const Item& fitted = app.design().items[0];
        EXPECT_EQ(fitted.x, w / 2);
        EXPECT_EQ(fitted.y, h / 2);
        EXPECT_EQ(fitted.options, c.item.options) << "a barcode keeps its module here";
        const CodeLayout layout = code_layout(fitted);
        ASSERT_TRUE(layout.problem.empty());
        // Measured across the tape, so a turned code is judged by the side that really lies that
        // way.
        EXPECT_LE(code_extent_across(fitted), h);
        if (fitted.kind == "qr") {
            // Symbol width divided by module width gives the modules on a side; the large size of
            // 1000 only serves to get a layout with whole modules.
            const int columns = code_layout(Item::of_kind("qr", fitted.text, 0, 0, 1000)).symbol_width /
                                code_layout(Item::of_kind("qr", fitted.text, 0, 0, 1000)).module_px;
            EXPECT_EQ(fitted.size % columns, 0) << "whole modules";
            EXPECT_EQ(layout.symbol_width, fitted.size);
            // One more dot for each module would pass the label height. With 25 columns on 96
            // dots, 75 fits and 75 + 25 = 100 does not.
            EXPECT_GT(fitted.size + columns, h) << "the largest that fits";
        } else {
            Item taller = fitted;
            ++taller.size;
            // The bars of a barcode can grow by single dots, so one dot more is enough to test the
            // limit.
            EXPECT_FALSE(code_fits_height(taller, h)) << "the tallest bars that fit";
        }
        EXPECT_EQ(history(app).undoText(), "Fit");
    }
}

TEST_F(KindsTest, PictureFileIsEmbeddedAndFittedToTheLabel) {
    LabelApp& app = start_empty(12, 40);
    const auto [w, h] = app.design().size_px();
    struct Case {
        int width, height;
        int size;  // the item's height on a 320 × 96 label
    };
    // The smaller of the two scales decides. For 40 × 20 these are 320 / 40 = 8 and 96 / 20 = 4.8,
    // so the height is 20 × 4.8 = 96. For 1000 × 100 the width decides: 320 / 1000 = 0.32 gives
    // 32.
    for (const Case& c : std::vector<Case>{{40, 20, 96}, {50, 50, 96}, {2000, 1000, 96}, {1000, 100, 32}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        script_.file_answers.push_back(QString::fromStdString(write_png(c.width, c.height)));
        const std::size_t before = app.design().items.size();
        app.actions().add_picture->trigger();
        ASSERT_EQ(app.design().items.size(), before + 1);
        const Item& item = app.design().items.back();
        EXPECT_EQ(item.kind, "image");
        // rfind() with position 0 looks only at the start of the text, so this tests the prefix
        // without searching the long picture data.
        EXPECT_EQ(item.text.rfind("data:image/png;base64,", 0), 0u);
        EXPECT_EQ(item.size, c.size);
        EXPECT_EQ(item.x, w / 2);
        EXPECT_EQ(item.y, h / 2);
        EXPECT_EQ(item.option("dither"), "floyd-steinberg");
        const Image sprite = item.sprite();
        EXPECT_LE(sprite.width(), w);
        EXPECT_LE(sprite.height(), h);
        EXPECT_LT(sprite.at(sprite.width() / 2, sprite.height() / 2), 128) << "the disc's middle is dark";
    }
    ASSERT_FALSE(script_.file_requests.empty());
    EXPECT_TRUE(script_.file_requests[0].filter.contains("*.png"));
    EXPECT_TRUE(script_.file_requests[0].filter.contains("*.jpg"));
    // A large picture is stored no larger than the label shows it.
    const std::string big = picture_bytes_of_data_uri(app.design().items[2].text);
    // Item 2 is the 2000 × 1000 picture, shown at only 192 × 96. The limit is a loose one that
    // leaves room for different PNG encoders.
    EXPECT_LT(big.size(), 20000u);

    const std::size_t count = app.design().items.size();
    app.actions().add_picture->trigger();  // cancelled: no answer queued
    const std::string broken = home_.filePath(QStringLiteral("broken.png")).toStdString();
    // Begins with the PNG signature, so it looks like a picture until it is decoded. The stream is
    // a temporary and closes at the end of the statement, so the file is complete before it is
    // opened.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    script_.file_answers.push_back(QString::fromStdString(broken));
    app.actions().add_picture->trigger();
    // Covers both attempts, the cancelled dialog and the broken file: neither may add an item.
    EXPECT_EQ(app.design().items.size(), count);
    ASSERT_FALSE(script_.shown.empty());
    EXPECT_EQ(script_.shown.back().kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(script_.shown.back().title, "Cannot add picture");
}

TEST_F(KindsTest, CtrlVPastesAClipboardPictureExceptInTheTextBox) {
    LabelApp& app = shown(start_empty(12, 40));
    app.add_text("words");
    app.document().forget_history();
    QImage picture(60, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is free again when the
    // clipboard takes it.
    QPainter(&picture).fillRect(QRect(10, 5, 20, 20), Qt::black);
    QGuiApplication::clipboard()->setImage(picture);

    QPlainTextEdit* text = app.properties().prop_text();
    text->setFocus();
    QTest::keySequence(text, QKeySequence(QKeySequence::Paste));
    // The picture is not turned into text and is not passed on to the label either, so the design
    // keeps its one item.
    EXPECT_EQ(app.design().items.size(), 1u) << "the text box takes Ctrl+V";

    app.canvas()->setFocus();
    QTest::keySequence(app.canvas(), QKeySequence(QKeySequence::Paste));
    ASSERT_EQ(app.design().items.size(), 2u);
    const Item& item = app.design().items.back();
    EXPECT_EQ(item.kind, "image");
    EXPECT_EQ(item.size, 96);
    const Image sprite = item.sprite();
    // The 60 × 30 picture is fitted to 96 dots of height, a scale of 3.2, so it is 60 × 3.2 = 192
    // wide.
    EXPECT_EQ(sprite.width(), 192);
    EXPECT_EQ(sprite.at(10, 10), 255) << "transparency is white";
    // Divided by 3.2, (64, 48) is (20, 15) in the picture, inside the black square from (10, 5) to
    // (30, 25). The point (10, 10) checked above is about (3, 3), which is transparent.
    EXPECT_LT(sprite.at(64, 48), 64) << "the square is dark";
    EXPECT_EQ(history(app).undoText(), "Paste Picture");

    // A text from another program becomes a text item.
    QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
    QTest::keySequence(app.canvas(), QKeySequence(QKeySequence::Paste));
    ASSERT_EQ(app.design().items.size(), 3u);
    EXPECT_EQ(app.design().items.back().text, "just words");
    app.hide();
}

TEST_F(KindsTest, RenderProblemsShowOnTheStatusLine) {
    LabelApp& app = start_empty();
    app.add_code("barcode");
    flush_render();
    EXPECT_FALSE(app.status().get().startsWith("Render error"));
    controls(app).symbology_combo()->setCurrentIndex(controls(app).symbology_combo()->findData(QStringLiteral("ean13")));
    // EAN-13 encodes digits only, so letters make the code impossible to draw. The text added next
    // is fine, which shows that the message names the item with the problem and not the last one.
    set_data(app, "ABC");
    app.add_text("fine");
    flush_render();
    EXPECT_TRUE(app.status().get().startsWith("Render error: Item 1")) << app.status().get().toStdString();
    // The text added last is selected, so the barcode has to be selected again before its note can
    // be read.
    app.document().select_one(app.document().ids()[0]);
    EXPECT_FALSE(controls(app).code_note()->text().isEmpty());
    EXPECT_FALSE(controls(app).code_note()->text().startsWith("Module")) << "the note says why instead";
}

// Pictures of the window for people to look at; written only when TAGFORGE_SHOTS_DIR names
// a directory.
class ShotsTest : public KindsTest {
protected:
    void grab(LabelApp& app, const char* name) {
        // Not null here: SetUp() skips the test when the variable is missing.
        const char* dir = std::getenv("TAGFORGE_SHOTS_DIR");
        app.resize(app.sizeHint());
        app.show();
        // The render has to be finished and the pending events handled before the window is
        // grabbed, or the picture could show an older state.
        flush_render();
        QApplication::processEvents();
        ASSERT_TRUE(app.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name)));
        app.hide();
    }
    void SetUp() override {
        KindsTest::SetUp();
        // Called after the base's set-up. Skipping in SetUp() keeps the test body from running at
        // all.
        if (std::getenv("TAGFORGE_SHOTS_DIR") == nullptr) GTEST_SKIP() << "TAGFORGE_SHOTS_DIR not set";
    }
};

TEST_F(ShotsTest, Codes) {
    LabelApp& app = start_empty(12, 70);
    app.add_code("qr");
    // New codes land in the middle of the label, so each is moved along it to keep the three
    // apart.
    app.properties().p_x().set(50);
    app.add_code("barcode");
    app.properties().p_x().set(200);
    app.add_code("barcode");
    KindControls& k = controls(app);
    k.symbology_combo()->setCurrentIndex(k.symbology_combo()->findData(QStringLiteral("ean13")));
    // Set after the symbology, because EAN-13 wants thirteen digits with a valid last one: the
    // first twelve, weighted 1 and 3 in turn, add up to 83, and 7 brings that to 90.
    set_data(app, "5901234123457");
    // Comes after the data and symbology are final, so that the size is chosen for the code that
    // is really drawn.
    app.fit_selected();
    app.properties().p_x().set(430);
    EXPECT_TRUE(app.design().render().problems.empty());
    grab(app, "editor-codes.png");
}

TEST_F(ShotsTest, Pictures) {
    LabelApp& app = start_empty(15, 50);
    const auto [w, h] = app.design().size_px();
    // A logo: a ring with a bar through it, line art for the threshold mode.
    QImage logo(200, 200, QImage::Format_ARGB32);
    // Transparent, not white, so the picture also shows how transparency is put on the label.
    logo.fill(Qt::transparent);
    {
        // The braces end the painter's life before the image is saved further down.
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 24));
        painter.drawEllipse(QRect(20, 20, 160, 160));
        painter.fillRect(QRect(88, 40, 24, 120), Qt::black);
    }
    // A photo: soft light on a sphere.
    QImage photo(200, 200, QImage::Format_RGB32);
    {
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, 0, 200);
        sky.setColorAt(0, QColor(60, 90, 160));
        sky.setColorAt(1, QColor(230, 220, 200));
        painter.fillRect(photo.rect(), sky);
        // The focal point (110, 60) lies off the gradient's centre (130, 80), which puts the
        // highlight to one side.
        QRadialGradient ball(QPointF(130, 80), 90, QPointF(110, 60));
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, QColor(40, 40, 40));
        painter.setBrush(ball);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(100, 100), 80, 80);
    }
    // The format follows from the file name. PNG keeps the logo's transparency, while the photo
    // goes to JPEG, so both kinds of file are read back.
    logo.save(home_.filePath(QStringLiteral("logo.png")));
    photo.save(home_.filePath(QStringLiteral("photo.jpg")), "JPEG", 90);

    // Added first, so that it lies beneath the other items.
    app.actions().add_frame->trigger();
    app.add_picture_file(home_.filePath(QStringLiteral("logo.png")));
    KindControls& k = controls(app);
    k.dither_combo()->setCurrentIndex(k.dither_combo()->findData(QStringLiteral("threshold")));
    // The label is 15 × 8 = 120 dots high, so the picture gets 96 and leaves 12 above and below,
    // clear of the frame.
    app.properties().p_size().set(h - 24);
    app.properties().p_x().set(62);
    app.add_picture_file(home_.filePath(QStringLiteral("photo.jpg")));
    app.properties().p_size().set(h - 24);
    // Mirrors the logo's place at the other end. On 50 × 8 = 400 dots the pictures take 14 to 110
    // and 290 to 386, which leaves the middle for the text and the line.
    app.properties().p_x().set(w - 62);
    app.add_text("Tagforge");
    app.properties().p_size().set(26);
    app.properties().p_x().set(w / 2 - 4);
    app.properties().p_y().set(h / 2 - 6);
    app.actions().add_line->trigger();
    // The reference taken for the logo still serves here, since the same controls object follows
    // the selection to the line. At 104 dots around 196, the line runs from 144 to 248, between
    // the two pictures.
    type_into(k.width_spin(), "104");
    app.properties().p_x().set(w / 2 - 4);
    type_into(k.stroke_spin(), "3");
    app.properties().p_y().set(h / 2 + 14);
    EXPECT_TRUE(app.design().render().problems.empty());
    grab(app, "editor-pictures.png");
}

}  // namespace
}  // namespace tagforge::testing
