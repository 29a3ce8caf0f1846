/*
 * Lays out the printer choices, the status display and the job row, and turns button presses into
 * signals without talking to a printer itself. Writes to the bound fields run watchers that look
 * up the model, mark values a print would change or refuse, and emit connection_changed. The owner
 * reports back through the show_ and set_ methods. The flags for a running job and a status
 * reading jointly decide whether refresh is on, while the search flag governs the find button.
 * Once use_actions has run, the owner's actions follow these states too.
 */
#include "printer_panel.h"

#include <QAction>

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "models.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge {
namespace {

const QString NOT_REPORTED = QStringLiteral("\u2014");

// Places one value of the status display in its grid. A value takes the column after its caption,
// so captions stand in columns 0 and 2 and values in 1 and 3.
struct StatusCaption {
    StatusValue value;
    const char* caption;
    int row;
    int column;  // of the caption; the value sits to its right
};
// The macro only marks the captions for extraction; the constructor translates them with tr()
// under the same PrinterPanel context. Each StatusValue needs an entry here, because show_status
// writes to the label of every value and an entry left out would leave a null pointer.
constexpr StatusCaption STATUS_CAPTIONS[] = {
    {StatusValue::Battery, QT_TRANSLATE_NOOP("tagforge::PrinterPanel", "Battery"), 0, 0},       {StatusValue::LabelType, QT_TRANSLATE_NOOP("tagforge::PrinterPanel", "Label type"), 0, 2},
    {StatusValue::LabelsLeft, QT_TRANSLATE_NOOP("tagforge::PrinterPanel", "Labels left"), 1, 0}, {StatusValue::SerialNumber, QT_TRANSLATE_NOOP("tagforge::PrinterPanel", "Serial"), 1, 2},
    {StatusValue::Software, QT_TRANSLATE_NOOP("tagforge::PrinterPanel", "Software"), 2, 0},     {StatusValue::Hardware, QT_TRANSLATE_NOOP("tagforge::PrinterPanel", "Hardware"), 2, 2},
};

// Only a missing value becomes the dash; a reported 0 shows as "0", so an empty roll differs from
// an unknown one.
QString number_or_dash(const std::optional<int>& value) { return value ? QString::number(*value) : NOT_REPORTED; }
QString text_or_dash(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : NOT_REPORTED;
}

}  // namespace

std::array<QString, STATUS_VALUE_COUNT> status_texts(const tapelink::PrinterStatus& status) {
    std::array<QString, STATUS_VALUE_COUNT> texts;
    // Returns a reference, so the assignments below write straight into the array. Its index is
    // the enum value, the same one that status_labels_ uses.
    const auto at = [&](StatusValue value) -> QString& { return texts[static_cast<std::size_t>(value)]; };
    at(StatusValue::Battery) = number_or_dash(status.battery);
    at(StatusValue::LabelType) = number_or_dash(status.label_type);
    at(StatusValue::LabelsLeft) = number_or_dash(status.labels_remaining);
    // Needs both numbers: 120 left of 130 reads "120 of 130", 120 without a total stays "120", and
    // a total alone leaves the dash.
    if (status.labels_remaining && status.labels_total)
        at(StatusValue::LabelsLeft) = PrinterPanel::tr("%1 of %2").arg(*status.labels_remaining).arg(*status.labels_total);
    at(StatusValue::SerialNumber) = text_or_dash(status.serial_number);
    at(StatusValue::Software) = text_or_dash(status.software_version);
    at(StatusValue::Hardware) = text_or_dash(status.hardware_version);
    return texts;
}

// The label being printed over the whole job (every copy of every label) and how far the
// job has come: "Label 5/30 · 14%" (the bar puts in the percentage).
QString progress_text(const tapelink::PrintProgress& progress) {
    // %p is no placeholder for arg(); QProgressBar replaces it with the percentage when it draws.
    // It is kept out of the translated text, so a translation cannot lose it.
    return PrinterPanel::tr("Label %1/%2 \u00b7 ").arg(progress.label()).arg(progress.labels()) + QStringLiteral("%p%");
}

// Creates and binds the widgets first and sets the watchers last, since show_problems writes to
// both spin boxes and needs them to exist.
PrinterPanel::PrinterPanel(const QString& model, const QString& conn, const QString& addr, int density, QWidget* parent)
    : QGroupBox(tr("Printer"), parent), model_(model), conn_(conn), addr_(addr),
      density_(density, tr("Density")) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    grid->addWidget(new QLabel(tr("Model")), 0, 0, Qt::AlignLeft);
    model_combo_ = new QComboBox;
    for (const tapelink::PrinterModel& printer : tapelink::MODELS) model_combo_->addItem(QString::fromStdString(printer.name));
    model_combo_->setMinimumContentsLength(6);
    // With this policy the width follows the minimum length set above, not the longest model name,
    // so a long name does not widen the column.
    model_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    model_.bind(model_combo_);
    grid->addWidget(model_combo_, 0, 1, Qt::AlignLeft);

    auto* via_label = new QLabel(tr("Via"));
    via_label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(via_label, 0, 2, Qt::AlignLeft);
    conn_combo_ = new QComboBox;
    // Left untranslated because these texts are the values of a string field, not mere captions.
    conn_combo_->addItems({QStringLiteral("bluetooth"), QStringLiteral("usb")});
    conn_combo_->setMinimumContentsLength(9);
    conn_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    conn_.bind(conn_combo_);
    grid->addWidget(conn_combo_, 0, 3, Qt::AlignLeft);

    grid->addWidget(new QLabel(tr("Address")), 1, 0, Qt::AlignLeft);
    addr_entry_ = new QLineEdit;
    set_width_chars(addr_entry_, 16, 8);
    addr_.bind(addr_entry_);
    grid->addWidget(addr_entry_, 1, 1, 1, 2);
    find_btn_ = new QPushButton(tr("Find\u2026"));
    set_button_look(find_btn_, ButtonLook::Outlined, Tone::Secondary);
    connect(find_btn_, &QPushButton::clicked, this, &PrinterPanel::find_requested);
    grid->addWidget(find_btn_, 1, 3, Qt::AlignRight);

    grid->addWidget(new QLabel(tr("Density")), 2, 0, Qt::AlignLeft);
    density_spin_ = new SpinBox(1, 5, 1, 4);
    density_.bind(density_spin_);
    grid->addWidget(density_spin_, 2, 1, Qt::AlignLeft);
    auto* copies_label = new QLabel(tr("Copies"));
    copies_label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(copies_label, 2, 2, Qt::AlignLeft);
    copies_spin_ = new SpinBox(1, 20, 1, 4);
    copies_.bind(copies_spin_);
    grid->addWidget(copies_spin_, 2, 3, Qt::AlignLeft);

    // What the labels are on, sent as the print job's label type.
    grid->addWidget(new QLabel(tr("Media")), 3, 0, Qt::AlignLeft);
    media_combo_ = new QComboBox;
    // Each entry carries its enum value as data, so media() and set_media() depend neither on the
    // order of the entries nor on their translated text.
    media_combo_->addItem(tr("Labels with gaps"), static_cast<int>(tapelink::Media::gaps));
    media_combo_->addItem(tr("Black marks"), static_cast<int>(tapelink::Media::marks));
    media_combo_->addItem(tr("Continuous"), static_cast<int>(tapelink::Media::continuous));
    // Connected after the entries are in, because adding the first one moves the index from -1 to
    // 0, which is no choice of the user's.
    connect(media_combo_, &QComboBox::currentIndexChanged, this, &PrinterPanel::media_changed);
    grid->addWidget(media_combo_, 3, 1, 1, 2, Qt::AlignLeft);
    settings_btn_ = new QPushButton(tr("Settings\u2026"));
    set_button_look(settings_btn_, ButtonLook::Outlined, Tone::Secondary);
    settings_btn_->setToolTip(tr("Printer settings: print offset and calibration label"));
    connect(settings_btn_, &QPushButton::clicked, this, &PrinterPanel::settings_requested);
    grid->addWidget(settings_btn_, 3, 3, Qt::AlignRight);

    // What the printer reports: captions in the secondary tone, values beside them.
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, 4, 0, 1, 4);
    auto* status_grid = new QGridLayout;
    status_grid->setContentsMargins(0, 0, 0, 0);
    status_grid->setHorizontalSpacing(6);
    status_grid->setVerticalSpacing(2);
    // The two value columns share the spare width, which keeps each caption close to its value.
    status_grid->setColumnStretch(1, 1);
    status_grid->setColumnStretch(3, 1);
    for (const StatusCaption& c : STATUS_CAPTIONS) {
        auto* caption = new QLabel(tr(c.caption));
        set_text_tone(caption, Tone::Secondary);
        status_grid->addWidget(caption, c.row, c.column, Qt::AlignLeft);
        auto* value = new QLabel(NOT_REPORTED);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        status_grid->addWidget(value, c.row, c.column + 1, Qt::AlignLeft);
        // Filed under the enum value, not the position in the table, so the table may be reordered
        // freely.
        status_labels_[static_cast<std::size_t>(c.value)] = value;
    }
    refresh_btn_ = new QPushButton(QStringLiteral("\u27f3"));
    set_button_look(refresh_btn_, ButtonLook::Link, Tone::Secondary);
    QFont symbol_font = refresh_btn_->font();
    symbol_font.setPointSize(13);
    refresh_btn_->setFont(symbol_font);
    refresh_btn_->setToolTip(tr("Read the printer's status"));
    connect(refresh_btn_, &QPushButton::clicked, this, &PrinterPanel::refresh_requested);
    status_grid->addWidget(refresh_btn_, 0, 4, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(status_grid, 5, 0, 1, 4);

    // The running job: rows sent of the copy being printed, and the way to stop it.
    job_row_ = new QWidget;
    auto* job_layout = new QHBoxLayout(job_row_);
    job_layout->setContentsMargins(0, 4, 0, 0);
    job_layout->setSpacing(6);
    progress_bar_ = new QProgressBar;
    progress_bar_->setTextVisible(true);
    progress_bar_->setRange(0, 1);
    progress_bar_->setValue(0);
    job_layout->addWidget(progress_bar_, 1);
    cancel_btn_ = new QPushButton(tr("Cancel"));
    set_button_look(cancel_btn_, ButtonLook::Outlined, Tone::Danger);
    cancel_btn_->setToolTip(tr("Stop printing; the printer stays ready for the next label"));
    connect(cancel_btn_, &QPushButton::clicked, this, &PrinterPanel::cancel_requested);
    job_layout->addWidget(cancel_btn_);
    grid->addWidget(job_row_, 6, 0, 1, 4);
    job_row_->hide();

    // The model is left out here because its own watcher has work to do before it emits the same
    // signal.
    for (Field* field : std::initializer_list<Field*>{&conn_, &addr_}) {
        field->set_watcher([this] { emit connection_changed(); });
    }
    // The model names the connection's printer, and its highest density.
    printer_model_ = tapelink::find_model(model_.get().toStdString());
    model_.set_watcher([this] {
        // The lookup must come first: show_problems limits the density by printer_model_, and a
        // listener to connection_changed may read the model at once.
        printer_model_ = tapelink::find_model(model_.get().toStdString());
        show_problems();
        emit connection_changed();
    });
    density_.set_watcher([this] { show_problems(); });
    copies_.set_watcher([this] { show_problems(); });
    // The starting values were set before the watchers, so they are checked once here.
    show_problems();
}

// Compares each field with the value a print would use and sets or clears the mark on its spin
// box. The fields themselves are left as typed.
void PrinterPanel::show_problems() {
    // A print lowers the density to the model's highest and prints at least one copy; text
    // that is not a number stops it with an error.
    const std::optional<int> density = density_.value();
    const QString refused = tr("Not a whole number \u2014 Print refuses it");
    if (!density) {
        density_spin_->set_problem(refused);
    } else if (*density < 1) {
        density_spin_->set_problem(tr("%1 is below 1 \u2014 the printer refuses it").arg(*density));
    } else {
        // An unknown model stops the print with its own error.
        const int used = printer_model_ ? printer_model_->density_for(*density) : *density;
        // For a model whose highest density is 3, a density of 5 is compared with 3; a density of
        // 2 is compared with itself.
        density_spin_->set_problem(used_value_problem(density, used));
    }

    const std::optional<int> copies = copies_.value();
    // Copies of 0 or -2 are compared with 1, the number a print would make, while 4 is compared
    // with 4.
    copies_spin_->set_problem(copies ? used_value_problem(copies, std::max(1, *copies)) : refused);
}

tapelink::Media PrinterPanel::media() const {
    return static_cast<tapelink::Media>(media_combo_->currentData().toInt());
}

// Expects one of the three listed media: for another value findData gives -1, which leaves the
// list without a current entry. A call that changes the entry emits media_changed, just as a
// user's choice does.
void PrinterPanel::set_media(tapelink::Media media) {
    media_combo_->setCurrentIndex(media_combo_->findData(static_cast<int>(media)));
}

// The name is looked up exactly as given, so the caller must pass it in the lower case the keys
// use; otherwise the result is the zero offset.
tapelink::PrintOffset PrinterPanel::offset_for(const std::string& model_name) const {
    const auto found = offsets_.find(model_name);
    return found == offsets_.end() ? tapelink::PrintOffset{} : found->second;
}

// Emits no signal, so the caller has to act on the change itself. Erasing a name that was never
// stored does nothing.
void PrinterPanel::set_offset(const std::string& model_name, const tapelink::PrintOffset& offset) {
    if (offset == tapelink::PrintOffset{}) {
        offsets_.erase(model_name);
    } else {
        offsets_[model_name] = offset;
    }
}

// The reference may point into printer_model_, which the next write of the model field replaces,
// so copy the model to keep it across edits.
const tapelink::PrinterModel& PrinterPanel::model_to_print() const {
    if (printer_model_) return *printer_model_;
    return tapelink::get_model(model_.get().toStdString());  // names no model: its error
}

// Stricter than printer_model(): if "d110" finds the model named "D110", the texts still differ in
// case and the result is null. The pointer lasts only until the next write of the model field.
const tapelink::PrinterModel* PrinterPanel::listed_model() const {
    return printer_model_ && QString::fromStdString(printer_model_->name) == model_.get() ? &*printer_model_ : nullptr;
}

// Writes every label, so a value missing from this status turns into the dash and nothing from an
// earlier reading stays on screen.
void PrinterPanel::show_status(const tapelink::PrinterStatus& status) {
    const auto texts = status_texts(status);
    for (std::size_t i = 0; i < texts.size(); ++i) status_labels_[i]->setText(texts[i]);
}

void PrinterPanel::clear_status() { show_status({}); }

QString PrinterPanel::status_text(StatusValue value) const {
    return status_labels_[static_cast<std::size_t>(value)]->text();
}

void PrinterPanel::show_job_started() {
    job_running_ = true;
    progress_bar_->setRange(0, 1);
    // After a job that reached 1000, the smaller range resets the bar, and a reset bar shows no
    // text. Value 0 brings the text back, and a range of 0 to 1 avoids the busy animation that 0
    // to 0 would give.
    progress_bar_->setValue(0);
    progress_bar_->setFormat(tr("Connecting\u2026"));
    // An earlier job may have left the button disabled through show_cancelling.
    cancel_btn_->setEnabled(true);
    job_row_->show();
    update_refresh_button();
}

void PrinterPanel::show_progress(const tapelink::PrintProgress& progress) {
    // One bar for the whole job, every copy of every label.
    constexpr int STEPS = 1000;
    progress_bar_->setRange(0, STEPS);
    // The cast cuts off: 0.125 becomes step 125, shown as 12%, and 0.9999 becomes 999, so the bar
    // does not read 100% before the job is done.
    progress_bar_->setValue(static_cast<int>(progress.fraction_done() * STEPS));
    progress_bar_->setFormat(progress_text(progress));
}

// Only stops a second press of Cancel. The job still counts as running, with its row visible and
// refresh off, until show_job_ended.
void PrinterPanel::show_cancelling() {
    cancel_btn_->setEnabled(false);
    progress_bar_->setFormat(tr("Cancelling\u2026"));
}

void PrinterPanel::show_job_ended() {
    job_running_ = false;
    job_row_->hide();
    update_refresh_button();
}

void PrinterPanel::set_reading_status(bool reading) {
    reading_status_ = reading;
    update_refresh_button();
}

void PrinterPanel::set_searching(bool searching) {
    searching_ = searching;
    find_btn_->setEnabled(!searching);
    // The pointer is null until use_actions has run, and again once the action has been destroyed.
    if (find_action_) find_action_->setEnabled(!searching);
}

void PrinterPanel::update_refresh_button() {
    // Both conditions must clear: if a job ends while a reading is under way, the button stays off
    // until set_reading_status(false).
    refresh_btn_->setEnabled(!job_running_ && !reading_status_);
    if (read_status_action_) read_status_action_->setEnabled(refresh_btn_->isEnabled());
}

// Routes a click through the action, whose triggered signal then emits the panel's request, so a
// menu entry and the button take one path. Both actions must be non-null. Call it once, as
// connections to earlier actions are not undone.
void PrinterPanel::use_actions(QAction* find, QAction* read_status) {
    find_action_ = find;
    read_status_action_ = read_status;
    // Without this, one click would emit the request twice, directly and by way of the action.
    disconnect(find_btn_, &QPushButton::clicked, this, &PrinterPanel::find_requested);
    disconnect(refresh_btn_, &QPushButton::clicked, this, &PrinterPanel::refresh_requested);
    connect(find_btn_, &QPushButton::clicked, find, &QAction::trigger);
    connect(refresh_btn_, &QPushButton::clicked, read_status, &QAction::trigger);
    connect(find, &QAction::triggered, this, &PrinterPanel::find_requested);
    connect(read_status, &QAction::triggered, this, &PrinterPanel::refresh_requested);
    // A search, reading or job may already be running, so the actions take over the buttons'
    // present state.
    find->setEnabled(find_btn_->isEnabled());
    read_status->setEnabled(refresh_btn_->isEnabled());
}

}  // namespace tagforge
