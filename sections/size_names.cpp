#include "size_names.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "codec.h"
#include "number_text.h"

namespace engcalc {
namespace {

const Text& times() {
    static const Text sign = cp936("×");
    return sign;
}

// A leg length in centimetres: the product is formed in extended precision, so that 56 mm
// reads "5.6" and not the double product's 5.6000000000000005.
Text centimetres(double millimetres) {
    return normalForm(static_cast<double>(static_cast<long double>(millimetres) * 0.1L));
}

// The variant code is truncated to an integer: 0, 1, 2 are "a", "b", "c"; anything else
// (−1 for a size without a letter) has none.
Text letterPart(double code) {
    const double whole = std::trunc(code);
    if (whole == 0) {
        return "a_";
    }
    if (whole == 1) {
        return "b_";
    }
    if (whole == 2) {
        return "c_";
    }
    return "_";
}

Text join(std::initializer_list<std::string_view> parts) {
    Text name;
    for (std::string_view part : parts) {
        name.append(part);
    }
    return name;
}

} // namespace

Text sizeName(SectionFamily family, const SectionRowValues& row) {
    const auto n = [&row](std::size_t column) { return normalForm(row[column]); };
    const Text& x = times();
    switch (family) {
    case SectionFamily::UnequalAngle:
        return join(
            {"L", centimetres(row[0]), "/", centimetres(row[1]), "_", n(0), x, n(1), x, n(2)});
    case SectionFamily::EqualAngle:
        return join({"L", centimetres(row[1]), "_", n(1), x, n(2)});
    case SectionFamily::Channel:
        return join({"[", n(0), letterPart(row[4]), n(0), x, n(1), x, n(2)});
    case SectionFamily::IBeam:
        return join({"I", n(0), letterPart(row[5]), n(0), x, n(1), x, n(2)});
    case SectionFamily::HBeam:
        return join({"H_", n(0), x, n(1), x, n(2), x, n(3)});
    case SectionFamily::Custom:
        break;
    }
    return {};
}

std::vector<Text> sizeNames(SectionFamily family) {
    std::vector<Text> names;
    for (const SectionRowValues& row : catalogRows(family)) {
        names.push_back(sizeName(family, row));
    }
    return names;
}

} // namespace engcalc
