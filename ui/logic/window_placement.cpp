#include "window_placement.h"

#include <algorithm>

namespace engcalc {

namespace {

// The start of a span of `length` that moves least to lie in [areaStart, areaStart + area).
int fitSpan(int start, int length, int areaStart, int area) {
    if (length >= area) {
        return areaStart;
    }
    return std::clamp(start, areaStart, areaStart + area - length);
}

long long overlap(const ScreenRect& a, const ScreenRect& b) {
    const long long w =
        std::min(0LL + a.left + a.width, 0LL + b.left + b.width) - std::max(a.left, b.left);
    const long long h =
        std::min(0LL + a.top + a.height, 0LL + b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

bool holds(const ScreenRect& r, long long x, long long y) {
    return x >= r.left && x < 0LL + r.left + r.width && y >= r.top && y < 0LL + r.top + r.height;
}

} // namespace

ScreenRect fitOnScreen(const ScreenRect& frame, const ScreenRect& available) {
    return {fitSpan(frame.left, frame.width, available.left, available.width),
            fitSpan(frame.top, frame.height, available.top, available.height), frame.width,
            frame.height};
}

std::size_t screenOfFrame(const ScreenRect& frame, std::span<const ScreenRect> screens,
                          std::size_t primary) {
    const long long cx = 0LL + frame.left + frame.width / 2;
    const long long cy = 0LL + frame.top + frame.height / 2;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (holds(screens[i], cx, cy)) {
            return i;
        }
    }
    std::size_t best = primary;
    long long bestOverlap = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (const long long o = overlap(frame, screens[i]); o > bestOverlap) {
            best = i;
            bestOverlap = o;
        }
    }
    return best;
}

} // namespace engcalc
