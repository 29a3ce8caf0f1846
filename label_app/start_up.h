#pragma once
// What `tagforge` does with its command line, the design named there, and the window icon.

#include <string>
#include <vector>

#include <QIcon>
#include <QString>

class QWidget;

namespace tagforge {

class LabelApp;

struct StartRequest {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    std::string design_file;  // Run: the design to open, or empty
    std::string problem;      // Misuse: what is wrong, for standard error
};

// Reads the arguments after the program name. --help/-h or --version anywhere wins; else at
// most one design file may be named ("--" ends the options), and any other option is misuse.
StartRequest parse_start_arguments(const std::vector<std::string>& args);

// "usage: …" with every option, for --help (and, on misuse, standard error).
extern const char* const START_HELP;

// Opens `path` exactly as Open… would, as if the file dialog had answered with it: the same
// reading rules, label-size handling and "Cannot open" message box on failure.
void open_design_at_start(LabelApp& window, const QString& path);

// The application icon in all its sizes, from the renditions compiled into the program; each
// is read when first drawn.
QIcon app_icon();
// Loads the image-format plugins on a thread of its own, once the application object is made:
// the first picture read by file name (the style's icons, as the window is built) would
// otherwise load them on the UI thread. The process may end with the thread still running.
void load_image_plugins_aside();
// Gives the application (and so `window`) its icon once the window's first frame is shown:
// handing every size to the window system takes a few milliseconds the start need not wait for.
void show_app_icon_after_first_frame(QWidget& window);

}  // namespace tagforge
