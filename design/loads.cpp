#include "loads.h"

namespace engcalc {
namespace {

constexpr double K_newtons_per_kilonewton = 1000;

} // namespace

double selfWeightLoad(double kilogramsPerMetre) {
    return kilogramsPerMetre * K_gravity / K_newtons_per_kilonewton;
}

double basicCombination(double gammaG, double permanent, double gammaQ, double variable) {
    return gammaG * permanent + gammaQ * variable;
}

} // namespace engcalc
