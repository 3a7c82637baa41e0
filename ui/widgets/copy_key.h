#pragma once
// The copy keys (Ctrl+C, and whatever else the platform binds to copying) on a control run the
// window's own copy command instead of the control's: a list copies its line as the window
// means it, a read-only field copies its whole text when nothing is selected.

#include <functional>

class QWidget;

namespace engcalc {

// `copy` runs through the error report of `control`'s window.
void onCopyKey(QWidget* control, std::function<void()> copy);

} // namespace engcalc
