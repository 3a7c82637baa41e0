#pragma once
// A caption whose access key (the "(&S)" in "型号(&S)：") moves the focus to its field.

#include <QLabel>
#include <QString>

namespace engcalc {

inline QLabel* buddyLabel(const char* utf8Text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(utf8Text), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace engcalc
