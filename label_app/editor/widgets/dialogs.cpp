/*
 * Message boxes, questions and file pickers are answered either by modal Qt dialogs or from queues
 * filled beforehand. Callers go through dialogs(), which returns the object `installed` points to,
 * or one shared Qt instance when that pointer is null. An override swaps the pointer and puts the
 * old one back, so nested overrides must end in reverse order of creation. The scripted methods
 * record the request first, then take one answer from the front of its queue or fall back to a
 * fixed reply when the queue is empty.
 */
#include "dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "template_gallery.h"

namespace tagforge {
namespace {

// Not owned: a replacement must outlive the override that installed it. Null means the Qt dialogs.
Dialogs* installed = nullptr;

// Adds the suffix only to a name that has none: with "json", "label" becomes "label.json" and
// "label.txt" stays. The empty path of a cancelled dialog stays empty, so callers can still
// recognise it.
QString with_default_suffix(QString path, const QString& suffix) {
    if (!path.isEmpty() && !suffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;
    return path;
}

}  // namespace

void QtDialogs::show_info(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::information(parent, title, message);
}

void QtDialogs::show_warning(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::warning(parent, title, message);
}

void QtDialogs::show_error(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::critical(parent, title, message);
}

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& title, const QString& question) {
    // Only a click on Yes counts as consent; closing the box gives false.
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtDialogs::open_file(QWidget* parent, const FileRequest& request) {
    // Qt's static picker takes the folder and the preselected name as one path, so the two are
    // joined here. Without a name the folder alone sets where it starts.
    const QString start = request.initial_name.isEmpty() ? request.folder : QDir(request.folder).filePath(request.initial_name);
    return QFileDialog::getOpenFileName(parent, request.title, start, request.filter);
}

QString QtDialogs::save_file(QWidget* parent, const FileRequest& request) {
    // Qt's own dialog, so that the default suffix is applied the same way on every desktop.
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.default_suffix);
    // The folder is set before the name, so that a bare file name is looked up in that folder.
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.initial_name.isEmpty()) dialog.selectFile(request.initial_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The same suffix rule as in the scripted version; a path that already has a suffix passes
    // through unchanged.
    return with_default_suffix(dialog.selectedFiles().constFirst(), request.default_suffix);
}

int QtDialogs::choose(QWidget* parent, const QString& title, const QString& question, const QStringList& options) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> buttons;
    // The box owns the buttons. Their pointers are kept in option order, so the position of the
    // clicked one is the index to return.
    for (const QString& option : options) buttons.push_back(box.addButton(option, QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    // Cancel is not in `buttons`, so a cancelled or closed box ends here.
    return -1;
}

std::optional<QString> QtDialogs::ask_text(QWidget* parent, const QString& title, const QString& label,
                                           const QString& initial) {
    // An empty line confirmed with OK and a cancelled dialog both give empty text; only `ok` tells
    // them apart.
    bool ok = false;
    QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

SaveChoice QtDialogs::ask_save_changes(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    parent);
    // Enter saves and Escape cancels, so neither key throws changes away.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        // Every result other than Save and Discard counts as Cancel, which leaves the unsaved
        // changes alone.
        default:
            return SaveChoice::Cancel;
    }
}

// Has a body in the base class: QtDialogs inherits it, while ScriptedDialogs replaces it so that
// no gallery opens.
std::optional<QString> Dialogs::pick_template(QWidget* parent) {
    TemplateGallery gallery(parent);
    if (gallery.exec() != QDialog::Accepted) return std::nullopt;
    return gallery.chosen_path();
}

void ScriptedDialogs::show_info(QWidget*, const QString& title, const QString& message) {
    shown.push_back({Kind::Info, title, message});
}

void ScriptedDialogs::show_warning(QWidget*, const QString& title, const QString& message) {
    shown.push_back({Kind::Warning, title, message});
}

void ScriptedDialogs::show_error(QWidget*, const QString& title, const QString& message) {
    shown.push_back({Kind::Error, title, message});
}

// The question is recorded before the queue is looked at, so it appears in `shown` even when no
// answer was queued.
bool ScriptedDialogs::ask_yes_no(QWidget*, const QString& title, const QString& question) {
    shown.push_back({Kind::Question, title, question});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

// A file request has no message, so its title fills both text slots; the full request goes to
// `file_requests`.
QString ScriptedDialogs::open_file(QWidget*, const FileRequest& request) {
    shown.push_back({Kind::OpenFile, request.title, request.title});
    file_requests.push_back(request);
    if (file_answers.empty()) return {};
    QString answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

// Takes from the same queue as open_file(), so a script must queue paths in the order in which
// both are called. A queued "out" with suffix "json" comes back as "out.json", and a queued empty
// path still means cancelled.
QString ScriptedDialogs::save_file(QWidget*, const FileRequest& request) {
    shown.push_back({Kind::SaveFile, request.title, request.title});
    file_requests.push_back(request);
    if (file_answers.empty()) return {};
    QString answer = file_answers.front();
    file_answers.pop_front();
    return with_default_suffix(answer, request.default_suffix);
}

int ScriptedDialogs::choose(QWidget*, const QString& title, const QString& question, const QStringList& options) {
    // The options are recorded with the question: "Which?" with A and B becomes "Which?", a line
    // break and "A|B".
    shown.push_back({Kind::Choice, title, question + QLatin1Char('\n') + options.join(QLatin1Char('|'))});
    if (choices.empty()) return -1;
    const int answer = choices.front();
    choices.pop_front();
    return answer;
}

// The initial text is not recorded. A queued empty string is a typed answer, while an empty queue
// means cancelled.
std::optional<QString> ScriptedDialogs::ask_text(QWidget*, const QString& title, const QString& label, const QString&) {
    shown.push_back({Kind::Text, title, label});
    if (texts.empty()) return std::nullopt;
    QString answer = texts.front();
    texts.pop_front();
    return answer;
}

SaveChoice ScriptedDialogs::ask_save_changes(QWidget*, const QString& title, const QString& question) {
    shown.push_back({Kind::SaveChanges, title, question});
    if (save_choices.empty()) return SaveChoice::Cancel;
    const SaveChoice answer = save_choices.front();
    save_choices.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::pick_template(QWidget*) {
    ++galleries_shown;
    // Unlike in the other questions, an empty queue does not cancel here; cancelling takes a
    // queued nullopt.
    if (template_picks.empty()) return QString();
    const bool picked = template_picks.front().has_value();
    // The name is copied out before pop_front(), which destroys the element it came from.
    const QString name = picked ? *template_picks.front() : QString();
    template_picks.pop_front();
    if (!picked) return std::nullopt;
    return name;
}

// The pointer is read on each call, so a reference kept from before an override still leads to the
// earlier dialogs.
Dialogs& dialogs() {
    static QtDialogs qt_dialogs;
    return installed != nullptr ? *installed : qt_dialogs;
}

DialogsOverride::DialogsOverride(Dialogs& replacement) : previous_(installed) { installed = &replacement; }

DialogsOverride::~DialogsOverride() { installed = previous_; }

}  // namespace tagforge
