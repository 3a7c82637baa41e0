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

// A frame no larger than `available` along either direction, keeping its top-left corner: a
// window kept on a larger screen reopens with its edges, and the buttons along them, in reach.
ScreenRect shrunkToArea(const ScreenRect& frame, const ScreenRect& available);

// Where a side window's frame of `width` x `height` opens next to the calculator's frame so
// that neither covers the other: right of it, else left, else below, else above, level with
// the calculator's top (right and left) or left edge (below and above) as far as `available`
// allows. Where no side has room, it covers as little of the calculator as it can, but never
// its top, where the expression and the result are: right or left of it level with its bottom,
// or below it, inside the area; on a tie in that order.
ScreenRect besideTheCalculator(const ScreenRect& calculator, int width, int height,
                               const ScreenRect& available);

} // namespace engcalc
