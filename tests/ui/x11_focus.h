#pragma once
// The X server's keyboard focus, set as a window manager sets it; kept apart from the Qt
// headers, which Xlib's macros would break.

// Gives the keyboard to whatever window is under the pointer ("focus follows the pointer"),
// so no window has the focus of its own. `display` is an Xlib Display*.
void giveKeyboardToThePointer(void* display);
