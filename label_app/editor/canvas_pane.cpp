// LabelApp: the canvas area, the zoom and rendering.

#include <algorithm>
#include <cstring>

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>

#include "canvas.h"
#include "errors.h"
#include "label_app.h"
#include "models.h"
#include "printer_panel.h"
#include "size_box.h"
#include "status_lines.h"
#include "theme.h"

// The category's threshold is warning, so the start-up message logged at info level appears only
// when logging rules switch it on.
Q_LOGGING_CATEGORY(lcStartup, "tagforge.startup", QtWarningMsg)

namespace tagforge {
namespace {

// The prefix also serves as a mark: render_canvas recognises its own earlier messages by it, so a
// render error set without it would not be cleared by a later good render.
constexpr const char* RENDER_ERROR_PREFIX = "Render error: ";

// Copies row by row because QImage pads its scan lines to a multiple of four bytes: a picture 10
// pixels wide takes 12 bytes a row, so one block copy would shear it.
QImage to_qimage(const Image& grey) {
    QImage picture(grey.width(), grey.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        std::memcpy(picture.scanLine(y), grey.row(y), static_cast<std::size_t>(grey.width()));
    }
    return picture;
}

// "{w} x {h} px ({length} x {width} mm) · {count} items", with a warning when the tape is
// wider than the chosen model's print head (printing turns the label a quarter turn).
QString size_line(int w, int h, const Design& design, const QString& model_name, const QString& row) {
    QString line = QStringLiteral("%1 x %2 px (%3 x %4 mm) \u00b7 %5 items")
                       .arg(w)
                       .arg(h)
                       .arg(design.length_mm)
                       .arg(design.width_mm)
                       .arg(design.items.size()) + row;
    const std::string key = model_name.toStdString();
    for (const tapelink::PrinterModel& printer : tapelink::MODELS) {
        // The name must match exactly; a model name not in the table simply gives no warning. A
        // label exactly as high as the print head is wide still passes.
        if (printer.name == key && h > printer.max_width_px) {
            line += QStringLiteral("  \u26a0 too wide for %1 (max %2px)")
                        .arg(QString::fromStdString(printer.name).toUpper())
                        .arg(printer.max_width_px);
        }
    }
    return line;
}

}  // namespace

void LabelApp::_build_canvas(QGridLayout* column) {
    hint_label_ = new QLabel(
        QStringLiteral("Drag items to move \u00b7 arrow keys nudge (Shift = 10 px) \u00b7 Delete removes"));
    set_text_tone(hint_label_, Tone::Secondary);
    hint_label_->setContentsMargins(0, 10, 0, 4);
    column->addWidget(hint_label_, 1, 0, Qt::AlignLeft);

    holder_ = new CanvasHolder;
    canvas_ = new LabelCanvas;
    holder_->set_canvas(canvas_);
    column->addWidget(holder_, 2, 0);

    connect(canvas_, &LabelCanvas::pressed, this, &LabelApp::_canvas_press);
    connect(canvas_, &LabelCanvas::dragged, this, &LabelApp::_canvas_drag);
    connect(canvas_, &LabelCanvas::released, this, &LabelApp::_canvas_release);
    connect(canvas_, &LabelCanvas::nudge_requested, this, &LabelApp::nudge);
    connect(canvas_, &LabelCanvas::context_menu_requested, this, &LabelApp::_canvas_context_menu);

    size_label_ = new SizeLine;
    set_text_tone(size_label_, Tone::Secondary);
    size_label_->setContentsMargins(0, 4, 0, 0);
    column->addWidget(size_label_, 3, 0, Qt::AlignLeft);
}

void LabelApp::_apply_preset() { size_box_->_apply_preset(); }

void LabelApp::_size_changed() { size_box_->_size_changed(); }

void LabelApp::_document_changed(const DocumentChange& change) {
    // The zoom is refitted before the render is scheduled, since render_canvas draws the picture
    // and places the frames with zoom_. Other changes, a new selection among them, keep the zoom
    // but still need a render, because the selection frames are drawn there.
    if (change.has(DocumentChange::Size) || change.has(DocumentChange::Whole)) _fit_canvas();
    schedule_render();
}

void LabelApp::_fit_canvas() {
    const auto [w, h] = design().size_px();
    // Integer division keeps the factor whole: 300 pixels give 2, 100 give 7 and are capped at 4,
    // and 1000 give 0 and are raised to 1.
    zoom_ = std::max(1, std::min(4, 720 / w));
    canvas_->resize_capped(static_cast<long long>(w) * zoom_, static_cast<long long>(h) * zoom_);
}

void LabelApp::schedule_render() { _render_job.start(); }

void LabelApp::render_canvas() {
    // This call does the work of a pending scheduled render, so that one is dropped.
    _render_job.stop();
    RenderResult result;
    QImage picture;
    try {
        result = canvas_design().render();
        picture = to_qimage(to_1bit(result.image));
    } catch (const std::exception& error) {
        // The canvas keeps its last picture, frames, boxes and size line.
        status_.set(QString::fromLatin1(RENDER_ERROR_PREFIX) + QString::fromUtf8(error.what()));
        return;
    }
    // Items drawn as placeholders report why; otherwise a render error shown from before no
    // longer holds.
    if (!result.problems.empty()) {
        // Only the first problem is shown; the status line holds one message.
        status_.set(QLatin1String(RENDER_ERROR_PREFIX) + QString::fromStdString(result.problems.front()));
    } else if (status_.get().startsWith(QLatin1String(RENDER_ERROR_PREFIX))) {
        // Reached only when the status still shows a render error, so messages from elsewhere are
        // not overwritten.
        status_.set(QStringLiteral("Ready"));
    }
    _boxes = std::move(result.boxes);
    _photo = picture;
    canvas_->show_picture(_photo, zoom_);

    // A frame about every selected item; far-off boxes are clamped, as the part of a frame
    // outside the canvas is not seen anyway.
    const auto screen = [this](long long v, int outset) {
        // The outset is added after scaling, so the gap stays two screen pixels at any zoom: an
        // item from 10 to 20 at zoom 4 gets a frame from 38 to 82. The sum is made and clamped as
        // long long, so the cast to int cannot overflow.
        return static_cast<int>(
            std::clamp<long long>(v * zoom_ + outset, -2LL * LabelCanvas::MAX_EDGE, 2LL * LabelCanvas::MAX_EDGE));
    };
    std::vector<QRect> frames;
    std::optional<std::size_t> primary;
    const std::vector<ItemId>& ids = document_.ids();
    // Boxes are matched to ids by position; the smaller count bounds the loop should the two lists
    // differ in length.
    for (std::size_t i = 0; i < std::min(ids.size(), _boxes.size()); ++i) {
        if (!document_.is_selected(ids[i])) continue;
        // The primary is noted as a position among the frames, not among the items, so it must be
        // taken before its own frame is appended.
        if (document_.primary() == ids[i]) primary = frames.size();
        const Box& box = _boxes[i];
        frames.emplace_back(QPoint(screen(box.x0, -2), screen(box.y0, -2)), QPoint(screen(box.x1, 2), screen(box.y1, 2)));
    }
    canvas_->show_frames(std::move(frames), primary, _sel_color);

    size_label_->setText(size_line(result.image.width(), result.image.height(), design(),
                                   printer_panel_->model().get(), row_text()));

    static bool first_render_logged = false;
    if (!first_render_logged) {
        first_render_logged = true;
        qCInfo(lcStartup) << "first canvas rendered";
    }
}

}  // namespace tagforge
