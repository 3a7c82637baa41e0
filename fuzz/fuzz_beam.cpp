// Arbitrary design inputs for the beam check: any numbers (NaN, infinities, huge, tiny and
// negative ones among them), any family, support, grade, restraint, braces and load height.
// The check ends in a refused field that really is outside its range, or in a result whose
// every check shows finite figures; one size's check goes on into its calculation sheet and the
// sheet's plain text. A crash or a violation aborts.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "beam_check.h"
#include "beam_sheet.h"
#include "calculation_sheet.h"

namespace {

using namespace engcalc;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A byte stream read front to back; exhausted, it yields zeros.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
    template <typename E> E choice(std::size_t count) { return static_cast<E>(byte() % count); }

    // A number of one of four shapes, chosen by a byte: a value at or next to the edge of a
    // field's range (or no number at all), a small multiple of a quarter, a decimal of any
    // magnitude, or any 64-bit pattern.
    double number() {
        static constexpr double inf = std::numeric_limits<double>::infinity();
        static constexpr std::array<double, 24> edges{
            0.0,      -0.0,   std::numeric_limits<double>::quiet_NaN(),
            inf,      -inf,   std::numeric_limits<double>::max(),
            -1e308,   5e-324, std::numeric_limits<double>::min(),
            0.1,      0.0999, 100,
            100.0001, 1,      0.9999,
            10000,    10001,  10,
            10.0001,  1e-300, -1,
            1e15,     0.5,    2.5};
        switch (byte() % 4) {
        case 0:
            return edges[byte() % edges.size()];
        case 1:
            return static_cast<std::int8_t>(byte()) / 4.0;
        case 2: {
            const int high = byte();
            const int mantissa = high << 8 | byte();
            const int exponent = static_cast<std::int8_t>(byte()) % 40;
            return (mantissa - 32768) * std::pow(10.0, exponent - 4);
        }
        default: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                bits = bits << 8 | byte();
            }
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        }
    }
    int count() {
        switch (byte() % 3) {
        case 0:
            return byte() % 8;
        case 1:
            return static_cast<std::int8_t>(byte()) * 2;
        default: {
            std::uint32_t bits = 0;
            for (int i = 0; i < 4; ++i) {
                bits = bits << 8 | byte();
            }
            return static_cast<int>(bits);
        }
        }
    }
    Text text() {
        Text t;
        for (std::size_t n = byte() % 24; n > 0 && size > 0; --n) {
            t += static_cast<char>(byte());
        }
        return t;
    }
};

bool finite(double value) {
    return std::isfinite(value);
}

// The value of a refused field, and a fault that says truly what is wrong with it.
void checkFault(const BeamInput& in, const BeamInputFault& fault) {
    double value = 0;
    switch (fault.field) {
    case BeamField::Span:
        value = in.span;
        break;
    case BeamField::Gk:
        value = in.gk;
        break;
    case BeamField::Qk:
        value = in.qk;
        break;
    case BeamField::PointGk:
        value = in.Gk;
        break;
    case BeamField::PointQk:
        value = in.Qk;
        break;
    case BeamField::Limit:
        value = in.limit;
        break;
    case BeamField::GammaG:
        value = in.gammaG;
        break;
    case BeamField::GammaQ:
        value = in.gammaQ;
        break;
    case BeamField::Braces:
        value = in.braces;
        break;
    case BeamField::Restraint:
        require(!in.deck);
        require(fault.reason == FaultReason::NeedsDeck ||
                fault.reason == FaultReason::OutsideTable);
        return;
    }
    require(finite(fault.limit));
    switch (fault.reason) {
    case FaultReason::NotFinite:
        require(!finite(value));
        break;
    case FaultReason::NotPositive:
        require(value <= 0);
        break;
    case FaultReason::Negative:
        require(value < 0);
        break;
    case FaultReason::BelowMinimum:
        require(value < fault.limit && fault.limit == beamFieldMinimum(fault.field));
        break;
    case FaultReason::AboveMaximum:
        require(value > fault.limit && fault.limit == beamFieldMaximum(fault.field));
        break;
    default:
        // the texts' own faults (missing, no number, not whole) come before the check
        require(false);
    }
}

// Every figure a check shows: its demand, capacity and ratio, the table's figures and each
// number of its steps.
void checkFigures(const BeamSizeCheck& size) {
    require(size.checks.size() == 4);
    for (const DesignCheck& check : size.checks) {
        require(finite(check.demand) && finite(check.capacity) && finite(check.ratio));
        for (const CheckFigure& figure : check.figures) {
            require(finite(figure.value));
        }
        for (const Step& step : check.steps) {
            require(!step.result || finite(*step.result));
            require(std::all_of(step.values.begin(), step.values.end(), finite));
        }
    }
    require(finite(size.effects.moment) && finite(size.effects.shear) &&
            finite(size.effects.deflection) && finite(size.allowedDeflection));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    BeamInput input;
    input.support = in.choice<BeamSupport>(K_beam_support_count);
    input.family = in.choice<SectionFamily>(K_family_count);
    input.series = in.choice<HSeries>(4);
    input.grade = in.choice<SteelGrade>(K_steel_grade_count);
    input.loadHeight = in.choice<LoadHeight>(2);
    const std::uint8_t flags = in.byte();
    input.deck = (flags & 1) != 0;
    input.selfWeight = (flags & 2) == 0;
    const bool someRow = (flags & 4) != 0;
    const bool particulars = (flags & 8) != 0;
    input.span = in.number();
    input.gk = in.number();
    input.qk = in.number();
    input.Gk = in.number();
    input.Qk = in.number();
    input.limit = (flags & 16) ? in.number() : K_default_deflection_limit;
    input.gammaG = (flags & 32) ? in.number() : 1.3;
    input.gammaQ = (flags & 64) ? in.number() : 1.5;
    input.braces = (flags & 128) ? in.count() : 0;

    const auto result = checkBeam(input);
    if (!result) {
        checkFault(input, result.fault());
        return 0;
    }
    const BeamResult& beams = result.value();
    for (const BeamSizeCheck& checked : beams.sizes) {
        checkFigures(checked);
    }
    if (beams.lightest) {
        require(*beams.lightest < beams.sizes.size());
        const BeamSizeCheck& lightest = beams.sizes[*beams.lightest];
        require(lightest.verdict.passes);
        for (const BeamSizeCheck& checked : beams.sizes) {
            require(!checked.verdict.passes || checked.size.weight >= lightest.size.weight);
        }
    } else {
        for (const BeamSizeCheck& checked : beams.sizes) {
            require(!checked.verdict.passes);
        }
    }

    // one size and its sheet: a row of the catalog, or one past its end
    const std::size_t row = someRow ? in.byte() : in.byte() % 4;
    const auto one = checkBeamSize(input, row);
    require(one.ok());
    if (!one.value()) {
        return 0;
    }
    const BeamSizeCheck& checked = *one.value();
    checkFigures(checked);
    SheetParticulars who;
    if (particulars) {
        who = {in.text(), in.text(), in.text(), in.text()};
    }
    const Text text = sheetPlainText(beamSheet(input, checked, (flags & 1) != 0, who));
    require(!text.empty());
    if (!particulars) {
        for (const std::string_view word : {"nan", "inf", "NAN", "INF"}) {
            require(text.find(word) == Text::npos);
        }
    }
    return 0;
}
