#include "x11_focus.h"

#include <X11/Xlib.h>

void giveKeyboardToThePointer(void* display) {
    auto* x = static_cast<Display*>(display);
    XSetInputFocus(x, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(x, False);
}
