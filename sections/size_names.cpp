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
    const auto mm = [&](Dimension d) { return dimensionOf(family, row, d).value_or(0); };
    const auto n = [&](Dimension d) { return normalForm(mm(d)); };
    const auto letter = [&] { return letterPart(variantCodeOf(family, row).value_or(-1)); };
    const Text& x = times();
    using enum Dimension;
    switch (family) {
    case SectionFamily::UnequalAngle:
        return join(
            {"L", centimetres(mm(B)), "/", centimetres(mm(b)), "_", n(B), x, n(b), x, n(d)});
    case SectionFamily::EqualAngle:
        return join({"L", centimetres(mm(b)), "_", n(b), x, n(d)});
    case SectionFamily::Channel:
        return join({"[", n(h), letter(), n(h), x, n(b), x, n(d)});
    case SectionFamily::IBeam:
        return join({"I", n(h), letter(), n(h), x, n(b), x, n(d)});
    case SectionFamily::HBeam:
        return join({"H_", n(H), x, n(B), x, n(t1), x, n(t2)});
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
