// LabelApp: the printer panel's layout. Its fields are stored in the settings file; the
// commands behind it (printing, finding the printer) live with their own concerns.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "label_app.h"
#include "models.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge {

void LabelApp::_build_printer_box(QBoxLayout* column) {
    auto* box = new QGroupBox(QStringLiteral("Printer"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    grid->addWidget(new QLabel(QStringLiteral("Model")), 0, 0, Qt::AlignLeft);
    model_combo = new QComboBox;
    for (const tapelink::PrinterModel& printer : tapelink::MODELS) model_combo->addItem(QString::fromStdString(printer.name));
    model_combo->setMinimumContentsLength(6);
    model_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    model.bind(model_combo);
    grid->addWidget(model_combo, 0, 1, Qt::AlignLeft);

    auto* via_label = new QLabel(QStringLiteral("Via"));
    via_label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(via_label, 0, 2, Qt::AlignLeft);
    conn_combo = new QComboBox;
    conn_combo->addItems({QStringLiteral("bluetooth"), QStringLiteral("usb")});
    conn_combo->setMinimumContentsLength(9);
    conn_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    conn.bind(conn_combo);
    grid->addWidget(conn_combo, 0, 3, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("Address")), 1, 0, Qt::AlignLeft);
    addr_entry = new QLineEdit;
    set_width_chars(addr_entry, 16, 8);
    addr.bind(addr_entry);
    grid->addWidget(addr_entry, 1, 1, 1, 2);
    find_btn = new QPushButton(QStringLiteral("Find\u2026"));
    set_button_look(find_btn, ButtonLook::Outlined, Tone::Secondary);
    connect(find_btn, &QPushButton::clicked, this, [this] { find_printer(); });
    grid->addWidget(find_btn, 1, 3, Qt::AlignRight);

    grid->addWidget(new QLabel(QStringLiteral("Density")), 2, 0, Qt::AlignLeft);
    density_spin = new SpinBox(1, 5, 1, 4);
    density.bind(density_spin);
    grid->addWidget(density_spin, 2, 1, Qt::AlignLeft);
    auto* copies_label = new QLabel(QStringLiteral("Copies"));
    copies_label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(copies_label, 2, 2, Qt::AlignLeft);
    copies_spin = new SpinBox(1, 20, 1, 4);
    copies.bind(copies_spin);
    grid->addWidget(copies_spin, 2, 3, Qt::AlignLeft);

    column->addSpacing(10);
    column->addWidget(box);
}

}  // namespace tagforge
