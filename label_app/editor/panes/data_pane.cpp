/*
 * Presents a shared, read-only data source as a Qt table and turns button clicks and row changes
 * into signals for the owner. Data comes in through show_source, which swaps the model's source,
 * refits the columns and finishes in show_notes; show_notes alone updates the texts and leaves the
 * table untouched. Calls that change the table from code hold a shared flag while they run, and
 * the row-change handler stays silent while it is set. This keeps an owner that answers row_chosen
 * with show_row from being called back in a loop.
 */
#include "data_pane.h"

#include <algorithm>
#include <limits>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "csv_reader.h"
#include "data_source.h"
#include "scoped_flag.h"
#include "theme.h"

namespace tagforge {

// ---- DataRowsModel

void DataRowsModel::set_source(std::shared_ptr<const DataSource> source) {
    // The swap has to happen between the two reset calls: attached views then drop their old
    // indexes and ask again for row and column counts.
    beginResetModel();
    source_ = std::move(source);
    endResetModel();
}

int DataRowsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent (a cell) has no children. Without a source the table is
    // empty.
    if (parent.isValid() || !source_) return 0;
    return static_cast<int>(source_->row_count());
}

int DataRowsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !source_) return 0;
    // One extra column holds the row's number: a source with 3 columns gives 4 here.
    return 1 + static_cast<int>(source_->columns().size());
}

QVariant DataRowsModel::data(const QModelIndex& index, int role) const {
    // The tooltip role gets the same text as the cell, so a value cut off by a narrow column can
    // still be read.
    if (!source_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= source_->row_count()) return {};
    if (index.column() == 0) return QString::number(source_->number(row));
    const auto values = source_->values(row);
    // Undoes the shift made by the number column: table column 1 reads values[0].
    const auto column = static_cast<std::size_t>(index.column() - 1);
    // A short record leaves its last columns empty.
    return column < values.size() ? QString::fromStdString(values[column]) : QString();
}

QVariant DataRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !source_) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section == 0) return QStringLiteral("#");
    const auto column = static_cast<std::size_t>(section - 1);
    if (column >= source_->columns().size()) return {};
    return QString::fromStdString(source_->columns()[column]);
}

// ---- DataPane

namespace {

// The range is set before the value because a new QSpinBox spans 0 to 99 and would clamp a value
// outside that.
QSpinBox* number_box(int minimum, int maximum, int value) {
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setAccelerated(true);
    return box;
}

}  // namespace

DataPane::DataPane(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Data"));
    // Non-modal, so the main window stays usable while rows are being stepped through.
    setModal(false);
    setSizeGripEnabled(true);
    resize(560, 420);

    auto* layout = new QVBoxLayout(this);

    summary_ = new QLabel;
    // Plain text stops QLabel from detecting markup, so a summary containing tags is shown
    // literally.
    summary_->setTextFormat(Qt::PlainText);
    layout->addWidget(summary_);
    notes_ = new QLabel;
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    set_text_tone(notes_, Tone::Danger);
    notes_->hide();
    layout->addWidget(notes_);

    auto* buttons = new QHBoxLayout;
    attach_csv_ = new QPushButton(tr("Attach CSV\u2026"));
    detach_ = new QPushButton(tr("Detach"));
    buttons->addWidget(attach_csv_);
    buttons->addWidget(detach_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* serial = new QGroupBox(tr("Running number"));
    auto* serial_row = new QHBoxLayout(serial);
    constexpr int big = std::numeric_limits<int>::max();
    // Running from -big rather than the smallest int keeps the range symmetric, so any value
    // entered can be negated without overflow.
    start_ = number_box(-big, big, 1);
    step_ = number_box(-big, big, 1);
    count_ = number_box(1, static_cast<int>(MAX_DATA_ROWS), 10);
    const auto labelled = [serial_row](const QString& text, QSpinBox* box) {
        serial_row->addWidget(new QLabel(text));
        serial_row->addWidget(box, 1);
    };
    labelled(tr("Start"), start_);
    labelled(tr("Step"), step_);
    labelled(tr("Count"), count_);
    attach_serial_ = new QPushButton(tr("Use"));
    serial_row->addWidget(attach_serial_);
    layout->addWidget(serial);

    table_ = new QTableView;
    // This comes before the selectionModel() connection below, since setModel gives the view a new
    // selection model.
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setMinimumSectionSize(48);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    layout->addWidget(table_, 1);

    connect(attach_csv_, &QPushButton::clicked, this, &DataPane::attach_csv_requested);
    connect(detach_, &QPushButton::clicked, this, &DataPane::detach_requested);
    connect(attach_serial_, &QPushButton::clicked, this, [this] {
        emit attach_serial_requested({.start = start_->value(), .step = step_->value(), .count = count_->value()});
    });
    // The current row follows clicks and the arrow keys alike.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Changes made by code, and the loss of a current row, are not reported as a
                // choice.
                if (!showing_ && current.isValid()) emit row_chosen(static_cast<std::size_t>(current.row()));
            });
    show_source(nullptr, tr("No data attached"), {}, false);
}

void DataPane::show_source(std::shared_ptr<const DataSource> source, const QString& summary, const QStringList& notes,
                           bool attached) {
    const ScopedFlag showing(showing_);
    model_.set_source(std::move(source));
    // Columns as wide as their contents, within reason: a long value shows whole in its tooltip.
    table_->resizeColumnsToContents();
    // The 16 extra pixels are added before clamping: a fitted width of 20 becomes 36 and is raised
    // to 48, 100 becomes 116, and 300 becomes 316 and is cut to 240.
    for (int column = 0; column < model_.columnCount(); ++column)
        table_->setColumnWidth(column, std::clamp(table_->columnWidth(column) + 16, 48, 240));
    show_notes(summary, notes, attached);
}

void DataPane::show_notes(const QString& summary, const QStringList& notes, bool attached) {
    summary_->setText(summary);
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!notes.isEmpty());
    // Follows `attached`, not the row count, so an attachment that yielded no rows can still be
    // detached.
    detach_->setEnabled(attached);
}

void DataPane::show_row(std::optional<std::size_t> row) {
    const ScopedFlag showing(showing_);
    // With no source rowCount() is 0, so every row lands here and the selection is just cleared.
    if (!row || static_cast<int>(*row) >= model_.rowCount()) {
        table_->selectionModel()->clearSelection();
        return;
    }
    // Column 0 is enough to name the row, as the Rows flag below widens the selection to all its
    // columns.
    const QModelIndex index = model_.index(static_cast<int>(*row), 0);
    table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
}

}  // namespace tagforge
