// LabelApp: the canvas area, the zoom and rendering.

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>

#include "canvas.h"
#include "editor_actions.h"
#include "errors.h"
#include "label_app.h"
#include "label_dots.h"
#include "models.h"
#include "printer_panel.h"
#include "size_box.h"
#include "status_lines.h"
#include "theme.h"
#include "zoom.h"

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
QString size_line(int w, int h, int length_mm, int width_mm, std::size_t items, const tapelink::PrinterModel* model,
                  const QString& row) {
    QString line = QStringLiteral("%1 x %2 px (%3 x %4 mm) \u00b7 %5 items")
                       .arg(w)
                       .arg(h)
                       .arg(length_mm)
                       .arg(width_mm)
                       .arg(items) + row;
    return line + too_wide_warning(model, h);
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
    connect(holder_, &CanvasHolder::area_resized, this, [this] {
        if (!zoom_choice_) _fit_canvas();
    });
    connect(holder_, &CanvasHolder::zoom_wheel, this, &LabelApp::_zoom_by_wheel);

    connect(canvas_, &LabelCanvas::pressed, this, &LabelApp::_canvas_press);
    connect(canvas_, &LabelCanvas::dragged, this, &LabelApp::_canvas_drag);
    connect(canvas_, &LabelCanvas::released, this, &LabelApp::_canvas_release);
    connect(canvas_, &LabelCanvas::nudge_requested, this, &LabelApp::nudge);
    connect(canvas_, &LabelCanvas::context_menu_requested, this, &LabelApp::_canvas_context_menu);

    // Row 3: the size line, and the zoom controls at its right.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(4);
    size_label_ = new SizeLine;
    set_text_tone(size_label_, Tone::Secondary);
    line->addWidget(size_label_);
    line->addStretch(1);

    zoom_out_btn_ = action_button(actions_.zoom_out, QStringLiteral("\u2212"), ButtonLook::Outlined, Tone::Secondary);
    zoom_box_ = new QComboBox;
    zoom_box_->addItem(QStringLiteral("Fit"));
    for (int factor = MIN_ZOOM; factor <= MAX_ZOOM; ++factor) zoom_box_->addItem(QStringLiteral("%1\u00d7").arg(factor), factor);
    zoom_in_btn_ = action_button(actions_.zoom_in, QStringLiteral("+"), ButtonLook::Outlined, Tone::Secondary);
    for (QPushButton* button : {zoom_out_btn_, zoom_in_btn_}) set_width_chars(button, 2, 8);
    line->addWidget(zoom_out_btn_);
    line->addWidget(zoom_box_);
    line->addWidget(zoom_in_btn_);
    connect(zoom_box_, &QComboBox::activated, this, [this](int index) {
        const QVariant factor = zoom_box_->itemData(index);
        set_zoom(factor.isValid() ? std::optional<int>(factor.toInt()) : std::nullopt);
    });
    column->addWidget(row, 3, 0);

    // A newly chosen model shows in the size line's warning at once.
    connect(printer_panel_, &PrinterPanel::connection_changed, this, &LabelApp::_refresh_size_line);
}

void LabelApp::_apply_preset() { size_box_->_apply_preset(); }

void LabelApp::_size_changed() { size_box_->_size_changed(); }

void LabelApp::_document_changed(const DocumentChange& change) {
    if (change.has(DocumentChange::Size) || change.has(DocumentChange::Whole)) _fit_canvas();
    schedule_render();
}

void LabelApp::_fit_canvas() {
    const auto [w, h] = design().size_px();
    int zoom = zoom_choice_.value_or(0);
    if (!zoom_choice_) {
        // Until the window is laid out the visible area is unknown, and Fit takes start_zoom.
        const QSize area = holder_->isVisible() ? holder_->visible_area() : QSize();
        const QSize extra = CanvasStage::extra();
        zoom = fit_zoom({w, h}, {area.width(), area.height()}, {extra.width(), extra.height()});
    }
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    canvas_->resize_capped(static_cast<long long>(w) * zoom_, static_cast<long long>(h) * zoom_);
    if (changed) _show_preview();
    _show_zoom();
}

void LabelApp::set_zoom(std::optional<int> factor) {
    if (factor) factor = std::clamp(*factor, MIN_ZOOM, MAX_ZOOM);
    zoom_choice_ = factor;
    _fit_canvas();
}

// The buttons and keys zoom about the middle of the view.
void LabelApp::zoom_in() { _zoom_by_wheel(1, holder_->viewport()->rect().center()); }

void LabelApp::zoom_out() { _zoom_by_wheel(-1, holder_->viewport()->rect().center()); }

void LabelApp::zoom_fit() { set_zoom(std::nullopt); }

void LabelApp::_zoom_by_wheel(int steps, QPoint anchor) {
    // The label point under `anchor` stays there: the stage's offset in the viewport
    // (centring, scrolling) and the canvas's place on the stage are taken before and after.
    const QPoint on_canvas = canvas_->mapFrom(holder_->viewport(), anchor);
    const QPointF label_point = QPointF(on_canvas) / zoom_;
    set_zoom(stepped_zoom(zoom_, steps));
    const QPoint now = canvas_->mapTo(holder_->viewport(), (label_point * zoom_).toPoint());
    holder_->horizontalScrollBar()->setValue(holder_->horizontalScrollBar()->value() + now.x() - anchor.x());
    holder_->verticalScrollBar()->setValue(holder_->verticalScrollBar()->value() + now.y() - anchor.y());
}

void LabelApp::_show_zoom() {
    if (zoom_box_ == nullptr) return;
    zoom_box_->setCurrentIndex(zoom_choice_ ? zoom_box_->findData(*zoom_choice_) : 0);
    zoom_box_->setToolTip(QStringLiteral("Zoom, now %1\u00d7 (Ctrl+wheel; %2 / %3; %4 fits the label)")
                              .arg(zoom_)
                              .arg(actions_.zoom_in->shortcut().toString(QKeySequence::NativeText),
                                   actions_.zoom_out->shortcut().toString(QKeySequence::NativeText),
                                   actions_.zoom_fit->shortcut().toString(QKeySequence::NativeText)));
    actions_.zoom_in->setEnabled(zoom_ < MAX_ZOOM);
    actions_.zoom_out->setEnabled(zoom_ > MIN_ZOOM);
}

void LabelApp::schedule_render() { _render_job.start(); }

void LabelApp::render_canvas() {
    _render_job.stop();
    LabelDots label;
    QImage picture;
    try {
        label = label_dots(canvas_design(), DotsFor::preview);
        picture = to_qimage(label.dots);
    } catch (const std::exception& error) {
        // The canvas keeps its last picture, frames, boxes and size line.
        status_.set(QString::fromLatin1(RENDER_ERROR_PREFIX) + QString::fromUtf8(error.what()));
        return;
    }
    // Items drawn as placeholders report why; otherwise a render error shown from before no
    // longer holds.
    if (!label.placeholders.empty()) {
        status_.set(QLatin1String(RENDER_ERROR_PREFIX) + QString::fromStdString(label.placeholders.front()));
    } else if (status_.get().startsWith(QLatin1String(RENDER_ERROR_PREFIX))) {
        status_.set(QStringLiteral("Ready"));
    }
    _boxes = std::move(label.boxes);
    _photo = picture;
    _rendered = RenderedLabel{label.dots.width(), label.dots.height(), design().length_mm, design().width_mm,
                              design().items.size()};
    _show_preview();
    _refresh_size_line();

    static bool first_render_logged = false;
    if (!first_render_logged) {
        first_render_logged = true;
        qCInfo(lcStartup) << "first canvas rendered";
    }
}

void LabelApp::_show_preview() {
    canvas_->show_picture(_photo, zoom_);

    // A frame about every selected item; far-off boxes are clamped, as the part of a frame
    // outside the canvas is not seen anyway.
    const auto screen = [this](long long v, int outset) {
        return static_cast<int>(
            std::clamp<long long>(v * zoom_ + outset, -2LL * LabelCanvas::MAX_EDGE, 2LL * LabelCanvas::MAX_EDGE));
    };
    std::vector<QRect> frames;
    std::optional<std::size_t> primary;
    const std::vector<ItemId>& ids = document_.ids();
    for (std::size_t i = 0; i < std::min(ids.size(), _boxes.size()); ++i) {
        if (!document_.is_selected(ids[i])) continue;
        if (document_.primary() == ids[i]) primary = frames.size();
        const Box& box = _boxes[i];
        frames.emplace_back(QPoint(screen(box.x0, -2), screen(box.y0, -2)), QPoint(screen(box.x1, 2), screen(box.y1, 2)));
    }
    canvas_->show_frames(std::move(frames), primary, _sel_color);
}

void LabelApp::_refresh_size_line() {
    if (!_rendered) return;  // empty until the first render
    const RenderedLabel& label = *_rendered;
    size_label_->setText(size_line(label.w, label.h, label.length_mm, label.width_mm, label.items,
                                   printer_panel_->listed_model(), row_text()));
}

}  // namespace tagforge
