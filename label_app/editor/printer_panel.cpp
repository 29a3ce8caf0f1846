/*
 * Builds the "Printer" group box as a grid of labelled inputs, each bound to a field the panel
 * owns. The fields get their starting values before any widget exists, and binding then ties each
 * one to its widget. Writes to the three fields that choose the connection are passed on as one
 * signal; density and copies raise none.
 */
#include "printer_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "models.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge {

PrinterPanel::PrinterPanel(const QString& model, const QString& conn, const QString& addr, int density, QWidget* parent)
    : QGroupBox(QStringLiteral("Printer"), parent), model_(model), conn_(conn), addr_(addr), density_(density) {
    // Installed on the panel, the grid makes the panel the parent of each widget added, so those
    // created without a parent are deleted with it.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    grid->addWidget(new QLabel(QStringLiteral("Model")), 0, 0, Qt::AlignLeft);
    model_combo_ = new QComboBox;
    for (const tapelink::PrinterModel& printer : tapelink::MODELS) model_combo_->addItem(QString::fromStdString(printer.name));
    model_combo_->setMinimumContentsLength(6);
    // The width follows the minimum length set above, not the longest entry, so a long model name
    // cannot widen the panel.
    model_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    model_.bind(model_combo_);
    grid->addWidget(model_combo_, 0, 1, Qt::AlignLeft);

    auto* via_label = new QLabel(QStringLiteral("Via"));
    via_label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(via_label, 0, 2, Qt::AlignLeft);
    conn_combo_ = new QComboBox;
    // The printer search writes a device's kind into this field, so these words must stay equal to
    // the kinds in discovery.
    conn_combo_->addItems({QStringLiteral("bluetooth"), QStringLiteral("usb")});
    conn_combo_->setMinimumContentsLength(9);
    conn_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    conn_.bind(conn_combo_);
    grid->addWidget(conn_combo_, 0, 3, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("Address")), 1, 0, Qt::AlignLeft);
    addr_entry_ = new QLineEdit;
    set_width_chars(addr_entry_, 16, 8);
    addr_.bind(addr_entry_);
    grid->addWidget(addr_entry_, 1, 1, 1, 2);
    find_btn_ = new QPushButton(QStringLiteral("Find\u2026"));
    set_button_look(find_btn_, ButtonLook::Outlined, Tone::Secondary);
    connect(find_btn_, &QPushButton::clicked, this, &PrinterPanel::find_requested);
    grid->addWidget(find_btn_, 1, 3, Qt::AlignRight);

    grid->addWidget(new QLabel(QStringLiteral("Density")), 2, 0, Qt::AlignLeft);
    density_spin_ = new SpinBox(1, 5, 1, 4);
    density_.bind(density_spin_);
    grid->addWidget(density_spin_, 2, 1, Qt::AlignLeft);
    auto* copies_label = new QLabel(QStringLiteral("Copies"));
    copies_label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(copies_label, 2, 2, Qt::AlignLeft);
    copies_spin_ = new SpinBox(1, 20, 1, 4);
    copies_.bind(copies_spin_);
    grid->addWidget(copies_spin_, 2, 3, Qt::AlignLeft);

    // Set after the binds, so nothing written while binding can emit the signal from the
    // constructor.
    for (Field* field : std::initializer_list<Field*>{&model_, &conn_, &addr_}) {
        field->set_watcher([this] { emit connection_changed(); });
    }
}

}  // namespace tagforge
