#include "local_stability.h"

#include <algorithm>

namespace engcalc {
namespace {

// (7.3.1-1)
constexpr double K_web_base = 25;
constexpr double K_web_slope = 0.5;
// (7.3.1-2)
constexpr double K_flange_base = 10;
constexpr double K_flange_slope = 0.1;
// (7.3.1-5), (7.3.1-6)
constexpr double K_angle_stocky = 15;
constexpr double K_angle_base = 5;
constexpr double K_angle_slope = 0.125;

} // namespace

double heldSlenderness(double lambda) {
    return std::clamp(lambda, K_held_slenderness_least, K_held_slenderness_most);
}

double axialWebLimit(double lambda, double epsK) {
    return (K_web_base + K_web_slope * lambda) * epsK;
}

double axialFlangeLimit(double lambda, double epsK) {
    return (K_flange_base + K_flange_slope * lambda) * epsK;
}

double equalAngleLegLimit(double lambda, double epsK) {
    if (lambda <= K_angle_slenderness_change * epsK) {
        return K_angle_stocky * epsK;
    }
    return K_angle_base * epsK + K_angle_slope * lambda;
}

} // namespace engcalc
