#pragma once
// The angle unit of the trigonometric functions and of the principal-axis angle: one owner
// that holds it and tells every change, so that the calculator's radio group, its evaluation
// and the section windows follow one value instead of being kept in step by the order of their
// connections.

#include <QObject>
#include <cstdint>

namespace engcalc {

class AngleUnitOwner : public QObject {
    Q_OBJECT
public:
    // `flagRad` is the calculator state's field the evaluation reads; only this object writes
    // it from now on.
    AngleUnitOwner(std::int32_t& flagRad, QObject* parent);

    // 0 degrees, 1 radians.
    int flagRad() const { return flagRad_; }
    // Any value other than 0 means radians. Tells `changed` only when the unit changes.
    void set(int flagRad);

signals:
    void changed(int flagRad);

private:
    std::int32_t& flagRad_;
};

} // namespace engcalc
