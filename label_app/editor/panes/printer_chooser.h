#pragma once
// The "Select printer" dialog: one row per device found, likely printers in the theme's
// success colour. It only shows the devices and hands the chosen one to its owner.

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QDialog>

#include "discovery.h"

class QPushButton;
class QTreeWidget;

namespace tagforge {

class PrinterChooser : public QDialog {
    Q_OBJECT
public:
    using ChooseHandler = std::function<void(const DeviceRecord&)>;

    // `devices` in the order to show; rows that look like printers are drawn in
    // `printer_colour`. The first row starts selected.
    PrinterChooser(QWidget* owner, const std::vector<DeviceRecord>& devices, const QColor& printer_colour,
                   ChooseHandler on_choose);

    // Hands the selected device, if any, to the owner, then closes.
    void choose();

    // The device on the selected row, or none.
    std::optional<DeviceRecord> selected_device() const;

    QTreeWidget* device_list() const { return list_; }
    QPushButton* use_button() const { return use_btn_; }
    QPushButton* cancel_button() const { return cancel_btn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<DeviceRecord> devices_;
    ChooseHandler on_choose_;
    QTreeWidget* list_ = nullptr;
    QPushButton* use_btn_ = nullptr;
    QPushButton* cancel_btn_ = nullptr;
};

}  // namespace tagforge
