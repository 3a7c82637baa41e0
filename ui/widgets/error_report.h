#pragma once
// The application's error report: an exception that leaves a command is shown in a message box
// and the event loop goes on; what the command wrote before stays. No exception ever unwinds
// through Qt's own frames: every handler is connected through `guarded`.

#include <QString>
#include <functional>

class QWidget;

namespace engcalc {

// The title of the report's message box.
QString errorReportTitle();

// Shows the message in a message box over `owner`'s window. The box is modal for the
// application but does not block the caller: the handler ends and the event loop shows it.
void ShowErrorReport(QWidget* owner, const QString& message);

// The same report for a failure outside the event loop (start-up): waits until it is closed.
void ShowErrorReportAndWait(const QString& message);

// Runs `command`; an exception leaving it is reported and swallowed. A ReportedError or any
// std::exception shows its message; anything else shows an empty message.
void runGuarded(QWidget* owner, const std::function<void()>& command);

// A slot that runs the member function through runGuarded, for connect().
template <typename Window> auto guarded(Window* window, void (Window::*handler)()) {
    return [window, handler] { runGuarded(window, [&] { (window->*handler)(); }); };
}

} // namespace engcalc
