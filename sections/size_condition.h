#pragma once
// Requirements on the sizes of a property table ("Wx>=500 iy>=3"), the sizes that meet them and
// the lightest of those.

#include <cstddef>
#include <optional>
#include <vector>

#include "outcome.h"
#include "property_table.h"
#include "text.h"

namespace engcalc {

enum class CompareOp { GreaterEqual, LessEqual, Greater, Less };

// NAME OP NUMBER: the value of the named column compared with the number, in the table's units.
struct SizeCondition {
    std::size_t column = 0;
    CompareOp op = CompareOp::GreaterEqual;
    double number = 0;
};

enum class ConditionFault {
    MissingOperator,  // no comparison: «Wx500», «Wx=500»
    BadOperator,      // a comparison other than >= <= > <: «Wx=>500», «Wx>>500»
    MissingName,      // «>=500»
    UnknownName,      // not a column of the family: «Wz>=1», «Iu>=1» for a channel
    MissingNumber,    // «Wx>=»
    BadNumber,        // «Wx>=5a», «Wx>=1e»
    NumberOutOfRange, // «Wx>=1e400»: a number beyond the range of 64-bit reals
};

struct ConditionError {
    ConditionFault fault = ConditionFault::MissingOperator;
    Text condition; // the whole condition as written, blanks inside it kept
    Text word;      // the part at fault
};

// The conditions of a requirement text, or its first faulty condition.
using ParsedConditions = Outcome<std::vector<SizeCondition>, ConditionError>;

// The conditions of `text`, separated by blanks (ASCII or full-width) or tabs; blanks may also
// stand around the comparison ("Wx >= 500"). NAME is a column name, the header before "_("
// (case-sensitive: Ix a moment, ix a radius; h, b, … the dimensions), or A, S, G for the area,
// the surface and the weight; NUMBER a number text. Full-width letters, digits and signs count
// as the ASCII ones, "≥" and "≤" as ">=" and "<=". The empty text holds no condition.
ParsedConditions parseConditions(const PropertyTable& table, const Text& text);

// What is wrong, naming the condition and the word at fault; for an unknown name the names
// the table knows.
Text conditionErrorMessage(const PropertyTable& table, const ConditionError& error);

// What the table says when no size is left: none holds the search text (whatever the
// requirement), none of those that hold it meets the requirement, or none meets it. Empty while
// nothing narrows the table.
Text noSizeNote(const Text& search, bool searchFindsSizes, bool withConditions);

// `text` with the number of every condition that `from` reads written for the table of the same
// family in `to`, so that it asks for the same: "Wx>=500" over cm³ is "Wx>=500000" over mm³.
// The units differ by powers of ten, so the decimal point moves and the number stays exact both
// ways; the rest of the text, and a condition with a fault, stay as written.
Text requirementInUnits(const PropertyTable& from, const Text& text, TableUnits to);

// Whether the row meets every condition, comparing the full-precision values.
bool meetsConditions(const TableRow& row, const std::vector<SizeCondition>& conditions);

// Of the listed rows (indexes into table.rows), those that meet every condition, lightest
// first; equal weights keep the order of `rows`.
std::vector<std::size_t> rowsMeetingLightestFirst(const PropertyTable& table,
                                                  const std::vector<std::size_t>& rows,
                                                  const std::vector<SizeCondition>& conditions);

// The lightest of the listed rows that meets every condition (an earlier listed row wins a
// tie), or nothing.
std::optional<std::size_t> lightestRowMeeting(const PropertyTable& table,
                                              const std::vector<std::size_t>& rows,
                                              const std::vector<SizeCondition>& conditions);

// 0, 1, …, n − 1 for the n rows of the table.
std::vector<std::size_t> allRows(const PropertyTable& table);

// Whether a size name holds the search text, ignoring letter case and blanks; "×" may be typed
// as "x" or "*". A channel or I-beam is also found under its published designation, the
// height in centimetres with the letter ("25a" finds "I250a_250×116×8"). The empty search
// holds every name.
bool sizeNameMatches(const Text& sizeName, const Text& search);

// Whether catalog row `row` of the family holds the search text: its name as above, or an
// H-beam under its run's designation, the run before the dimensions ("HW400" finds
// "H_400×400×13×21", a wide-flange size, and not "H_400×150×8×13").
bool sizeMatches(SectionFamily family, std::size_t row, const Text& sizeName, const Text& search);

// A search text in the spelling the names are compared in, worked out once for every size it
// is held against: what sizeMatches answers, without spelling the search again for each row.
class SizeSearch {
public:
    SizeSearch() = default;
    explicit SizeSearch(const Text& search);

    bool matches(SectionFamily family, std::size_t row, const Text& sizeName) const;
    // The empty search, which every size holds.
    bool empty() const { return key_.empty(); }

private:
    Text key_;
};

} // namespace engcalc
