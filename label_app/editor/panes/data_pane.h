#pragma once
// The Data… pane: which data source the design's batch labels take their fields from (a CSV
// file or a running number), buttons to attach or detach one, and a table of its rows. The
// selected row is the one the canvas previews; the arrow keys step through the rows. The
// pane only shows and asks: LabelApp changes the design and tells the pane what it holds.

#include <cstddef>
#include <memory>
#include <optional>

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include "data_setting.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tagforge {

class DataSource;

// The rows of a data source as a table: "#" (the running number) first, then the columns.
class DataRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_source(std::shared_ptr<const DataSource> source);
    const DataSource* source() const { return source_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const DataSource> source_;
};

class DataPane : public QDialog {
    Q_OBJECT
public:
    explicit DataPane(QWidget* parent = nullptr);

    // What is attached: `summary` says what it is ("names.csv · 3 rows"), `notes` the
    // warnings or the reason it could not be read; `source` null when there are no rows.
    void show_source(std::shared_ptr<const DataSource> source, const QString& summary, const QStringList& notes,
                     bool attached);
    // The same, keeping the table as it is.
    void show_notes(const QString& summary, const QStringList& notes, bool attached);
    // Selects `row` in the table without asking for it again.
    void show_row(std::optional<std::size_t> row);

    QTableView* table() const { return table_; }
    const DataRowsModel& rows() const { return model_; }
    QLabel* summary_label() const { return summary_; }
    QLabel* notes_label() const { return notes_; }
    QPushButton* attach_csv_button() const { return attach_csv_; }
    QPushButton* attach_serial_button() const { return attach_serial_; }
    QPushButton* detach_button() const { return detach_; }
    QSpinBox* serial_start() const { return start_; }
    QSpinBox* serial_step() const { return step_; }
    QSpinBox* serial_count() const { return count_; }

signals:
    void attach_csv_requested();
    void attach_serial_requested(const tagforge::SerialNumbers& serial);
    void detach_requested();
    // The user selected row `row` (from 0).
    void row_chosen(std::size_t row);

private:
    DataRowsModel model_;
    QLabel* summary_ = nullptr;
    QLabel* notes_ = nullptr;
    QPushButton* attach_csv_ = nullptr;
    QPushButton* attach_serial_ = nullptr;
    QPushButton* detach_ = nullptr;
    QSpinBox* start_ = nullptr;
    QSpinBox* step_ = nullptr;
    QSpinBox* count_ = nullptr;
    QTableView* table_ = nullptr;
    bool showing_ = false;  // selection changes made by show_row are not the user's
};

}  // namespace tagforge
