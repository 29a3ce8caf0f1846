#pragma once
// Batch labels: the design's "data" key names a data source (a CSV file or a running number);
// the controller keeps its rows loaded, chooses the row the canvas previews, shows both in the
// Data… pane, and renders one label per row for printing or for PNG files. Rows are rendered
// on a worker thread with a render context of its own, so the window stays responsive through
// a long batch. Rows are counted from 0 here and shown from 1.
//
// The controller reads the design from the document and changes its "data" key through it;
// errors are shown through dialogs(), status texts go out as status_changed.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "image.h"
#include "label_dots.h"
#include "model.h"

class QWidget;

namespace tagforge {

class BatchJob;
class DataPane;
class DataSource;
class LabelDocument;

class BatchController : public QObject {
    Q_OBJECT
public:
    // `window` is the parent of the dialogs and of the Data… pane. The data follows the
    // document's changes from now on; the design it holds already may name data too, which
    // follow_data(false) loads quietly once the signals are wired.
    BatchController(LabelDocument& document, QWidget* window);
    // Asks a worker still rendering rows to stop, and waits for it.
    ~BatchController() override;
    BatchController(const BatchController&) = delete;
    BatchController& operator=(const BatchController&) = delete;

    // ---- The data source
    // Shows the Data… pane (made on first use).
    void show_data_pane();
    DataPane* data_pane() const;
    // Attach the CSV file at `path`, or a running number, or detach: one undo step each.
    // A CSV file that cannot be read is said in a dialog and changes nothing.
    void attach_csv(const QString& path);
    void attach_serial(const SerialNumbers& serial);
    void detach_data();
    // The loaded rows of the design's data source; null without one, or when it could not
    // be read (data_problem() says why).
    const DataSource* data_source() const { return data_source_.get(); }
    const QString& data_problem() const { return data_problem_; }
    // Warnings about fields that name no column.
    const std::vector<std::string>& data_warnings() const { return data_warnings_; }
    // Loads the data source of the design's "data" key when it or the design file changed,
    // and updates the warnings, the pane and the previewed row; a source that cannot be read
    // is said on the status line, and in a dialog when `tell`. Runs on every document change.
    void follow_data(bool tell = true);
    // The design as written to a design file at `path`: a CSV file's path relative to it.
    // An empty `path` (the settings file, which does not know the design file) makes the
    // CSV file's path absolute, so that it still resolves at the next start. With automatic
    // length, "length_mm" holds the length the label has now.
    Design design_to_save(const QString& path) const;

    // ---- The previewed row
    // The row the canvas previews, while rows are loaded.
    std::optional<std::size_t> preview_row() const;
    void set_preview_row(std::size_t row);
    // What the canvas draws: the design, or the previewed row's design.
    Design canvas_design() const;
    // Its label, with the date fields at `time`.
    LabelDots canvas_label(DotsFor use, const LabelTime& time) const;
    // " · row 3 of 120" while a row is previewed, else empty: the size line's end.
    QString row_text() const;

    // ---- Print and Save PNG… with data attached
    // Ask which rows, then print them or save them. False when the design has no data, and
    // the caller goes on with the single label.
    bool print_rows_if_data();
    // The file dialog starts in `folder` with `name` filled in.
    bool save_pngs_if_data(const QString& folder = {}, const QString& name = {});
    // Renders `rows` off the UI thread, then hands them over as print_ready; a row that cannot
    // be drawn stops it before anything is printed, naming the row.
    void print_rows(std::vector<std::size_t> rows);
    // Renders `rows` off the UI thread and writes one PNG per row next to `path`
    // ("name-001.png", …); a row that cannot be drawn stops it before any file is written.
    void save_row_pngs(const QString& path, std::vector<std::size_t> rows);
    // True while rows are being rendered for a print or an export.
    bool preparing_rows() const { return batch_job_ != nullptr; }

signals:
    void status_changed(const QString& text);
    // The previewed label changed: the canvas draws it anew.
    void preview_changed();
    // Rows started or stopped being rendered (Print and Save PNG… wait meanwhile).
    void preparing_changed(bool preparing);
    // The labels of `rows`, one each, rendered for printing.
    void print_ready(const std::vector<Image>& labels, const std::vector<std::size_t>& rows);

private:
    const Design& design() const;
    void show_data_in_pane();
    // Renders every row of `rows` on a worker thread with a render context of its own, then
    // hands each row's 1-bit label to `each` there, in order; `done` then runs on the UI
    // thread. A row that cannot be drawn stops it before `each` sees any row; an `each` that
    // throws stops the rest. Either is shown under `failure_title`.
    void render_rows(std::vector<std::size_t> rows, const QString& failure_title,
                     std::function<void(std::size_t row, Image label)> each, std::function<void()> done);

    LabelDocument& document_;
    QPointer<QWidget> window_;
    std::shared_ptr<const DataSource> data_source_;
    std::optional<DataSetting> loaded_data_;  // the "data" value data_source_ was loaded for
    QString loaded_data_for_;                 // and the design file it was relative to
    QString data_problem_;
    std::vector<std::string> data_warnings_;
    std::size_t preview_row_ = 0;
    QPointer<DataPane> data_pane_;
    std::shared_ptr<BatchJob> batch_job_;  // the worker rendering rows, while it runs
    QPointer<BatchController> self_;       // copied by the worker's reports
};

}  // namespace tagforge
