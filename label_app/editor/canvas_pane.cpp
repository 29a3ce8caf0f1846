// LabelApp: the label-size box, the canvas area and rendering.

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QVBoxLayout>

#include "canvas.h"
#include "errors.h"
#include "label_app.h"
#include "models.h"
#include "spin_box.h"
#include "theme.h"

Q_LOGGING_CATEGORY(lcStartup, "tagforge.startup", QtWarningMsg)

namespace tagforge {
namespace {

QImage to_qimage(const Image& grey) {
    QImage picture(grey.width(), grey.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        std::memcpy(picture.scanLine(y), grey.row(y), static_cast<std::size_t>(grey.width()));
    }
    return picture;
}

// "{w} x {h} px ({length} x {width} mm) · {count} items", with a warning when the tape is
// wider than the chosen model's print head (printing turns the label a quarter turn).
QString size_line(int w, int h, const Design& design, const QString& model_name) {
    QString line = QStringLiteral("%1 x %2 px (%3 x %4 mm) \u00b7 %5 items")
                       .arg(w)
                       .arg(h)
                       .arg(design.length_mm)
                       .arg(design.width_mm)
                       .arg(design.items.size());
    const std::string key = model_name.toStdString();
    for (const tapelink::PrinterModel& printer : tapelink::MODELS) {
        if (printer.name == key && h > printer.max_width_px) {
            line += QStringLiteral("  \u26a0 too wide for %1 (max %2px)")
                        .arg(QString::fromStdString(printer.name).toUpper())
                        .arg(printer.max_width_px);
        }
    }
    return line;
}

}  // namespace

void LabelApp::_build_size_box(QBoxLayout* column) {
    auto* box = new QGroupBox(QStringLiteral("Label size"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(0);

    preset_combo = new QComboBox;
    for (const LabelPreset& row : LABEL_PRESETS) preset_combo->addItem(QString::fromUtf8(row.name));
    preset_combo->setMinimumContentsLength(12);
    preset_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    preset.bind(preset_combo);
    grid->addWidget(preset_combo, 0, 0, 1, 2, Qt::AlignLeft);

    auto* width_label = new QLabel(QStringLiteral("W mm"));
    width_label->setContentsMargins(8, 0, 2, 0);
    grid->addWidget(width_label, 0, 2, Qt::AlignRight);
    width_spin = new SpinBox(6, 60, 1, 4);
    width_mm.bind(width_spin);
    grid->addWidget(width_spin, 0, 3);

    auto* length_label = new QLabel(QStringLiteral("L mm"));
    length_label->setContentsMargins(6, 0, 2, 0);
    grid->addWidget(length_label, 0, 4, Qt::AlignRight);
    length_spin = new SpinBox(10, 200, 1, 4);
    length_mm.bind(length_spin);
    grid->addWidget(length_spin, 0, 5);
    grid->setColumnStretch(6, 1);

    column->addWidget(box);
}

void LabelApp::_build_canvas(QGridLayout* column) {
    hint_label = new QLabel(
        QStringLiteral("Drag items to move \u00b7 arrow keys nudge (Shift = 10 px) \u00b7 Delete removes"));
    set_text_tone(hint_label, Tone::Secondary);
    hint_label->setContentsMargins(0, 10, 0, 4);
    column->addWidget(hint_label, 1, 0, Qt::AlignLeft);

    holder = new CanvasHolder;
    canvas = new LabelCanvas;
    holder->set_canvas(canvas);
    column->addWidget(holder, 2, 0);

    connect(canvas, &LabelCanvas::pressed, this, &LabelApp::_canvas_press);
    connect(canvas, &LabelCanvas::dragged, this, &LabelApp::_canvas_drag);
    connect(canvas, &LabelCanvas::released, this, &LabelApp::_canvas_release);
    connect(canvas, &LabelCanvas::nudge_requested, this, &LabelApp::nudge);
    connect(canvas, &LabelCanvas::delete_requested, this, &LabelApp::delete_selected);

    size_label = new QLabel;
    set_text_tone(size_label, Tone::Secondary);
    size_label->setContentsMargins(0, 4, 0, 0);
    column->addWidget(size_label, 3, 0, Qt::AlignLeft);
}

void LabelApp::_apply_preset() {
    const LabelPreset* fixed = find_fixed_preset(preset.get().toStdString());
    if (fixed != nullptr) {
        width_mm.set(fixed->width_mm);
        length_mm.set(fixed->length_mm);
    }
    width_spin->setEnabled(fixed == nullptr);
    length_spin->setEnabled(fixed == nullptr);
    design.preset = preset.get().toStdString();
    _size_changed();
}

void LabelApp::_size_changed() {
    // The fields keep the typed text; only the design holds the raised value.
    try {
        design.width_mm = std::max(1, width_mm.get());
    } catch (const FieldValueError&) {
        return;
    }
    try {
        design.length_mm = std::max(1, length_mm.get());
    } catch (const FieldValueError&) {
        return;
    }
    const auto [w, h] = design.size_px();
    zoom = std::max(1, std::min(4, 720 / w));
    canvas->resize_capped(static_cast<long long>(w) * zoom, static_cast<long long>(h) * zoom);
    schedule_render();
}

void LabelApp::schedule_render() { _render_job.start(); }

void LabelApp::render_canvas() {
    _render_job.stop();
    RenderResult result;
    QImage picture;
    try {
        result = design.render();
        picture = to_qimage(to_1bit(result.image));
    } catch (const std::exception& error) {
        // The canvas keeps its last picture, frame, boxes and size line.
        status.set(QStringLiteral("Render error: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    _boxes = std::move(result.boxes);
    _photo = picture;
    canvas->show_picture(_photo, zoom);

    std::optional<QRect> frame;
    if (const Item* item = selected_item()) {
        const auto same = std::find(design.items.begin(), design.items.end(), *item);
        const auto index = static_cast<std::size_t>(same - design.items.begin());
        if (index < _boxes.size()) {
            const Box& box = _boxes[index];
            // Far-off boxes are clamped: the frame outside the canvas is not seen anyway.
            const auto screen = [this](long long v, int outset) {
                return static_cast<int>(std::clamp<long long>(v * zoom + outset, -2LL * LabelCanvas::MAX_EDGE,
                                                              2LL * LabelCanvas::MAX_EDGE));
            };
            frame = QRect(QPoint(screen(box.x0, -2), screen(box.y0, -2)), QPoint(screen(box.x1, 2), screen(box.y1, 2)));
        }
    }
    canvas->show_frame(frame, _sel_color);

    size_label->setText(size_line(result.image.width(), result.image.height(), design, model.get()));

    static bool first_render_logged = false;
    if (!first_render_logged) {
        first_render_logged = true;
        qCInfo(lcStartup) << "first canvas rendered";
    }
}

}  // namespace tagforge
