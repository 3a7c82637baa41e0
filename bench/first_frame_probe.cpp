// first_frame_probe COMMAND [ARG ...]: starts the command and ends it once its first top-level
// window has drawn its first frame; with FIRST_FRAME_PRINT set it prints the milliseconds from
// the start to the window being mapped and to that frame. Timed as a whole process (farm-bench)
// side by side with another program, it gives start-up to visible window; run it under
// `Xvfb -noreset`, or the server's reset after each run is timed too.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double millisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: first_frame_probe COMMAND [ARG ...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("first_frame_probe: no X display with the DAMAGE extension\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window window = 0;
    double mapped = 0;
    for (;;) {
        // A command that ends without a window ends the probe too.
        while (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fputs("first_frame_probe: the command ended before it drew a window\n",
                           stderr);
                return 1;
            }
        }
        XEvent event;
        XNextEvent(display, &event);
        if (!window && event.type == MapNotify && event.xmap.event == root &&
            !event.xmap.override_redirect) {
            window = event.xmap.window;
            mapped = millisecondsSince(start);
            // Drawing into the window from here on is its first frame.
            XDamageCreate(display, window, XDamageReportNonEmpty);
            XSync(display, False);
        } else if (window && event.type == damageEvent + XDamageNotify) {
            break;
        }
    }
    const double drawn = millisecondsSince(start);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (std::getenv("FIRST_FRAME_PRINT")) {
        std::fprintf(stderr, "mapped %.1f ms, first frame %.1f ms\n", mapped, drawn);
    }
    return 0;
}
