#include "window_placement.h"

#include <algorithm>
#include <climits>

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

long long right(const ScreenRect& r) {
    return 0LL + r.left + r.width;
}

long long bottom(const ScreenRect& r) {
    return 0LL + r.top + r.height;
}

int clampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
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

ScreenRect shrunkToArea(const ScreenRect& frame, const ScreenRect& available) {
    return {frame.left, frame.top, std::min(frame.width, available.width),
            std::min(frame.height, available.height)};
}

ScreenRect besideTheCalculator(const ScreenRect& calculator, int width, int height,
                               const ScreenRect& available) {
    // A few pixels between the two frames: a window manager's frame that comes out a pixel
    // wider than the one the place was worked out with still leaves the calculator clear.
    constexpr long long K_gap = 4;
    const int toRight = clampToInt(right(calculator) + K_gap);
    const int toLeft = clampToInt(0LL + calculator.left - width - K_gap);
    const int below = clampToInt(bottom(calculator) + K_gap);
    const int above = clampToInt(0LL + calculator.top - height - K_gap);
    const int levelWithTheBottom = clampToInt(bottom(calculator) - height);
    const ScreenRect sides[] = {{toRight, calculator.top, width, height},
                                {toLeft, calculator.top, width, height},
                                {calculator.left, below, width, height},
                                {calculator.left, above, width, height}};
    for (const ScreenRect& side : sides) {
        const ScreenRect fitted = fitOnScreen(side, available);
        if (overlap(fitted, calculator) == 0) {
            return fitted;
        }
    }
    const ScreenRect fallbacks[] = {{toRight, levelWithTheBottom, width, height},
                                    {toLeft, levelWithTheBottom, width, height},
                                    {calculator.left, below, width, height}};
    ScreenRect best = fitOnScreen(fallbacks[0], available);
    for (const ScreenRect& side : fallbacks) {
        const ScreenRect fitted = fitOnScreen(side, available);
        if (overlap(fitted, calculator) < overlap(best, calculator)) {
            best = fitted;
        }
    }
    return best;
}

} // namespace engcalc
