#pragma once
// The one seam through which the editor shows message boxes, asks questions and picks files,
// so that tests can replace the modal Qt dialogs with a script that records and answers.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;

namespace tagforge {

struct FileRequest {
    QString title;
    QString filter;          // e.g. "Label design (*.json)"
    QString default_suffix;  // added when the chosen name has none, e.g. "json"
    QString initial_name;    // the file name filled in (a save dialog's), or empty
    QString folder;          // the folder the dialog starts in, or empty for the default
};

// The answers to "Save changes … before …?".
enum class SaveChoice { Save, Discard, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void show_info(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void show_warning(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void show_error(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& question) = 0;
    // The chosen path, or empty text when the user cancelled.
    virtual QString open_file(QWidget* parent, const FileRequest& request) = 0;
    virtual QString save_file(QWidget* parent, const FileRequest& request) = 0;
    // One of `options` (its index), or -1 when the user cancelled.
    virtual int choose(QWidget* parent, const QString& title, const QString& question, const QStringList& options) = 0;
    // A line of text typed in answer to `label`, starting from `initial`; none when cancelled.
    virtual std::optional<QString> ask_text(QWidget* parent, const QString& title, const QString& label,
                                            const QString& initial) = 0;
    // Save, Discard or Cancel, for unsaved changes about to be replaced or closed.
    virtual SaveChoice ask_save_changes(QWidget* parent, const QString& title, const QString& question) = 0;
    // New…'s template gallery: the chosen template's file, empty text for "Blank", none
    // when cancelled. Shows the gallery (template_gallery.h).
    virtual std::optional<QString> pick_template(QWidget* parent);
};

// Modal Qt dialogs.
class QtDialogs : public Dialogs {
public:
    void show_info(QWidget* parent, const QString& title, const QString& message) override;
    void show_warning(QWidget* parent, const QString& title, const QString& message) override;
    void show_error(QWidget* parent, const QString& title, const QString& message) override;
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& question) override;
    QString open_file(QWidget* parent, const FileRequest& request) override;
    QString save_file(QWidget* parent, const FileRequest& request) override;
    int choose(QWidget* parent, const QString& title, const QString& question, const QStringList& options) override;
    std::optional<QString> ask_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    SaveChoice ask_save_changes(QWidget* parent, const QString& title, const QString& question) override;
};

// Records what the editor showed and answers from queues; a question or file dialog with no
// queued answer is answered "no" or cancelled.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Info, Warning, Error, Question, OpenFile, SaveFile, Choice, Text, SaveChanges };
    struct Shown {
        Kind kind;
        QString title;
        QString text;  // the message, the question, or the file dialog's title
    };

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::deque<QString> file_answers;
    std::vector<FileRequest> file_requests;
    std::deque<int> choices;     // answers to choose(): an index, or -1 to cancel
    std::deque<QString> texts;   // answers to ask_text()
    std::deque<SaveChoice> save_choices;  // answers to ask_save_changes(); Cancel when none
    // Answers to pick_template(); with none queued the gallery answers "Blank", as New did
    // before it had a gallery. Counted apart from `shown`.
    std::deque<std::optional<QString>> template_picks;
    int galleries_shown = 0;

    void show_info(QWidget* parent, const QString& title, const QString& message) override;
    void show_warning(QWidget* parent, const QString& title, const QString& message) override;
    void show_error(QWidget* parent, const QString& title, const QString& message) override;
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& question) override;
    QString open_file(QWidget* parent, const FileRequest& request) override;
    QString save_file(QWidget* parent, const FileRequest& request) override;
    int choose(QWidget* parent, const QString& title, const QString& question, const QStringList& options) override;
    std::optional<QString> ask_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    SaveChoice ask_save_changes(QWidget* parent, const QString& title, const QString& question) override;
    std::optional<QString> pick_template(QWidget* parent) override;
};

// The dialogs in use: Qt's unless a replacement is installed.
Dialogs& dialogs();

// Installs `replacement` for its lifetime and restores the previous dialogs afterwards.
class DialogsOverride {
public:
    explicit DialogsOverride(Dialogs& replacement);
    ~DialogsOverride();
    DialogsOverride(const DialogsOverride&) = delete;
    DialogsOverride& operator=(const DialogsOverride&) = delete;

private:
    Dialogs* previous_;
};

}  // namespace tagforge
