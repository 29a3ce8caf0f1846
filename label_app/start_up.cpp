// The command line of `tagforge`, the design it names, and the window icon.

#include "start_up.h"

#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImageReader>

#include "dialogs.h"
#include "label_app.h"
#include "lazy_icons.h"

namespace tagforge {
namespace {

// Answers the next open-file dialog with a fixed path and passes everything else (message
// boxes included) to the dialogs that were in use.
class AnsweredOpenFile : public Dialogs {
public:
    // `inner` is kept by reference and has to outlive this object.
    AnsweredOpenFile(Dialogs& inner, QString path) : inner_(inner), path_(std::move(path)) {}

    void show_info(QWidget* parent, const QString& title, const QString& message) override {
        inner_.show_info(parent, title, message);
    }
    void show_warning(QWidget* parent, const QString& title, const QString& message) override {
        inner_.show_warning(parent, title, message);
    }
    void show_error(QWidget* parent, const QString& title, const QString& message) override {
        inner_.show_error(parent, title, message);
    }
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& question) override {
        return inner_.ask_yes_no(parent, title, question);
    }
    QString open_file(QWidget* parent, const FileRequest& request) override {
        // The path is given out once. Should a second file dialog open while this object is in
        // use, the user sees the real one.
        if (answered_) return inner_.open_file(parent, request);
        answered_ = true;
        return path_;
    }
    QString save_file(QWidget* parent, const FileRequest& request) override {
        return inner_.save_file(parent, request);
    }
    int choose(QWidget* parent, const QString& title, const QString& question, const QStringList& options) override {
        return inner_.choose(parent, title, question, options);
    }
    std::optional<QString> ask_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override {
        return inner_.ask_text(parent, title, label, initial);
    }
    SaveChoice ask_save_changes(QWidget* parent, const QString& title, const QString& question) override {
        return inner_.ask_save_changes(parent, title, question);
    }

private:
    Dialogs& inner_;
    QString path_;
    bool answered_ = false;
};

}  // namespace

const char* const START_HELP =
    "usage: tagforge [FILE.json]\n"
    "       tagforge --help | --version\n"
    "\n"
    "Starts Tagforge Designer, the label designer. With FILE.json, opens that design as\n"
    "Open... does.\n"
    "\n"
    "options:\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n";

StartRequest parse_start_arguments(const std::vector<std::string>& args) {
    // Help and version get a pass of their own, so "--bogus --help" shows the help instead of an
    // error. The pass stops at "--", which makes "-- --help" name a file called --help. When both
    // are given, the first one counts.
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return {StartRequest::Action::Help, {}, {}};
        if (arg == "--version") return {StartRequest::Action::Version, {}, {}};
    }
    StartRequest request;
    bool options_done = false;
    for (const std::string& arg : args) {
        // Only the first "--" is dropped; a later one is taken as a file name. So is a lone "-",
        // since an option needs more than one character.
        if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && arg.size() > 1 && arg.front() == '-') {
            return {StartRequest::Action::Misuse, {}, "unknown option '" + arg + "'"};
        } else if (!request.design_file.empty() || arg.empty()) {
            // An empty name is refused because an empty design_file means that none was given: it
            // would start without a design and let a second name through. For a.json followed by
            // "", the empty name is the one reported.
            return {StartRequest::Action::Misuse, {}, arg.empty() ? "empty file name" : "give at most one design file"};
        } else {
            request.design_file = arg;
        }
    }
    return request;
}

void open_design_at_start(LabelApp& window, const QString& path) {
    // The dialogs in use are fetched before the override is put in place, so `answered` forwards
    // to them and not to itself. `use` is declared last and therefore destroyed first, while the
    // object it was given still exists.
    AnsweredOpenFile answered(dialogs(), path);
    const DialogsOverride use(answered);
    window.open_design();
}

namespace {
// Used to build the icon and again to read it ahead of time; a size added here needs its rendition
// among the compiled resources.
constexpr int APP_ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon app_icon() {
    std::vector<std::pair<QString, int>> renditions;
    // One arg call fills both %1 marks, so 48 leads to the folder 48x48.
    for (const int size : APP_ICON_SIZES)
        renditions.emplace_back(QStringLiteral(":/tagforge/icons/%1x%1/apps/tagforge.png").arg(size), size);
    return png_renditions_icon(std::move(renditions));
}

void load_image_plugins_aside() {
    // The call is made for its side effect and the list is dropped. Without detach, destroying the
    // still joinable thread object would end the program.
    std::thread([] { QImageReader::supportedImageFormats(); }).detach();
}

void show_app_icon_after_first_frame(QWidget& window) {
    // The window is captured by reference and used again when the callback runs, so it must still
    // exist then.
    after_first_frame(window, [&window] {
        // Every size goes to the window system: each is read in a turn of its own first.
        const QIcon icon = app_icon();
        std::vector<std::function<void()>> steps;
        // Copies of a QIcon share their data, so what these steps read is there for the last one.
        // Setting the window icon has to stay last, or it would read the sizes in a single turn.
        for (const int size : APP_ICON_SIZES) steps.emplace_back([icon, size] { icon.pixmap(size); });
        steps.emplace_back([icon] { QApplication::setWindowIcon(icon); });
        run_in_turns(&window, std::move(steps));
    });
}

}  // namespace tagforge
