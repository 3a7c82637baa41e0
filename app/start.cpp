#include "start.h"

#include <exception>
#include <string_view>

namespace engcalc {
namespace {

// "-platform NAME" or "--platform NAME" as Qt reads them; nothing when not given.
const std::string* optionValue(const std::vector<std::string>& arguments, std::string_view name) {
    const std::string* value = nullptr;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--") {
            break;
        }
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.size() == name.size() + 1 && argument.front() == '-' &&
            argument.substr(1) == name) {
            value = &arguments[i + 1];
        }
    }
    return value;
}

bool canOpen(std::string_view platform, bool hasX11Display, bool hasWaylandDisplay) {
    if (platform == "xcb") {
        return hasX11Display;
    }
    if (platform.starts_with("wayland")) {
        return hasWaylandDisplay;
    }
    return true;
}

} // namespace

const char* const K_no_graphical_session =
    "engcalc: 需要图形界面：没有可用的显示（DISPLAY 与 WAYLAND_DISPLAY 均未设置）。\n"
    "engcalc: a graphical session is needed: no display is available (neither DISPLAY nor "
    "WAYLAND_DISPLAY is set).\n";

bool graphicalSessionMissing(const std::vector<std::string>& arguments,
                             const DisplayEnvironment& environment) {
    const std::string* platformOption = optionValue(arguments, "platform");
    const bool hasX11Display = !environment.display.empty() || optionValue(arguments, "display");
    const bool hasWaylandDisplay = !environment.waylandDisplay.empty();
    std::string_view platforms = platformOption ? *platformOption : environment.qpaPlatform;
    // Qt's own default is a window system: either display will do.
    if (platforms.empty()) {
        return !hasX11Display && !hasWaylandDisplay;
    }
    // Qt tries the platforms of a list in turn; any one that can open a window will do. A
    // name may carry options after ":" ("xcb:...").
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        std::string_view platform = platforms.substr(0, end);
        platform = platform.substr(0, platform.find(':'));
        if (!platform.empty() && canOpen(platform, hasX11Display, hasWaylandDisplay)) {
            return false;
        }
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return true;
}

int runStart(const std::function<int()>& start,
             const std::function<void(const std::string&)>& report) {
    try {
        return start();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report(std::string());
    }
    return 1;
}

} // namespace engcalc
