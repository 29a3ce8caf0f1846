#pragma once
// Where the main window was and how large: kept in the settings file under "window" as
// {"x", "y", "width", "height", "maximized"}, and put back at the next start. A value that
// cannot be used is ignored, never trusted: sizes out of range, numbers of another kind, and
// a position that lies off every screen.

#include <optional>

#include <QPoint>
#include <QSize>

#include <nlohmann/json.hpp>

class QWidget;

namespace tagforge {

struct WindowPlacement {
    // The window's size and position when it is not maximised.
    QSize size;
    std::optional<QPoint> position;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;

    // The stored value; none when it is not an object holding a usable "width" and "height".
    // An unusable "x" or "y" leaves the position out; an unusable "maximized" reads as false.
    static std::optional<WindowPlacement> from_json(const nlohmann::ordered_json& value);
    nlohmann::ordered_json to_json() const;
};

// The window's placement now: its normal geometry and whether it is maximised.
WindowPlacement placement_of(const QWidget& window);

// Sizes `window` as `placement` says (never below its minimum size), moves it there when that
// position shows on one of the screens, and maximises it when it was. Call before showing it.
void restore_placement(QWidget& window, const WindowPlacement& placement);

}  // namespace tagforge
