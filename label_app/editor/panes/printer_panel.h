#pragma once
// The "Printer" panel: model, connection kind, address, density and copies, the media and
// the way to the printer settings (print offsets); below them what
// the printer last said about itself, and while a job runs its progress with a Cancel button.
// The window reads its fields when printing and stores four of them in the settings file;
// the panel reports "Find…", "⟳", Cancel and any write of the model, connection kind or
// address as signals.

#include <array>
#include <map>
#include <optional>
#include <string>

#include <QGroupBox>
#include <QPointer>

#include "field.h"
#include "models.h"
#include "session.h"
#include "status.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace tagforge {

class SpinBox;

// The values of the status display, in the order shown.
enum class StatusValue { Battery, LabelType, LabelsLeft, SerialNumber, Software, Hardware };
inline constexpr int STATUS_VALUE_COUNT = 6;

// What the status display shows for each value of `status`; "—" for those not reported.
std::array<QString, STATUS_VALUE_COUNT> status_texts(const tapelink::PrinterStatus& status);
// The text on the progress bar, e.g. "Copy 1/3 · 120/320 rows".
QString progress_text(const tapelink::PrintProgress& progress);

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

    // ---- The chosen model, looked up once per write of the `model` field
    // The model the field names in any letter case, as a print finds it; none for a name
    // that is no model's.
    const std::optional<tapelink::PrinterModel>& printer_model() const { return printer_model_; }
    // The model a print uses; InvalidValueError "Unknown printer model: '{name}'" when the
    // field names none.
    const tapelink::PrinterModel& model_to_print() const;
    // The model listed under exactly the field's text (the list's current entry), or null.
    const tapelink::PrinterModel* listed_model() const;

    // ---- What the labels are on, and each model's print offset
    tapelink::Media media() const;
    void set_media(tapelink::Media media);
    // The offsets set per model name (lower case); a model without one prints unshifted.
    const std::map<std::string, tapelink::PrintOffset>& offsets() const { return offsets_; }
    tapelink::PrintOffset offset_for(const std::string& model_name) const;
    // A zero offset is forgotten, so that only offsets in use are stored.
    void set_offset(const std::string& model_name, const tapelink::PrintOffset& offset);

    // ---- Status display
    void show_status(const tapelink::PrinterStatus& status);
    // Every value "—": nothing is known about the printer now chosen.
    void clear_status();
    QString status_text(StatusValue value) const;

    // ---- A running job: progress and Cancel are shown only while one runs; "⟳" waits
    // until it has ended, so nothing is asked of the printer meanwhile.
    void show_job_started();
    void show_progress(const tapelink::PrintProgress& progress);
    void show_cancelling();
    void show_job_ended();
    // While a status reading is on its way "⟳" is off, so readings do not pile up.
    void set_reading_status(bool reading);
    // While the device search runs "Find…" is off.
    void set_searching(bool searching);
    bool searching() const { return searching_; }

    // The window's actions for "Find…" and "⟳": the buttons trigger them, they ask for the
    // search or the reading, and they are off while the buttons are.
    void use_actions(QAction* find, QAction* read_status);

    QComboBox* model_combo() const { return model_combo_; }
    QComboBox* conn_combo() const { return conn_combo_; }
    QComboBox* media_combo() const { return media_combo_; }
    QPushButton* settings_btn() const { return settings_btn_; }
    QLineEdit* addr_entry() const { return addr_entry_; }
    SpinBox* density_spin() const { return density_spin_; }
    SpinBox* copies_spin() const { return copies_spin_; }
    QPushButton* find_btn() const { return find_btn_; }
    QPushButton* refresh_btn() const { return refresh_btn_; }
    QProgressBar* progress_bar() const { return progress_bar_; }
    QPushButton* cancel_btn() const { return cancel_btn_; }

signals:
    void find_requested();
    void refresh_requested();
    void cancel_requested();
    // "Printer settings…" was pressed.
    void settings_requested();
    // The media choice changed (the size line warns about automatic length on gaps).
    void media_changed();
    // The model, the connection kind or the address was written: a kept connection is stale.
    void connection_changed();

private:
    void update_refresh_button();
    // Marks a density or copies whose text is not what a print would use.
    void show_problems();

    StringField model_;
    std::optional<tapelink::PrinterModel> printer_model_;
    StringField conn_;
    StringField addr_;
    IntField density_;
    IntField copies_{1, QStringLiteral("Copies")};
    std::map<std::string, tapelink::PrintOffset> offsets_;
    bool job_running_ = false;
    bool reading_status_ = false;
    bool searching_ = false;

    QComboBox* model_combo_ = nullptr;
    QComboBox* conn_combo_ = nullptr;
    QLineEdit* addr_entry_ = nullptr;
    QComboBox* media_combo_ = nullptr;
    QPushButton* settings_btn_ = nullptr;
    SpinBox* density_spin_ = nullptr;
    SpinBox* copies_spin_ = nullptr;
    QPushButton* find_btn_ = nullptr;
    QPointer<QAction> find_action_;
    QPointer<QAction> read_status_action_;
    QPushButton* refresh_btn_ = nullptr;
    std::array<QLabel*, STATUS_VALUE_COUNT> status_labels_{};
    QWidget* job_row_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QPushButton* cancel_btn_ = nullptr;
};

}  // namespace tagforge
