#pragma once
// The fields of the beam sizing window as typed, read into the input of the beam checks: a
// field that holds no number gives a fault naming it, and the checks refuse what is out of
// range in the same way.

#include <array>
#include <vector>

#include "beam_check.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The families a beam is sized from, in the order of the window's list.
inline constexpr std::array<SectionFamily, 3> K_beam_families{
    SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam};

// The texts of the window's fields and the items of its lists, as the user left them.
struct BeamFormTexts {
    int support = 0; // an item of beamSupportItems()
    Text span, gk, qk, Gk, Qk;
    int grade = 0; // an item of steelGradeItems()
    Text limit;    // n of l/n
    Text gammaG, gammaQ;
    bool selfWeight = true;
    int family = 1; // an item of beamFamilyItems()
    int series = 0; // an item of hSeriesItems()
};

std::vector<Text> beamSupportItems();
std::vector<Text> steelGradeItems();
std::vector<Text> beamFamilyItems();
std::vector<Text> hSeriesItems();
// The deflection limits offered in the list; another n may be typed.
std::vector<Text> deflectionLimitItems();

// The checks' input from the fields; an empty load field is no load. A field that holds no
// number gives the fault of that field; the ranges are the checks' to judge.
Outcome<BeamInput, BeamInputFault> readBeamForm(const BeamFormTexts& texts);

// A decimal number as a field holds it, blanks around it allowed; one too large for a double
// is infinite.
std::optional<double> fieldNumber(const Text& text);

} // namespace engcalc
