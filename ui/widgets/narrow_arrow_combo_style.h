#pragma once
// A drop-down list whose items are as wide as the closed box itself: the text field reaches
// from the left edge to a narrow arrow at the right, with no inner padding. Only the box's own
// text field and arrow change; the frame, the colours and the popup are those of the
// application's style.

#include <QProxyStyle>

namespace engcalc {

class NarrowArrowComboStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the application's current style; the widget that takes it via setStyle() does not
    // own it, so give it a parent.
    explicit NarrowArrowComboStyle(QObject* parent);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

} // namespace engcalc
