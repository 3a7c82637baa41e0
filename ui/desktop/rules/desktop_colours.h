#pragma once
// The colours of both windows worked out from the desktop's palette, and the measure of how
// well a text reads on its background, as plain values.

namespace engcalc {

// An sRGB colour, 0 to 255 a channel.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours of the palette that the windows' own colours are worked out from.
struct PaletteColours {
    Rgb window;     // the background of windows
    Rgb windowText; // labels, radio items and captions on it
    Rgb text;       // texts the style draws on it with the edits' text colour
    Rgb highlight;  // the desktop's accent
    Rgb base;       // the background of edits and lists
};

// The classic values of the system colours that the layouts name, and the fixed colours.
constexpr Rgb K_classic_caption_gradient{215, 228, 242}; // gradient of inactive captions
constexpr Rgb K_classic_button_face{240, 240, 240};
constexpr Rgb K_money_green{192, 220, 192};
constexpr Rgb K_black{0, 0, 0};
constexpr Rgb K_white{255, 255, 255};
constexpr Rgb K_blue{0, 0, 255};

// The least contrast at which a text of ordinary size reads.
constexpr double K_readable_contrast = 4.5;
// What a blue shaded for a dark base aims at: the edits draw it in a thin Song face whose
// antialiased strokes seldom cover a pixel whole, so what is drawn reads about a tenth below
// the colour itself.
constexpr double K_shaded_blue_contrast = 5.5;

// Relative luminance: 0 for black, 1 for white, each channel taken out of the sRGB curve and
// weighted by how bright the eye sees it.
double relativeLuminance(Rgb c);
// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for equal colours, 21 for black
// and white.
double contrastRatio(Rgb a, Rgb b);

// `from` moved the fraction `t` (0 to 1) of the way to `to`, each channel rounded.
Rgb mix(Rgb from, Rgb to, double t);

// The window background that stands for the gradient of inactive captions: the classic light
// blue wherever the palette's texts read on it (every light palette), else the palette's
// window colour with a little of its highlight mixed in, as much as keeps the texts readable.
Rgb captionGradientColour(const PaletteColours& palette);
// The dialog background that stands for the button face: the classic light grey wherever the
// palette's texts read on it, else the palette's window colour.
Rgb buttonFaceColour(const PaletteColours& palette);
// The blue of blue texts on `base`: pure blue where it reads, else the blue lightened (on a
// dark base) or darkened (on a middle one) just enough to reach K_shaded_blue_contrast, or on a
// base where no shade of blue reaches it, just enough to read.
Rgb blueTextColour(Rgb base);

} // namespace engcalc
