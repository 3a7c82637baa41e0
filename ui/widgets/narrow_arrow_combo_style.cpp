#include "narrow_arrow_combo_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace engcalc {

namespace {

// The arrow's width, the right frame line included; the arrow is drawn in that square.
constexpr int K_arrow_width = 6;
// The frame lines above and below the text.
constexpr int K_frame = 2;
// The right frame line.
constexpr int K_line = 1;

} // namespace

NarrowArrowComboStyle::NarrowArrowComboStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(parent);
}

QRect NarrowArrowComboStyle::subControlRect(ComplexControl control,
                                            const QStyleOptionComplex* option, SubControl part,
                                            const QWidget* widget) const {
    if (control == CC_ComboBox && (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
        const QRect r = option->rect;
        // The label is drawn one pixel inside the field, so the field starts on the frame line.
        // The arrow stays inside the right frame line, which the style would otherwise draw it
        // over, cutting its corner (plainly so on a scaled screen).
        const QRect rect = part == SC_ComboBoxArrow
                               ? QRect(r.right() - K_arrow_width + 1, r.top() + K_frame,
                                       K_arrow_width - K_line, r.height() - 2 * K_frame)
                               : QRect(r.left(), r.top() + K_frame, r.width() - K_arrow_width,
                                       r.height() - 2 * K_frame);
        return visualRect(option->direction, r, rect);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace engcalc
