/*
 * A fixed-size dialog lists the devices it is given and hands the selected one to a callback. Each
 * row carries its device's index in devices_, and selected_device uses that index to get back from
 * the selection to the full record. The "Use selected" button and a double-click in the list both
 * end in choose, which runs the callback before it closes the dialog; Cancel closes it without
 * calling back.
 */
#include "printer_chooser.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "theme.h"

namespace tagforge {
namespace {

constexpr int VISIBLE_ROWS = 8;
constexpr int DEVICE_INDEX_ROLE = Qt::UserRole;

struct Column {
    const char* heading;
    int width;
};
// The headings are only marked for translation here and are translated by tr in the constructor,
// so the context named must stay that of the class.
constexpr Column COLUMNS[] = {{QT_TRANSLATE_NOOP("tagforge::PrinterChooser", "Via"), 90},
                              {QT_TRANSLATE_NOOP("tagforge::PrinterChooser", "Address"), 170},
                              {QT_TRANSLATE_NOOP("tagforge::PrinterChooser", "Name"), 320}};

}  // namespace

PrinterChooser::PrinterChooser(QWidget* owner, const std::vector<DeviceRecord>& devices, const QColor& printer_colour,
                               ChooseHandler on_choose)
    : QDialog(owner), devices_(devices), on_choose_(std::move(on_choose)) {
    setWindowTitle(tr("Select printer"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    // The dialog keeps the size of its contents in both directions.
    column->setSizeConstraint(QLayout::SetFixedSize);

    column->addWidget(new QLabel(tr("Serial ports and paired Bluetooth devices:")), 0, Qt::AlignLeft);

    list_ = new QTreeWidget;
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setColumnCount(static_cast<int>(std::size(COLUMNS)));
    QStringList headings;
    for (const Column& c : COLUMNS) headings << tr(c.heading);
    list_->setHeaderLabels(headings);
    // Stretching would let the last column depart from its declared width, on which the list's
    // fixed width is based.
    list_->header()->setStretchLastSection(false);
    list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < list_->columnCount(); ++i) list_->setColumnWidth(i, COLUMNS[i].width);

    for (std::size_t index = 0; index < devices_.size(); ++index) {
        const DeviceRecord& device = devices_[index];
        auto* row = new QTreeWidgetItem(list_, {QString::fromStdString(device.kind), QString::fromStdString(device.address),
                                                QString::fromStdString(device.description)});
        // The index refers to devices_ as it stands now, so that vector must keep its order while
        // the dialog is open.
        row->setData(0, DEVICE_INDEX_ROLE, static_cast<qulonglong>(index));
        for (int i = 0; i < list_->columnCount(); ++i) {
            row->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
            // A likely printer differs only in colour; the other devices stay in the list and can
            // be chosen too.
            if (_looks_like_printer(device.description)) row->setForeground(i, printer_colour);
        }
    }
    // The first device starts out selected, so the default button has something to hand over at
    // once.
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));

    // Eight rows under the headings, and the three columns side by side.
    int row_height = list_->topLevelItemCount() > 0 ? list_->sizeHintForRow(0) : 0;
    // An empty list has no row to measure, so the height comes from the font, and the dialog still
    // keeps room for eight rows.
    if (row_height <= 0) row_height = list_->fontMetrics().height() + 4;
    const int frame = 2 * list_->frameWidth();
    int width = frame;
    // The columns come to 90 + 170 + 320 = 580 pixels, to which the frame adds its two sides. From
    // the ninth device on, a vertical scroll bar is needed, and its width is added so that it does
    // not cover the last column.
    for (const Column& c : COLUMNS) width += c.width;
    if (list_->topLevelItemCount() > VISIBLE_ROWS) width += list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list_->setFixedSize(width, list_->header()->sizeHint().height() + VISIBLE_ROWS * row_height + frame);
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // miss the double-click.
    list_->viewport()->installEventFilter(this);
    column->addSpacing(6);
    column->addWidget(list_);
    column->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch(1);
    cancel_btn_ = new QPushButton(tr("Cancel"));
    set_button_look(cancel_btn_, ButtonLook::Link, Tone::Primary);
    // Buttons in a dialog are auto-default, so with the focus on Cancel, Return would press it
    // instead of "Use selected".
    cancel_btn_->setAutoDefault(false);
    buttons->addWidget(cancel_btn_);
    buttons->addSpacing(6);
    use_btn_ = new QPushButton(tr("Use selected"));
    set_button_look(use_btn_, ButtonLook::Filled, Tone::Primary);
    use_btn_->setDefault(true);
    buttons->addWidget(use_btn_);
    column->addLayout(buttons);

    connect(use_btn_, &QPushButton::clicked, this, &PrinterChooser::choose);
    connect(cancel_btn_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<DeviceRecord> PrinterChooser::selected_device() const {
    const QList<QTreeWidgetItem*> rows = list_->selectedItems();
    if (rows.isEmpty()) return std::nullopt;
    const auto index = rows.constFirst()->data(0, DEVICE_INDEX_ROLE).toULongLong();
    if (index >= devices_.size()) return std::nullopt;
    return devices_[index];
}

void PrinterChooser::choose() {
    // With nothing selected or no handler set the callback is skipped, yet the dialog still ends
    // as accepted, so that result alone does not prove a device was handed over.
    if (const std::optional<DeviceRecord> device = selected_device(); device && on_choose_) on_choose_(*device);
    accept();
}

bool PrinterChooser::eventFilter(QObject* watched, QEvent* event) {
    // A double-click with the first button chooses; the press before it selected the row.
    if (event->type() == QEvent::MouseButtonDblClick && watched == list_->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        choose();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tagforge
