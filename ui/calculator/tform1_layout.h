#pragma once
// The calculator window's fixed layout as data: every control of the upper area and the section
// panel, and the keypad, one row each. Only the window's own sources include this.

#include <QRect>
#include <variant>
#include <vector>

#include "fonts.h"
#include "tform1.h"

namespace engcalc {

inline constexpr int K_default_pixels = 21;

// A control's font, and the blue text of the expression editor.
struct ControlLook {
    const char* family = K_song;
    int pixels = K_default_pixels;
    bool bold = false;
    bool blue = false;
};

} // namespace engcalc

struct TForm1::Layout {
    using Look = engcalc::ControlLook;

    // One control of the upper area and the section panel. The kind is the member it fills.
    struct ControlRow {
        using Member =
            std::variant<QLineEdit * TForm1::*, QPushButton * TForm1::*, QLabel * TForm1::*,
                         QGroupBox * TForm1::*, engcalc::RadioGroup * TForm1::*,
                         QComboBox * TForm1::*, engcalc::HistoryListBox * TForm1::*,
                         QFrame * TForm1::*, QPlainTextEdit * TForm1::*>;
        Member member;
        const char* name;
        const char* parent; // nullptr: the window
        QRect geometry;
        const char* caption;
        std::vector<const char*> items;
        const char* hint;
        Look look;
    };

    // The keypad: five rows of seven 49 × 33 buttons.
    static constexpr int K_key_width = 49;
    static constexpr int K_key_height = 33;
    static constexpr int K_key_lefts[7] = {291, 343, 395, 447, 505, 558, 611};
    static constexpr int K_key_tops[5] = {256, 292, 328, 364, 400};

    struct KeyRow {
        QPushButton* TForm1::*member;
        const char* name;
        const char* caption;
        const char* hint;
        void (TForm1::*click)();
    };

    static const std::vector<ControlRow>& controls();
    // In grid order, row by row from the top left.
    static const std::vector<KeyRow>& keys();
};
