#pragma once
// Names for screen readers: every control that takes the keyboard focus gets a name — the
// caption standing just before it in its layout (made its buddy), else its tooltip — unless
// it has one already (its own text, or a name set by hand).

class QWidget;

namespace tagforge {

void name_controls_for_access(QWidget* root);

}  // namespace tagforge
