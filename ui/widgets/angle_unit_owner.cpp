/*
 * Keeps the angle unit in a field owned elsewhere, which must outlive this object.
 */
#include "angle_unit_owner.h"

namespace engcalc {

AngleUnitOwner::AngleUnitOwner(std::int32_t& flagRad, QObject* parent)
    : QObject(parent), flagRad_(flagRad) {}

void AngleUnitOwner::set(int flagRad) {
    const std::int32_t unit = flagRad != 0 ? 1 : 0;
    if (unit == flagRad_) {
        return;
    }
    // Written before the signal, so that slots already read the new unit.
    flagRad_ = unit;
    emit changed(unit);
}

} // namespace engcalc
