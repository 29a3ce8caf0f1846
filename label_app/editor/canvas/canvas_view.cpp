#include "canvas_view.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTransform>
#include <QTime>
#include <QToolButton>

#include "canvas.h"
#include "declared_text.h"
#include "editor_actions.h"
#include "error_text.h"
#include "field.h"
#include "item_kinds.h"
#include "label_dots.h"
#include "batch.h"
#include "locale_numbers.h"
#include "locale_time.h"
#include "models.h"
#include "status_lines.h"
#include "text_kinds.h"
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

// "1 item", "3 items".
QString items_count(std::size_t count) {
    return CanvasView::tr("%n item(s)", nullptr, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
}

// "{w} x {h} px ({length} x {width} mm) · {count} items", " · 3 selected" for more than one,
// then warnings about what the label does not show: items wholly outside it, items cut at
// its edge, and a tape wider than the chosen model's print head or ink cut off when wider
// stock is printed centred (printing turns the label a quarter turn). With automatic length
// the length is the label's own, and "auto" says so; die-cut labels have a fixed length,
// which the line warns about.
QString size_line(int w, int h, int length_mm, int width_mm, const LabelReach& reach, std::size_t selected,
                  const tapelink::PrinterModel* model, const QString& row, const Image& dots, bool automatic,
                  bool on_gaps) {
    const QString length = automatic ? decimal_text(w / static_cast<double>(PX_PER_MM), w % PX_PER_MM == 0 ? 0 : 1)
                                     : QString::number(length_mm);
    QString line = CanvasView::tr("%1 x %2 px (%3 x %4 mm%5) \u00b7 %6")
                       .arg(w)
                       .arg(h)
                       .arg(length)
                       .arg(width_mm)
                       .arg(automatic ? CanvasView::tr(", auto") : QString())
                       .arg(items_count(reach.items));
    if (selected > 1) line += CanvasView::tr(" \u00b7 %1 selected").arg(selected);
    line += row;
    if (reach.outside > 0) line += CanvasView::tr("  \u26a0 %1 outside the label").arg(items_count(reach.outside));
    if (reach.clipped > 0)
        line += CanvasView::tr("  \u26a0 %1 clipped at the label's edge").arg(items_count(reach.clipped));
    QString warning = too_wide_warning(model, dots);
    if (automatic && on_gaps)
        warning += CanvasView::tr("  \u26a0 die-cut labels have a fixed length: choose Continuous media");
    return line + warning;
}

}  // namespace

LabelReach label_reach(const std::vector<Box>& boxes, int w, int h) {
    LabelReach reach;
    reach.items = boxes.size();
    for (const Box& box : boxes) {
        // Box edges x1 and y1 lie just past the sprite.
        if (box.x1 <= 0 || box.y1 <= 0 || box.x0 >= w || box.y0 >= h) {
            ++reach.outside;
        } else if (box.x0 < 0 || box.y0 < 0 || box.x1 > w || box.y1 > h) {
            ++reach.clipped;
        }
    }
    return reach;
}

CanvasView::CanvasView(const LabelDocument& document, StringField& status, ZoomActions actions, Sources sources,
                       QObject* parent)
    : QObject(parent), document_(document), status_(status), actions_(actions), sources_(std::move(sources)) {
    render_timer_.setSingleShot(true);
    render_timer_.setInterval(RENDER_DELAY_MS);
    connect(&render_timer_, &QTimer::timeout, this, &CanvasView::render_now);
    minute_timer_.setSingleShot(true);
    connect(&minute_timer_, &QTimer::timeout, this, &CanvasView::schedule_render);

    hint_label_ = new QLabel(
        CanvasView::tr("Drag items to move \u00b7 arrow keys nudge (Shift = 10 px) \u00b7 Delete removes"));
    set_text_tone(hint_label_, Tone::Secondary);
    hint_label_->setContentsMargins(0, 10, 0, 4);

    holder_ = new CanvasHolder;
    canvas_ = new LabelCanvas;
    holder_->set_canvas(canvas_);
    connect(holder_, &CanvasHolder::area_resized, this, [this] {
        if (!zoom_choice_) fit();
    });
    connect(holder_, &CanvasHolder::zoom_wheel, this, &CanvasView::zoom_by_wheel);
    holder_->setAccessibleName(CanvasView::tr("Label canvas area"));
    if (actions_.show_grid != nullptr) {
        connect(actions_.show_grid, &QAction::toggled, this,
                [this](bool shown) { canvas_->set_grid(grid_mm_ * PX_PER_MM, shown); });
    }
    canvas_->set_grid(grid_mm_ * PX_PER_MM, false);
    if (actions_.snap_to_guides != nullptr) {
        connect(actions_.snap_to_guides, &QAction::toggled, canvas_, &LabelCanvas::set_guides_on);
        canvas_->set_guides_on(actions_.snap_to_guides->isChecked());
    }

    build_size_row(actions);
}

void CanvasView::build_size_row(const ZoomActions& actions) {
    // The size line, and the zoom controls at its right.
    size_row_ = new QWidget;
    auto* line = new QHBoxLayout(size_row_);
    line->setContentsMargins(0, 4, 0, 0);
    line->setSpacing(4);
    size_label_ = new SizeLine;
    set_text_tone(size_label_, Tone::Secondary);
    line->addWidget(size_label_, 1);

    zoom_out_btn_ = action_button(actions.zoom_out, QStringLiteral("\u2212"), ButtonLook::Outlined, Tone::Secondary);
    zoom_box_ = new QComboBox;
    zoom_box_->addItem(CanvasView::tr("Fit"));
    for (double factor : ZOOM_STEPS) {
        zoom_box_->addItem(factor < 1 ? tr("%1 %").arg(decimal_text(factor * 100)) : tr("%1\u00d7").arg(decimal_text(factor)), factor);
    }
    zoom_box_->setAccessibleName(CanvasView::tr("Zoom"));
    zoom_in_btn_ = action_button(actions.zoom_in, QStringLiteral("+"), ButtonLook::Outlined, Tone::Secondary);
    for (QPushButton* button : {zoom_out_btn_, zoom_in_btn_}) set_width_chars(button, 2, 8);
    zoom_out_btn_->setAccessibleName(CanvasView::tr("Zoom out"));
    zoom_in_btn_->setAccessibleName(CanvasView::tr("Zoom in"));

    // The grid: shown or not, and its spacing.
    grid_btn_ = new QToolButton;
    grid_btn_->setText(CanvasView::tr("Grid"));
    grid_btn_->setPopupMode(QToolButton::InstantPopup);
    grid_btn_->setAccessibleName(CanvasView::tr("Grid"));
    auto* grid_menu = new QMenu(grid_btn_);
    if (actions.show_grid != nullptr) {
        grid_menu->addAction(actions.show_grid);
        if (actions.snap_to_guides != nullptr) grid_menu->addAction(actions.snap_to_guides);
        grid_menu->addSeparator();
        grid_btn_->setToolTip(actions.show_grid->toolTip());
    }
    auto* spacings = new QActionGroup(grid_menu);
    for (int mm : GRID_SPACINGS_MM) {
        QAction* spacing = grid_menu->addAction(CanvasView::tr("%1 mm").arg(mm));
        spacing->setCheckable(true);
        spacing->setChecked(mm == grid_mm_);
        spacings->addAction(spacing);
        connect(spacing, &QAction::triggered, this, [this, mm] { set_grid_spacing_mm(mm); });
    }
    grid_btn_->setMenu(grid_menu);
    line->addWidget(grid_btn_);
    line->addSpacing(8);

    line->addWidget(zoom_out_btn_);
    line->addWidget(zoom_box_);
    line->addWidget(zoom_in_btn_);
    connect(zoom_box_, &QComboBox::activated, this, [this](int index) {
        const QVariant factor = zoom_box_->itemData(index);
        zoom_keeping_selection(factor.isValid() ? std::optional<double>(factor.toDouble()) : std::nullopt);
    });
}

// ---- Following the document

void CanvasView::follow(const DocumentChange& change) {
    if (change.has(DocumentChange::Size) || change.has(DocumentChange::Whole)) fit();
    constexpr unsigned drawn = DocumentChange::Items | DocumentChange::Order | DocumentChange::Size |
                               DocumentChange::Whole | DocumentChange::Data;
    if ((change.parts & drawn) != 0) {
        schedule_render();  // the render draws the frames too
    } else if (change.has(DocumentChange::Selection) && !render_pending()) {
        // The boxes of the last render still hold: only the frames change. (With a render
        // pending they may not; the render draws the frames.)
        show_selection();
    }
    // The size line counts the selection.
    if (change.has(DocumentChange::Selection)) refresh_size_line();
}

void CanvasView::show_selection() {
    std::vector<std::size_t> selected;
    const std::vector<ItemId>& ids = document_.ids();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (document_.is_selected(ids[i])) selected.push_back(i);
    }
    const std::optional<std::size_t> primary = document_.primary_index();
    canvas_->show_selection(std::move(selected), primary);
    const Item* item = document_.primary_item();
    canvas_->set_side_handles(item != nullptr && !side_handle_key(*item).empty());
    describe_selection();
    show_text_box();
}

void CanvasView::show_text_box() {
    const std::optional<std::size_t> index = document_.primary_index();
    const Item* item = document_.primary_item();
    std::optional<std::pair<int, int>> extent;
    if (item != nullptr && index && *index < canvas_->boxes().size()) {
        try {
            extent = text_box_extent(*item);
        } catch (const std::exception&) {
            // The render says what is wrong; the frame just stays away.
        }
    }
    if (!extent) {
        canvas_->show_text_box(std::nullopt);
        return;
    }
    // The box is centred where the item's sprite is, and turned with it.
    const Box& box = canvas_->boxes()[*index];
    const QPointF centre((box.x0 + box.x1) / 2.0, (box.y0 + box.y1) / 2.0);
    const double half_w = extent->first / 2.0;
    const double half_h = extent->second / 2.0;
    QTransform turn;
    turn.rotate(item->angle);
    QPolygonF corners;
    for (const QPointF& corner : {QPointF(-half_w, -half_h), QPointF(half_w, -half_h), QPointF(half_w, half_h),
                                  QPointF(-half_w, half_h)})
        corners << turn.map(corner) + centre;
    canvas_->show_text_box(corners);
}

QString CanvasView::selection_description() const {
    const std::optional<std::size_t> index = document_.primary_index();
    const Item* item = document_.primary_item();
    if (!index || item == nullptr) return tr("No item selected");
    const ItemKind& kind = kind_of(item->kind);
    QString text = declared_text(kind.title);
    if (!item->text.empty() && kind.text != ItemText::unused) {
        QString shown = QString::fromStdString(item->text).simplified();
        if (shown.size() > 40) shown = shown.left(39) + QChar(0x2026);
        text += QStringLiteral(" \"%1\"").arg(shown);
    }
    // Where it lies on the label as drawn, as the rulers measure it.
    const auto mm = [](double px) { return decimal_text(px / PX_PER_MM, 1); };
    const std::vector<Box>& boxes = canvas_->boxes();
    if (*index < boxes.size()) {
        const Box& box = boxes[*index];
        text += tr(", %1 \u00d7 %2 mm at %3, %4 mm")
                    .arg(mm(box.x1 - box.x0), mm(box.y1 - box.y0), mm(box.x0), mm(box.y0));
    }
    text += tr("; item %1 of %2").arg(*index + 1).arg(document_.design().items.size());
    if (const std::size_t selected = document_.selection().ids.size(); selected > 1)
        text += tr("; %1 items selected").arg(selected);
    return text;
}

void CanvasView::describe_selection() {
    const QString description = selection_description();
    if (description == canvas_->accessibleDescription()) return;
    canvas_->setAccessibleDescription(description);
    // Screen readers hear of the change, not just find it when they next ask.
    QAccessibleEvent event(canvas_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// ---- Rendering

void CanvasView::schedule_render() {
    // A pending render is left to run: restarting it on every change would hold the picture
    // still for as long as the changes keep coming (a drag sends one per pointer move).
    if (!render_timer_.isActive()) render_timer_.start();
}

void CanvasView::render_now() {
    render_timer_.stop();
    LabelDots label;
    QImage picture;
    try {
        const LabelTime time = label_time_now();
        label = sources_.label(time);
        picture = to_qimage(label.dots);
        if (has_date_fields(document_.design())) {
            // A little past the minute, so the clock has surely turned.
            const int into_minute_ms = (time.at.second * 1000 + QTime::currentTime().msec()) % 60'000;
            minute_timer_.start(60'000 - into_minute_ms + 50);
        } else {
            minute_timer_.stop();
        }
    } catch (const std::exception& error) {
        // The canvas keeps its last picture, frames, boxes and size line.
        status_.set(QString::fromLatin1(RENDER_ERROR_PREFIX) + QString::fromStdString(error_message(error)));
        return;
    }
    // Items drawn as placeholders report why; otherwise a render error shown from before no
    // longer holds.
    if (!label.placeholders.empty()) {
        status_.set(QLatin1String(RENDER_ERROR_PREFIX) + QString::fromStdString(label.placeholders.front()));
    } else if (!label.warnings.empty()) {
        status_.set(QLatin1String(RENDER_WARNING_PREFIX) + QString::fromStdString(label.warnings.front()));
    } else if (status_.get().startsWith(QLatin1String(RENDER_ERROR_PREFIX)) ||
               status_.get().startsWith(QLatin1String(RENDER_WARNING_PREFIX))) {
        status_.set(CanvasView::tr("Ready"));
    }
    const Design& design = document_.design();
    const bool resized = !rendered_ || rendered_->w != label.dots.width() || rendered_->h != label.dots.height();
    rendered_ = RenderedLabel{label.dots.width(), label.dots.height(), design.length_mm, design.width_mm,
                              label_reach(label.boxes, label.dots.width(), label.dots.height()), label.dots,
                              design.auto_length.has_value()};
    layout_shift_ = label.layout_shift;
    // With automatic length the label grows and shrinks with its content.
    if (design.auto_length && resized) fit();
    const std::vector<Box> boxes = label.boxes;
    canvas_->show_label(picture, std::move(label.boxes));
    mark_outlines(design, boxes);
    show_selection();
    refresh_size_line();

    static bool first_render_logged = false;
    if (!first_render_logged) {
        first_render_logged = true;
        qCInfo(lcStartup) << "first canvas rendered";
    }
    emit rendered();
}

const QImage& CanvasView::photo() const { return canvas_->picture(); }

const std::vector<Box>& CanvasView::boxes() const { return canvas_->boxes(); }

void CanvasView::refresh_size_line() {
    if (!rendered_) return;  // empty until the first render
    const RenderedLabel& label = *rendered_;
    const bool on_gaps = !sources_.media || sources_.media() == tapelink::Media::gaps;
    size_label_->setText(size_line(label.w, label.h, label.length_mm, label.width_mm, label.reach,
                                   document_.selection().ids.size(), sources_.printer_model(), sources_.row_text(),
                                   label.dots, label.automatic, on_gaps));
}

// ---- Zoom

void CanvasView::mark_outlines(const Design& design, const std::vector<Box>& boxes) {
    // Items that draw a stroke and are not filled (lines, unfilled boxes and ellipses, the
    // frame) are hit where they are drawn, so that a click inside reaches what lies below.
    std::vector<std::optional<LabelCanvas::InkMask>> masks(boxes.size());
    bool any = false;
    for (std::size_t i = 0; i < boxes.size() && i < design.items.size(); ++i) {
        const Item& item = design.items[i];
        const ItemKind& kind = kind_of(item.kind);
        if (kind.key("stroke") == nullptr) continue;
        if (const ordered_json fill = item.option("fill"); fill.is_boolean() && fill.get<bool>()) continue;
        try {
            masks[i] = LabelCanvas::InkMask{boxes[i].x0, boxes[i].y0, to_qimage(item.sprite())};
            any = true;
        } catch (const std::exception&) {
            // Not drawn as asked: hit anywhere in its box, as its placeholder shows.
        }
    }
    if (any) canvas_->set_ink_masks(std::move(masks));
}

double CanvasView::zoom() const { return canvas_->zoom(); }

void CanvasView::set_grid_spacing_mm(int mm) {
    grid_mm_ = std::clamp(mm, 1, 50);
    canvas_->set_grid(grid_mm_ * PX_PER_MM, actions_.show_grid != nullptr && actions_.show_grid->isChecked());
}

void CanvasView::fit() {
    auto [w, h] = document_.design().size_px();
    // An automatic length is known once rendered.
    if (document_.design().auto_length && rendered_ && rendered_->automatic) w = rendered_->w;
    double zoom = zoom_choice_.value_or(0);
    if (!zoom_choice_) {
        // Until the window is laid out the visible area is unknown, and Fit takes start_zoom.
        const QSize area = holder_->isVisible() ? holder_->visible_area() : QSize();
        const QSize extra = CanvasStage::extra();
        zoom = fit_zoom({w, h}, {area.width(), area.height()}, {extra.width(), extra.height()});
    }
    canvas_->set_zoom(zoom);
    canvas_->resize_capped(screen_extent(w, zoom), screen_extent(h, zoom));
    show_zoom();
}

void CanvasView::set_zoom(std::optional<double> factor) { zoom_keeping_selection(factor); }

void CanvasView::zoom_in() { zoom_keeping_selection(stepped_zoom(zoom(), 1)); }

void CanvasView::zoom_out() { zoom_keeping_selection(stepped_zoom(zoom(), -1)); }

void CanvasView::zoom_fit() { zoom_keeping_selection(std::nullopt); }

void CanvasView::zoom_by_wheel(int steps, QPoint anchor) { zoom_about(stepped_zoom(zoom(), steps), anchor); }

void CanvasView::zoom_about(std::optional<double> factor, QPoint anchor) {
    // The label point under `anchor` stays there: the stage's offset in the viewport
    // (centring, scrolling) and the canvas's place on the stage are taken before and after.
    const QPoint on_canvas = canvas_->mapFrom(holder_->viewport(), anchor);
    const QPointF label_point = QPointF(on_canvas) / zoom();
    if (factor) factor = std::clamp(*factor, MIN_ZOOM, MAX_ZOOM);
    zoom_choice_ = factor;
    fit();
    const QPoint now = canvas_->mapTo(holder_->viewport(), (label_point * zoom()).toPoint());
    holder_->horizontalScrollBar()->setValue(holder_->horizontalScrollBar()->value() + now.x() - anchor.x());
    holder_->verticalScrollBar()->setValue(holder_->verticalScrollBar()->value() + now.y() - anchor.y());
}

void CanvasView::zoom_keeping_selection(std::optional<double> factor) {
    QWidget* viewport = holder_->viewport();
    QPoint anchor = viewport->rect().center();
    const std::optional<QRect> frame = canvas_->frame();
    if (frame) {
        const QPoint middle = canvas_->mapTo(viewport, frame->center());
        if (viewport->rect().contains(middle)) anchor = middle;
    }
    zoom_about(factor, anchor);
    if (const std::optional<QRect> now = canvas_->frame()) {
        const QPoint middle = canvas_->mapTo(holder_->widget(), now->center());
        holder_->ensureVisible(middle.x(), middle.y(), now->width() / 2 + 8, now->height() / 2 + 8);
    }
}

void CanvasView::show_zoom() {
    const double zoom = this->zoom();
    zoom_box_->setCurrentIndex(zoom_choice_ ? zoom_box_->findData(*zoom_choice_) : 0);
    zoom_box_->setToolTip(CanvasView::tr("Zoom, now %1 % (Ctrl+wheel; %2 / %3; %4 fits the label)")
                              .arg(decimal_text(zoom * 100))
                              .arg(actions_.zoom_in->shortcut().toString(QKeySequence::NativeText),
                                   actions_.zoom_out->shortcut().toString(QKeySequence::NativeText),
                                   actions_.zoom_fit->shortcut().toString(QKeySequence::NativeText)));
    actions_.zoom_in->setEnabled(zoom < MAX_ZOOM);
    actions_.zoom_out->setEnabled(zoom > MIN_ZOOM);
}

// ---- Colours

void CanvasView::apply_colors(const ThemeColors& colors, bool dark) {
    const QColor backdrop = dark ? colors.dark : colors.light;
    holder_->set_background(backdrop);
    canvas_->set_background(backdrop);
    // The label's outline faint against either backdrop; the feed mark like secondary text.
    QColor outline = colors.secondary;
    outline.setAlpha(120);
    holder_->stage()->set_mark_colors(outline, colors.secondary);
    size_label_->set_warning_color(colors.warning);
    canvas_->set_frame_color(colors.info);
    canvas_->set_guide_color(colors.danger);
    QColor grid = colors.secondary;
    grid.setAlpha(dark ? 150 : 120);
    canvas_->set_grid_color(grid);
    holder_->set_ruler_colors(backdrop, colors.secondary, colors.danger);
}

}  // namespace tagforge
