#pragma once
// Where a window goes on the desktop so that it can be seen whole, as plain rectangles.

#include <cstddef>
#include <span>

namespace engcalc {

// A rectangle of the desktop in pixels: left and top edge, width and height.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The window frame moved the least distance that puts it wholly inside `available` (the
// screen without its panels); a frame that already lies inside stays where it is. Along a
// direction in which the frame is larger than the area, its edge goes to the area's left or
// top edge, so that the title bar and the top-left controls stay reachable.
ScreenRect fitOnScreen(const ScreenRect& frame, const ScreenRect& available);

// The index of the screen a frame belongs to: the screen that holds the frame's centre, else
// the one it overlaps most, else `primary` (a position on a monitor that is gone).
std::size_t screenOfFrame(const ScreenRect& frame, std::span<const ScreenRect> screens,
                          std::size_t primary);

} // namespace engcalc
