#pragma once
// The canvas area of the window and what it shows: the hint line, the scrolled canvas, the
// size line and the zoom controls; the render of the label (scheduled, 30 ms after the last
// change), the zoom (Fit or a factor chosen by hand) and the selection frames. It reads the
// document and changes nothing in it: the canvas's requests go to the window, which forwards
// them to the document.
//
// It follows the document's changes: a change of the items, their order, the label size or
// the data re-renders the label; a change of the selection only redraws the frames.

#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include "label_document.h"
#include "label_dots.h"
#include "model.h"
#include "models.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace tagforge {

class CanvasHolder;
class LabelCanvas;
class SizeLine;
class StringField;
struct ThemeColors;

// How a render's items lie on a label of w x h pixels: how many there are, how many lie
// wholly outside it and how many are cut at its edge.
struct LabelReach {
    std::size_t items = 0;
    std::size_t outside = 0;
    std::size_t clipped = 0;
    bool operator==(const LabelReach&) const = default;
};
LabelReach label_reach(const std::vector<Box>& boxes, int w, int h);

class CanvasView : public QObject {
    Q_OBJECT
public:
    // Changes less than this apart render once, this long after the last of them.
    static constexpr int RENDER_DELAY_MS = 30;

    // The window's zoom actions: the view's buttons trigger them, and the view keeps their
    // enabled state and tooltips in step with the zoom.
    struct ZoomActions {
        QAction* zoom_in = nullptr;
        QAction* zoom_out = nullptr;
        QAction* zoom_fit = nullptr;
        // Checkable: the grid shown (and snapped to); snapping to guides.
        QAction* show_grid = nullptr;
        QAction* snap_to_guides = nullptr;
    };
    // What the view shows besides the document.
    struct Sources {
        // The label drawn at `time`: the document's design, or the previewed batch row's.
        std::function<LabelDots(const LabelTime& time)> label;
        // The printer model whose print head the size line checks the label's width against.
        std::function<const tapelink::PrinterModel*()> printer_model;
        // The size line's end: " · row 3 of 120" while a row is previewed, else empty.
        std::function<QString()> row_text;
        // What the printer prints on; automatic length on die-cut labels is warned about.
        std::function<tapelink::Media()> media;
    };

    // Render failures and placeholders are told on `status`.
    CanvasView(const LabelDocument& document, StringField& status, ZoomActions actions, Sources sources,
               QObject* parent = nullptr);

    // ---- The widgets, placed by the window: the hint line, the canvas area, and the row
    // with the size line and the zoom controls.
    QLabel* hint_label() const { return hint_label_; }
    CanvasHolder* holder() const { return holder_; }
    LabelCanvas* canvas() const { return canvas_; }
    QWidget* size_row() const { return size_row_; }
    SizeLine* size_label() const { return size_label_; }
    QComboBox* zoom_box() const { return zoom_box_; }
    QPushButton* zoom_in_btn() const { return zoom_in_btn_; }
    QPushButton* zoom_out_btn() const { return zoom_out_btn_; }
    QToolButton* grid_btn() const { return grid_btn_; }

    // ---- Rendering
    // A render RENDER_DELAY_MS from now, or the one already pending, which shows this change too.
    void schedule_render();
    // Renders at once: the label from label_dots(design, DotsFor::preview) at the time now,
    // its item boxes, the frames and the size line. A render that fails keeps all of them as
    // they were and says why on the status line. While the design shows date fields, the
    // label is drawn anew at the start of every minute.
    void render_now();
    bool render_pending() const { return render_timer_.isActive(); }
    // The picture and item boxes (label pixels, item order) of the last successful render.
    const QImage& photo() const;
    const std::vector<Box>& boxes() const;
    // How far the last render moved the items along the label (automatic length), so that
    // label x = item x + layout_shift().
    int layout_shift() const { return layout_shift_; }
    // The size line for the last rendered label and the printer model now chosen.
    void refresh_size_line();

    // ---- Following the document
    void follow(const DocumentChange& change);
    // The frames of the document's selection about the last render's boxes; no render.
    void show_selection();
    // The dashed box of the primary item when it is a text with a box.
    void show_text_box();

    // ---- Zoom: Fit (none; chosen anew whenever the label or the visible area changes) or a
    // step of ZOOM_STEPS kept until changed. Shows the last picture anew; never re-renders.
    // The selection stays in view (else the middle of the view stays where it is).
    void set_zoom(std::optional<double> factor);
    // One step in or out, keeping the selection in view.
    void zoom_in();
    void zoom_out();
    void zoom_fit();
    double zoom() const;
    // None while the zoom is Fit, else the factor chosen by hand.
    std::optional<double> zoom_choice() const { return zoom_choice_; }

    // ---- Grid: every 1, 2 or 5 mm; shown and snapped to while `show_grid` is checked.
    static constexpr int GRID_SPACINGS_MM[] = {1, 2, 5};
    void set_grid_spacing_mm(int mm);
    int grid_spacing_mm() const { return grid_mm_; }

    // What a screen reader says about the primary item: its kind (and text), its size and
    // the position of its top-left corner in millimetres, its place in the stack
    // ('Text "Hello", 12.0 × 5.0 mm at 3.0, 4.0 mm; item 1 of 3'); "No item selected".
    QString selection_description() const;

    // The backdrop, the feed mark, the size line's warning and the frames in the theme's colours.
    void apply_colors(const ThemeColors& colors, bool dark);

signals:
    // A render succeeded and shows.
    void rendered();

private:
    // The canvas's accessible description, and an event for screen readers when it changes.
    void describe_selection();
    void build_size_row(const ZoomActions& actions);
    // Zoom and canvas size for the document's label size and the visible area.
    void fit();
    // The zoom box, the zoom actions' state and the box's tooltip follow the zoom.
    void show_zoom();
    // Zoom by `steps` keeping the label point under `anchor` (holder viewport pixels) there.
    void zoom_by_wheel(int steps, QPoint anchor);
    // Zoom to `factor` keeping the label point under `anchor` (holder viewport pixels) there.
    void zoom_about(std::optional<double> factor, QPoint anchor);
    // Where to zoom about when no pointer says: the primary frame's centre when it is in
    // view, else the middle of the view; scrolls the frame into view afterwards.
    void zoom_keeping_selection(std::optional<double> factor);
    // The ink of the items hit only where drawn, for `design` as rendered into `boxes`.
    void mark_outlines(const Design& design, const std::vector<Box>& boxes);

    const LabelDocument& document_;
    StringField& status_;
    ZoomActions actions_;
    Sources sources_;
    QTimer render_timer_;  // active while a render is pending
    QTimer minute_timer_;  // the next minute's render, while date fields show
    std::optional<double> zoom_choice_;  // none: Fit
    int grid_mm_ = 2;
    // What the size line describes: the label as last rendered.
    struct RenderedLabel {
        int w, h, length_mm, width_mm;
        LabelReach reach;
        Image dots;      // for the print head's warning, which follows the chosen model
        bool automatic;  // automatic length
    };
    std::optional<RenderedLabel> rendered_;
    int layout_shift_ = 0;

    QLabel* hint_label_ = nullptr;
    CanvasHolder* holder_ = nullptr;
    LabelCanvas* canvas_ = nullptr;
    QWidget* size_row_ = nullptr;
    SizeLine* size_label_ = nullptr;
    QComboBox* zoom_box_ = nullptr;
    QPushButton* zoom_in_btn_ = nullptr;
    QPushButton* zoom_out_btn_ = nullptr;
    QToolButton* grid_btn_ = nullptr;
};

}  // namespace tagforge
