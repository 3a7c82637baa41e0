#include "member_input.h"

#include <array>
#include <cmath>

#include "rolled_size.h"

namespace engcalc {
namespace {

// The shortest member, the largest factor μ and γ, the largest load and [λ] the checks take.
constexpr double K_shortest_member = 0.1; // m
constexpr double K_longest_member = 100;  // m
constexpr double K_least_mu = 0.1;
constexpr double K_largest_mu = 10;
constexpr double K_largest_gamma = 10;
constexpr double K_largest_load = 1e5; // kN, kN·m, kN/m
constexpr double K_largest_lambda_limit = 1000;
constexpr double K_least_ratio = -1;
constexpr double K_largest_ratio = 1;

// The fields that must lie above zero, and the one that may lie below it.
bool mustBePositive(MemberField field) {
    using enum MemberField;
    return field == Length || field == MuX || field == MuY || field == GammaG || field == GammaQ;
}

} // namespace

double designAxialForce(const MemberInput& input) {
    return input.designForce ? input.N
                             : basicCombination(input.gammaG, input.NGk, input.gammaQ, input.NQk);
}

bool inSeries(const MemberInput& input, std::size_t row) {
    return input.family != SectionFamily::HBeam || input.series == HSeries::All ||
           hSeriesOfRow(row) == input.series;
}

double memberFieldMinimum(MemberField field) {
    switch (field) {
    case MemberField::Length:
        return K_shortest_member;
    case MemberField::MuX:
    case MemberField::MuY:
        return K_least_mu;
    case MemberField::Ratio:
        return K_least_ratio;
    default:
        return 0;
    }
}

double memberFieldMaximum(MemberField field) {
    switch (field) {
    case MemberField::Length:
        return K_longest_member;
    case MemberField::MuX:
    case MemberField::MuY:
        return K_largest_mu;
    case MemberField::GammaG:
    case MemberField::GammaQ:
        return K_largest_gamma;
    case MemberField::LimitLambda:
        return K_largest_lambda_limit;
    case MemberField::Ratio:
        return K_largest_ratio;
    default:
        return K_largest_load;
    }
}

std::optional<MemberFault> numberFault(MemberField field, double value) {
    using enum MemberFaultReason;
    if (!std::isfinite(value)) {
        return MemberFault{field, NotFinite, 0};
    }
    if (mustBePositive(field) && value <= 0) {
        return MemberFault{field, NotPositive, 0};
    }
    if (field != MemberField::Ratio && value < 0) {
        return MemberFault{field, Negative, 0};
    }
    const double least = memberFieldMinimum(field);
    if (value < least) {
        return MemberFault{field, BelowMinimum, least};
    }
    const double most = memberFieldMaximum(field);
    if (value > most) {
        return MemberFault{field, AboveMaximum, most};
    }
    return std::nullopt;
}

std::optional<MemberFault> memberInputFault(const MemberInput& in) {
    using enum MemberField;
    struct Number {
        MemberField field;
        double value;
    };
    const std::array<Number, 8> numbers{{
        {Length, in.length},
        {MuX, in.muX},
        {MuY, in.muY},
        {NGk, in.designForce ? 0 : in.NGk},
        {NQk, in.designForce ? 0 : in.NQk},
        {N, in.designForce ? in.N : 0},
        {GammaG, in.gammaG},
        {GammaQ, in.gammaQ},
    }};
    for (const Number& number : numbers) {
        if (auto fault = numberFault(number.field, number.value)) {
            return fault;
        }
    }
    if (isAngleFamily(in.family) && in.muX != in.muY) {
        return MemberFault{MuY, MemberFaultReason::UnequalLengths, 0};
    }
    return std::nullopt;
}

} // namespace engcalc
