#pragma once
// Names for screen readers: every control a user can move the keyboard focus to gets an
// accessible name, taken from what a sighted user reads beside it.

class QWidget;

namespace tagforge {

// Gives each focusable control under `top` (itself included) that has no accessible name one:
// the text of the label whose buddy it is or that stands before it in its layout, else its
// tooltip, its placeholder, the name of the combo box whose list it is, or the name of the
// nearest named ancestor. Names already set are kept; run again after controls are added.
void name_unnamed_controls(QWidget& top);

}  // namespace tagforge
