// BatchController: the data source, the previewed row, and the rows rendered for a batch
// print or for one PNG per row.

#include "batch_controller.h"

#include <algorithm>
#include <climits>
#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include <QFileInfo>
#include <QTableView>

#include "accessible_names.h"
#include "batch.h"
#include "data_pane.h"
#include "data_source.h"
#include "dialogs.h"
#include "error_text.h"
#include "errors.h"
#include "image.h"
#include "label_document.h"
#include "label_dots.h"
#include "locale_time.h"
#include "render_context.h"
#include "ui_thread.h"
#include "row_selection.h"

namespace tagforge {

// The worker rendering the rows of one batch. Destroying it asks the worker to stop after
// the row in hand and waits for it, so a closing window never leaves it running.
class BatchJob {
public:
    explicit BatchJob(std::function<void(const std::atomic<bool>& stop)> work)
        : thread_([this, work = std::move(work)] { work(stop_); }) {}
    ~BatchJob() {
        stop_ = true;
        thread_.join();
    }
    BatchJob(const BatchJob&) = delete;
    BatchJob& operator=(const BatchJob&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;  // last: starts once stop_ exists
};

namespace {

QString png_filter() { return BatchController::tr("PNG image (*.png)"); }
// Rows between two progress reports while rows are being prepared.
constexpr std::size_t PROGRESS_EVERY = 100;

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// A data setting this version reads; an unread one counts as no data.
bool has_batch_data(const Design& design) {
    return design.data && !std::holds_alternative<UnreadDataSetting>(*design.data);
}

QString rows_word(std::size_t count) {
    return BatchController::tr("%n row(s)", nullptr, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
}

// True when `count` PNG files may be written: up to a thousand without asking, more only when
// the user says so, since a large data file would otherwise fill a folder unasked.
bool may_write_pngs(QWidget* parent, std::size_t count) {
    constexpr std::size_t MAX_FILES_UNASKED = 1000;
    return count <= MAX_FILES_UNASKED ||
           dialogs().ask_yes_no(parent, BatchController::tr("Save PNG"),
                                BatchController::tr("This writes %1 PNG files, one per row. Write them all?").arg(count));
}

QString labels_word(std::size_t count) {
    return BatchController::tr("%n label(s)", nullptr, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
}

// What the pane's first line says about the attached source.
QString source_summary(const std::optional<DataSetting>& setting) {
    if (!setting) return BatchController::tr("No data attached");
    if (const auto* csv = std::get_if<CsvDataSetting>(&*setting)) return QFileInfo(qtext(csv->path)).fileName();
    if (const auto* serial = std::get_if<SerialNumbers>(&*setting))
        return BatchController::tr("Running number from %1, step %2").arg(serial->start).arg(serial->step);
    return BatchController::tr("Data of a kind this version does not read");
}

}  // namespace

// ---- The data source

BatchController::BatchController(LabelDocument& document, QWidget* window)
    : document_(document), window_(window), self_(this) {
    connect(&document_, &LabelDocument::changed, this, [this] { follow_data(); });
}

BatchController::~BatchController() {
    // Before anything else goes: the worker may still be reading the rows.
    batch_job_.reset();
}

const Design& BatchController::design() const { return document_.design(); }

void BatchController::follow_data(bool tell) {
    const std::optional<DataSetting>& setting = design().data;
    const QString& design_file = document_.file_path();
    if (setting != loaded_data_ || design_file != loaded_data_for_) {
        // Other data starts at its first row; the same data found from a new design file
        // keeps the row in view.
        if (setting != loaded_data_) preview_row_ = 0;
        loaded_data_ = setting;
        loaded_data_for_ = design_file;
        const bool had_rows = data_source_ != nullptr;
        data_source_.reset();
        data_problem_.clear();
        if (has_batch_data(design())) {
            try {
                auto source = std::make_shared<const DataSource>(DataSource::open(*setting, design_file.toStdString()));
                if (source->row_count() == 0) throw InvalidValueError("the data has a header but no rows");
                data_source_ = std::move(source);
            } catch (const std::exception& error) {
                // The key stays as it is: saving writes it back, and the file may come back.
                data_problem_ = BatchController::tr("Data not loaded: %1").arg(QString::fromStdString(error_message(error)));
                emit status_changed(data_problem_);
                if (tell) dialogs().show_warning(window_, BatchController::tr("Data not loaded"), QString::fromStdString(error_message(error)));
            }
        }
        if (!data_source_ || preview_row_ >= data_source_->row_count()) preview_row_ = 0;
        if (had_rows || data_source_) emit preview_changed();
    }
    data_warnings_.clear();
    // Without data, "@" names that are no date field are warned about all the same.
    data_warnings_ = data_source_ ? BatchRenderer(design(), data_source_).warnings() : date_field_warnings(design());
    show_data_in_pane();
}

void BatchController::show_data_in_pane() {
    if (!data_pane_) return;
    QString summary = source_summary(design().data);
    if (data_source_) summary += QStringLiteral(" \u00b7 ") + rows_word(data_source_->row_count());
    QStringList notes;
    if (!data_problem_.isEmpty()) notes << data_problem_;
    for (const std::string& warning : data_warnings_) notes << qtext(warning);
    // The table is refilled only when the rows changed, so the selection survives edits.
    if (data_pane_->rows().source() != data_source_.get()) {
        data_pane_->show_source(data_source_, summary, notes, design().data.has_value());
    } else {
        data_pane_->show_notes(summary, notes, design().data.has_value());
    }
    data_pane_->show_row(preview_row());
}

void BatchController::show_data_pane() {
    if (!data_pane_) {
        data_pane_ = new DataPane(window_);
        connect(data_pane_, &DataPane::attach_csv_requested, this, [this] {
            const QString path = dialogs().open_file(
                window_, {BatchController::tr("Attach CSV data"), BatchController::tr("CSV data (*.csv *.tsv *.txt);;All files (*)"),
                       QString(), QString(), QString()});
            if (!path.isEmpty()) attach_csv(path);
        });
        connect(data_pane_, &DataPane::attach_serial_requested, this, &BatchController::attach_serial);
        connect(data_pane_, &DataPane::detach_requested, this, &BatchController::detach_data);
        connect(data_pane_, &DataPane::row_chosen, this, &BatchController::set_preview_row);
        show_data_in_pane();
        name_unnamed_controls(*data_pane_);
    }
    data_pane_->show();
    data_pane_->raise();
    data_pane_->table()->setFocus();
}

DataPane* BatchController::data_pane() const { return data_pane_; }

void BatchController::attach_csv(const QString& path) {
    // Read first, so that a file that cannot be used changes nothing.
    try {
        const CsvTable table = read_csv_file(path.toStdString());
        if (table.rows.empty()) throw InvalidValueError(path.toStdString() + " has a header but no rows");
    } catch (const std::exception& error) {
        dialogs().show_error(window_, BatchController::tr("Cannot attach data"), QString::fromStdString(error_message(error)));
        return;
    }
    // Relative to the design file once there is one; design_to_save makes it so on saving.
    const std::string csv_path = std::filesystem::absolute(path.toStdString()).lexically_normal().generic_string();
    const std::string stored = document_.file_path().isEmpty()
                                   ? csv_path
                                   : relative_data_path(document_.file_path().toStdString(), csv_path);
    const CsvDataSetting setting{stored};
    if (design().data == DataSetting(setting)) {
        // The same file again: read afresh, as it may have changed; nothing to undo.
        loaded_data_.reset();
        follow_data();
    } else {
        document_.set_data(setting, BatchController::tr("Attach Data"));
    }
    if (data_source_) emit status_changed(BatchController::tr("Attached %1 (%2)").arg(QFileInfo(path).fileName(), rows_word(data_source_->row_count())));
}

void BatchController::attach_serial(const SerialNumbers& serial) {
    try {
        check_serial_numbers(serial);
    } catch (const std::exception& error) {
        dialogs().show_error(window_, BatchController::tr("Cannot attach data"), QString::fromStdString(error_message(error)));
        return;
    }
    // A CSV file's rows are not brought back by typing three numbers: asked first.
    if (design().data && std::holds_alternative<CsvDataSetting>(*design().data) &&
        !dialogs().ask_yes_no(window_, BatchController::tr("Attach running number"),
                              BatchController::tr("Replace the CSV data \"%1\" with a running number?").arg(source_summary(design().data)))) {
        return;
    }
    document_.set_data(serial, BatchController::tr("Attach Running Number"));
}

void BatchController::detach_data() { document_.set_data(std::nullopt, BatchController::tr("Detach Data")); }

Design BatchController::design_to_save(const QString& path) const {
    Design saved = design();
    if (saved.auto_length) {
        // The length as the canvas shows it, for readers that do not know automatic length;
        // a label that cannot be drawn keeps the length it has.
        try {
            saved = with_measured_length(std::move(saved), canvas_label(DotsFor::preview, label_time_now()).dots);
        } catch (const std::exception&) {
        }
    }
    if (saved.data) {
        if (auto* csv = std::get_if<CsvDataSetting>(&*saved.data)) {
            const std::string csv_path = resolve_data_path(document_.file_path().toStdString(), csv->path);
            csv->path = path.isEmpty() ? std::filesystem::absolute(csv_path).lexically_normal().generic_string()
                                       : relative_data_path(path.toStdString(), csv_path);
        }
    }
    return saved;
}

// ---- The previewed row

std::optional<std::size_t> BatchController::preview_row() const {
    if (!data_source_) return std::nullopt;
    return std::min(preview_row_, data_source_->row_count() - 1);
}

void BatchController::set_preview_row(std::size_t row) {
    if (!data_source_ || row >= data_source_->row_count() || row == preview_row_) return;
    preview_row_ = row;
    if (data_pane_) data_pane_->show_row(row);
    emit preview_changed();
}

Design BatchController::canvas_design() const {
    const std::optional<std::size_t> row = preview_row();
    if (!row) return design();
    return BatchRenderer(design(), data_source_).design_for_row(*row, label_time_now());
}

LabelDots BatchController::canvas_label(DotsFor use, const LabelTime& time) const {
    const std::optional<std::size_t> row = preview_row();
    if (!row) return label_dots(design(), use, time);
    return row_label_dots(BatchRenderer(design(), data_source_), *row, use, RenderContext::for_this_thread(), time);
}

QString BatchController::row_text() const {
    const std::optional<std::size_t> row = preview_row();
    if (!row) return {};
    return BatchController::tr(" \u00b7 row %1 of %2").arg(*row + 1).arg(data_source_->row_count());
}

// ---- Rendering rows off the UI thread

void BatchController::render_rows(std::vector<std::size_t> rows, const QString& failure_title,
                                  std::function<void(std::size_t row, Image label)> each, std::function<void()> done) {
    if (preparing_rows() || !data_source_) return;
    auto renderer = std::make_shared<const BatchRenderer>(design(), data_source_);
    const LabelTime time = label_time_now();  // one instant for every row of the job
    const QString preparing = BatchController::tr("Preparing %1\u2026").arg(labels_word(rows.size()));
    emit status_changed(preparing);
    // The worker reports through this guard alone: it never touches the controller.
    const QPointer<BatchController> guard = self_;
    const auto report = [guard](std::function<void(BatchController&)> step) {
        post_to_ui_thread([guard, step = std::move(step)] {
            if (guard) step(*guard);
        });
    };
    const auto finish = [](BatchController& controller) {
        controller.batch_job_.reset();
        emit controller.preparing_changed(false);
    };
    const auto fail = [report, finish, failure_title](const std::string& message) {
        report([finish, failure_title, message](BatchController& controller) {
            finish(controller);
            emit controller.status_changed(failure_title);
            dialogs().show_error(controller.window_, failure_title, qtext(message));
        });
    };
    batch_job_ = std::make_shared<BatchJob>([renderer, time, rows = std::move(rows), each = std::move(each),
                                             done = std::move(done), report, finish, fail,
                                             preparing](const std::atomic<bool>& stop) {
        RenderContext context;  // the worker's own fonts and caches
        // Every row is drawn before any goes out, so a row that cannot be drawn leaves the
        // printer and the disk untouched.
        std::vector<Image> labels;
        labels.reserve(rows.size());
        for (std::size_t done_rows = 0; done_rows < rows.size(); ++done_rows) {
            if (stop) return;
            const std::size_t row = rows[done_rows];
            // A long batch shows how far it has come.
            if (done_rows > 0 && done_rows % PROGRESS_EVERY == 0)
                report([text = BatchController::tr("%1 %2/%3").arg(preparing).arg(done_rows).arg(rows.size())](
                           BatchController& controller) { emit controller.status_changed(text); });
            try {
                labels.push_back(row_label_dots(*renderer, row, DotsFor::output, context, time).dots);
            } catch (const std::exception& error) {
                return fail("Row " + std::to_string(row + 1) + ": " + error.what());
            }
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (stop) return;
            try {
                each(rows[i], std::move(labels[i]));
            } catch (const std::exception& error) {
                return fail(error.what());  // a write failure names its file
            }
        }
        report([finish, done](BatchController& controller) {
            finish(controller);
            done();
        });
    });
    emit preparing_changed(true);
}

// ---- Print

bool BatchController::print_rows_if_data() {
    if (!has_batch_data(design())) return false;
    if (preparing_rows()) return true;
    if (!data_source_) {
        dialogs().show_error(window_, BatchController::tr("Cannot print"), data_problem_);
        return true;
    }
    const std::size_t count = data_source_->row_count();
    const int choice = dialogs().choose(window_, BatchController::tr("Print"),
                                        BatchController::tr("Print which labels? The data has %1.").arg(rows_word(count)),
                                        {BatchController::tr("This row"), BatchController::tr("All rows"), BatchController::tr("Rows\u2026")});
    std::vector<std::size_t> rows;
    if (choice == 0) {
        rows = {*preview_row()};
    } else if (choice == 1) {
        rows = RowSelection::all().indices(count);
    } else if (choice == 2) {
        const std::optional<QString> typed = dialogs().ask_text(
            window_, BatchController::tr("Print rows"), BatchController::tr("Rows to print, like 2-5,9 (1 to %1):").arg(count), QString());
        if (!typed) return true;
        try {
            rows = RowSelection::parse(typed->toStdString()).indices(count);
        } catch (const std::exception& error) {
            dialogs().show_error(window_, BatchController::tr("Cannot print"),
                                 BatchController::tr("Rows: %1").arg(QString::fromStdString(error_message(error))));
            return true;
        }
    } else {
        return true;
    }
    print_rows(std::move(rows));
    return true;
}

void BatchController::print_rows(std::vector<std::size_t> rows) {
    if (rows.empty()) return;
    auto labels = std::make_shared<std::vector<Image>>();
    labels->reserve(rows.size());
    render_rows(
        rows, BatchController::tr("Cannot print"), [labels](std::size_t, Image label) { labels->push_back(std::move(label)); },
        [guard = self_, labels, rows] {
            if (guard) emit guard->print_ready(*labels, rows);
        });
}

// ---- Save PNG…

bool BatchController::save_pngs_if_data(const QString& folder, const QString& name) {
    if (!has_batch_data(design())) return false;
    if (preparing_rows()) return true;
    if (!data_source_) {
        dialogs().show_error(window_, BatchController::tr("Cannot save"), data_problem_);
        return true;
    }
    const std::size_t count = data_source_->row_count();
    const int choice = dialogs().choose(window_, BatchController::tr("Save PNG"),
                                        BatchController::tr("Save one PNG per row? The data has %1.").arg(rows_word(count)),
                                        {BatchController::tr("This row"), BatchController::tr("All rows")});
    if (choice != 0 && choice != 1) return true;
    if (choice == 1 && !may_write_pngs(window_, count)) return true;
    // The previewed row alone is drawn at once: one that cannot be written is refused before
    // a file name is asked for, as Save PNG… refuses a single label.
    Image label;
    if (choice == 0) {
        const std::size_t row = *preview_row();
        try {
            label = canvas_label(DotsFor::output, label_time_now()).dots;
        } catch (const std::exception& error) {
            dialogs().show_error(window_, BatchController::tr("Cannot save"),
                                 BatchController::tr("Row %1: %2").arg(row + 1).arg(QString::fromStdString(error_message(error))));
            return true;
        }
    }
    const QString path = dialogs().save_file(
        window_, {choice == 0 ? BatchController::tr("Save label as PNG") : BatchController::tr("Save labels as PNGs"), png_filter(),
                  QStringLiteral("png"), name, folder});
    if (path.isEmpty()) return true;
    if (choice == 1) {
        save_row_pngs(path, RowSelection::all().indices(count));
        return true;
    }
    try {
        write_png_1bit(label, path.toStdString());
    } catch (const std::exception& error) {
        const QString reason = QString::fromStdString(error_message(error));
        dialogs().show_error(window_, BatchController::tr("Cannot save"),
                             reason.contains(path) ? reason : path + QLatin1Char('\n') + reason);
        return true;
    }
    emit status_changed(BatchController::tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

void BatchController::save_row_pngs(const QString& path, std::vector<std::size_t> rows) {
    if (rows.empty() || !data_source_) return;
    const std::string base = path.toStdString();
    const std::size_t row_count = data_source_->row_count();
    const QString first = QFileInfo(qtext(row_file_path(base, rows.front() + 1, row_count))).fileName();
    const QString last = QFileInfo(qtext(row_file_path(base, rows.back() + 1, row_count))).fileName();
    const std::size_t count = rows.size();
    render_rows(
        std::move(rows), BatchController::tr("Cannot save"),
        [base, row_count](std::size_t row, Image label) {
            // Each file is written whole or not at all, as Save PNG… writes one; a link at a
            // numbered name is refused, not followed.
            write_png_1bit(label, row_file_path(base, row + 1, row_count), SymlinkPolicy::Refuse);
        },
        [guard = self_, first, last, count] {
            if (!guard) return;
            emit guard->status_changed(count == 1 ? BatchController::tr("Saved %1").arg(first)
                                                  : BatchController::tr("Saved %1 PNGs: %2 \u2026 %3").arg(count).arg(first, last));
        });
}

}  // namespace tagforge
