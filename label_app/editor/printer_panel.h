#pragma once
// The "Printer" panel: model, connection kind, address, density and copies. The window reads
// its fields when printing and stores four of them in the settings file; the panel reports
// "Find…" and any write of the model, connection kind or address as signals.

#include <QGroupBox>

#include "field.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tagforge {

class SpinBox;

class PrinterPanel : public QGroupBox {
    Q_OBJECT
public:
    PrinterPanel(const QString& model, const QString& conn, const QString& addr, int density, QWidget* parent = nullptr);

    StringField& model() { return model_; }
    StringField& conn() { return conn_; }
    StringField& addr() { return addr_; }
    IntField& density() { return density_; }
    IntField& copies() { return copies_; }
    const StringField& model() const { return model_; }
    const StringField& conn() const { return conn_; }
    const StringField& addr() const { return addr_; }
    const IntField& density() const { return density_; }
    const IntField& copies() const { return copies_; }

    QComboBox* model_combo() const { return model_combo_; }
    QComboBox* conn_combo() const { return conn_combo_; }
    QLineEdit* addr_entry() const { return addr_entry_; }
    SpinBox* density_spin() const { return density_spin_; }
    SpinBox* copies_spin() const { return copies_spin_; }
    QPushButton* find_btn() const { return find_btn_; }

signals:
    void find_requested();
    // The model, the connection kind or the address was written: a kept connection is stale.
    void connection_changed();

private:
    StringField model_;
    StringField conn_;
    StringField addr_;
    IntField density_;
    IntField copies_{1};

    QComboBox* model_combo_ = nullptr;
    QComboBox* conn_combo_ = nullptr;
    QLineEdit* addr_entry_ = nullptr;
    SpinBox* density_spin_ = nullptr;
    SpinBox* copies_spin_ = nullptr;
    QPushButton* find_btn_ = nullptr;
};

}  // namespace tagforge
