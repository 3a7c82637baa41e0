// Arbitrary bytes as expression, variable texts and flags of one evaluation request.

#include <cstddef>
#include <cstdint>

#include "errors.h"
#include "evaluate_request.h"
#include "request_input.h"

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engcalc::RequestInput in = engcalc::splitRequestInput(data, size);
    engcalc::RequestState state;
    state.Flag_rad = in.radians ? 1 : 0;
    try {
        const auto result =
            engcalc::EvaluateRequest(state, in.expression, in.x, in.y, in.scientific);
        require(result.has_value() != in.expression.empty());
        if (result) {
            // A value comes with its history line, an error text without one.
            require(!result->shown.empty());
            require(engcalc::isErrorText(result->shown) != result->historyLine.has_value());
            require(engcalc::isErrorText(state.Str_ans) == engcalc::isErrorText(result->shown));
        }
    } catch (const engcalc::ReportedError&) {
        require(state.Str_ans.empty());
    }
    return 0;
}
