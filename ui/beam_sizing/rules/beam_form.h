#pragma once
// The fields of the beam sizing window as typed, read into the input of the beam checks: a
// field that holds no number gives a fault naming it, and the checks refuse what is out of
// range in the same way; faults phrased as the window shows them.

#include <array>
#include <vector>

#include "beam_check.h"
#include "number_field.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The families a beam is sized from, in the order of the window's list.
inline constexpr std::array<SectionFamily, 3> K_beam_families{
    SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam};

// The items of the restraint list: a deck, the supports only, one brace at mid-span, n braces.
enum class RestraintItem { Deck, SupportsOnly, OneBrace, Braces };

// The texts of the window's fields and the items of its lists, as the user left them.
struct BeamFormTexts {
    int support = 0; // an item of beamSupportItems()
    Text span, gk, qk, Gk, Qk;
    int grade = 0; // an item of steelGradeItems()
    Text limit;    // n of l/n
    Text gammaG, gammaQ;
    bool selfWeight = true;
    int restraint = 1;  // an item of restraintItems()
    Text braces;        // n, for 跨中n个支承
    int loadHeight = 0; // an item of loadHeightItems()
    int family = 1;     // an item of beamFamilyItems()
    int series = 0;     // an item of hSeriesItems()
};

// The fields as a first start shows them: a floor beam of 6 m.
const BeamFormTexts& firstBeamForm();

std::vector<Text> beamSupportItems();
std::vector<Text> steelGradeItems();
std::vector<Text> beamFamilyItems();
std::vector<Text> hSeriesItems();
std::vector<Text> restraintItems();  // 铺板, 仅支座处, 跨中1个支承, 跨中n个支承
std::vector<Text> loadHeightItems(); // 上翼缘, 下翼缘
// The deflection limits offered in the list; another n may be typed.
std::vector<Text> deflectionLimitItems();

// The checks' input from the fields; an empty load field is no load. A field that holds no
// number gives the fault of that field; the ranges are the checks' to judge.
Outcome<BeamInput, BeamInputFault> readBeamForm(const BeamFormTexts& texts);

// A fault as the window says it under the fields (code page 936): the field's name and why.
Text beamFaultText(const BeamInputFault& fault);

// The name of a field as the window's label gives it (code page 936).
Text beamFieldName(BeamField field);

} // namespace engcalc
