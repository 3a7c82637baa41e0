#include "desktop_colours.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engcalc {

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool reads(Rgb textColour, Rgb background) {
    return contrastRatio(textColour, background) >= K_readable_contrast;
}

bool textsRead(const PaletteColours& palette, Rgb background) {
    return reads(palette.windowText, background) && reads(palette.text, background);
}

// The share of highlight a dark caption background takes at most, and the steps towards none.
constexpr double K_caption_tint = 0.15;
constexpr int K_steps = 16;

// Fine steps keep a shaded blue as blue as its contrast allows.
constexpr int K_shade_steps = 64;

} // namespace

double relativeLuminance(Rgb c) {
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb mix(Rgb from, Rgb to, double t) {
    const auto channel = [t](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

Rgb captionGradientColour(const PaletteColours& palette) {
    if (textsRead(palette, K_classic_caption_gradient)) {
        return K_classic_caption_gradient;
    }
    for (int step = K_steps; step > 0; --step) {
        const Rgb tinted = mix(palette.window, palette.highlight, K_caption_tint * step / K_steps);
        if (textsRead(palette, tinted)) {
            return tinted;
        }
    }
    return palette.window;
}

Rgb buttonFaceColour(const PaletteColours& palette) {
    return textsRead(palette, K_classic_button_face) ? K_classic_button_face : palette.window;
}

Rgb blueTextColour(Rgb base) {
    if (reads(K_blue, base)) {
        return K_blue;
    }
    // White or black: whichever stands out more from the base, and one of them always reads.
    const Rgb towards =
        contrastRatio(K_white, base) >= contrastRatio(K_black, base) ? K_white : K_black;
    std::optional<Rgb> readable;
    for (int step = 1; step < K_shade_steps; ++step) {
        const Rgb shade = mix(K_blue, towards, static_cast<double>(step) / K_shade_steps);
        if (contrastRatio(shade, base) >= K_shaded_blue_contrast) {
            return shade;
        }
        if (!readable && reads(shade, base)) {
            readable = shade;
        }
    }
    // A base in the middle, where no blue reaches the aim: the first shade that reads.
    return readable.value_or(towards);
}

} // namespace engcalc
