#pragma once
// What the design commands (beam, column, beam-column) read and print alike: the family
// operand, a number option, the grade and the H-beam run by name, and a table's number of six
// significant digits.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculation_sheet.h"
#include "rolled_size.h"

#include "arguments.h"
#include "h_series.h"
#include "materials.h"

namespace engcalc::cli {

// The family operand, or the usage error's message: `refusal` says what a custom type or a
// family outside `allowed` cannot be checked as ("不能作梁验算；可用：…").
OrUsageError<SectionFamily> memberFamily(const ParsedArguments& parsed,
                                         const std::vector<SectionFamily>& allowed,
                                         const std::string& refusal);

// The numbers of the tables: 6 significant digits, trailing zeros dropped ("24", "0.993986").
std::string sixDigits(double value);

// The value of a number option, `otherwise` when it is not given, or the usage error that
// names it.
OrUsageError<double> numberOption(const ParsedArguments& parsed, const std::string& name,
                                  double otherwise);

// "Q235" … "Q460"; "HW", "HM", "HN".
std::optional<SteelGrade> gradeOf(const std::string& utf8);
std::optional<HSeries> seriesOf(const std::string& utf8);

// One size's calculation sheet on `out`; status 1 and "!NAME不满足所列验算" on `err` when the
// size fails, 0 when it passes.
int printSheet(const CalculationSheet& sheet, const RolledSize& size, bool passes,
               std::ostream& out, std::ostream& err);

// The table of a family's checked sizes: the header, then the lightest passing size's line, or
// with `all` every size's line whatever passes; status 1 and "!没有满足全部验算的型号" on `err`
// when none passes.
template <typename Result, typename Line>
int printSizes(const Result& result, bool all, const std::string& header, Line line,
               std::ostream& out, std::ostream& err) {
    out << header;
    if (all) {
        for (const auto& size : result.sizes) {
            out << line(size);
        }
    } else if (result.lightest) {
        out << line(result.sizes[*result.lightest]);
    }
    if (!result.lightest) {
        out.flush();
        err << "!没有满足全部验算的型号\n";
        return 1;
    }
    return 0;
}

} // namespace engcalc::cli
