#pragma once
// Icons whose pictures cost nothing until they are drawn, and work put off until a window's
// first frame is on screen: what a start does not show does not delay it.

#include <functional>
#include <utility>
#include <vector>

#include <QIcon>
#include <QString>

class QObject;
class QWidget;

namespace tagforge {

// An icon of square PNG renditions (file and side in pixels). A rendition is read when a size
// it serves is first asked for, as PNG (no look for image-format plugins); sizes in between are
// drawn from the next larger rendition, as an icon of added files would.
QIcon png_renditions_icon(std::vector<std::pair<QString, int>> renditions);

// Runs `then` on a later turn of the event loop once `window` (shown, or about to be) has been
// exposed, so after its first frame. Nothing runs if the window goes first.
void after_first_frame(QWidget& window, std::function<void()> then);

// Runs `steps` in order, one per turn of the event loop, so that work put off from a start
// never holds the loop for long; the steps left are dropped if `owner` goes.
void run_in_turns(QObject* owner, std::vector<std::function<void()>> steps);

}  // namespace tagforge
