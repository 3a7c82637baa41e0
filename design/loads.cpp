#include "loads.h"

#include "units.h"

namespace engcalc {
double selfWeightLoad(double kilogramsPerMetre) {
    return kilogramsPerMetre * K_gravity / K_n_per_kn;
}

double basicCombination(double gammaG, double permanent, double gammaQ, double variable) {
    return gammaG * permanent + gammaQ * variable;
}

} // namespace engcalc
