#include "size_condition.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "char_units.h"
#include "codec.h"
#include "errors.h"
#include "h_series.h"
#include "number_text.h"

namespace engcalc {
namespace {

// "!" belongs to no accepted comparison. It is listed so that "Ix!=5" is reported with the whole
// "!=" as its faulty comparison; otherwise the name would be read as "Ix!" and the comparison as
// "=".
constexpr std::string_view K_operator_bytes = "<>=!";

// Unlike std::isdigit, this takes negative char values, which the bytes of two-byte characters can
// have.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A blank between words or conditions: the ASCII blank, the tab or the full-width blank.
bool isBlankAt(const Text& text, std::size_t i, std::size_t n) {
    static const Text wideBlank = cp936("\u3000");
    return n == 1 ? text[i] == ' ' || text[i] == '\t' : text.compare(i, n, wideBlank) == 0;
}

// The blank-separated words of a text.
std::vector<Text> wordsOf(const Text& text) {
    std::vector<Text> words;
    Text word;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = unitLength(text, i);
        if (isBlankAt(text, i, n)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                // A string that was moved from has unspecified content, so it is cleared before
                // the next word.
                word.clear();
            }
        } else {
            word.append(text, i, n);
        }
        i += n;
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// A condition typed with the Chinese input method: full-width letters, digits and signs as the
// ASCII ones, "≥" and "≤" as ">=" and "<=".
// `origins`, when given, receives for each byte of the result the place in `word` of the
// character it was written from, and word.size() after the last.
Text asciiForms(const Text& word, std::vector<std::size_t>* origins = nullptr) {
    static const Text atLeast = cp936("≥");
    static const Text atMost = cp936("≤");
    Text out;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = unitLength(word, i);
        const auto lead = static_cast<unsigned char>(word[i]);
        const auto trail = n == 2 ? static_cast<unsigned char>(word[i + 1]) : 0;
        if (n == 2 && lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
            out += static_cast<char>(trail - 0x80);
        } else if (word.compare(i, n, atLeast) == 0) {
            out += ">=";
        } else if (word.compare(i, n, atMost) == 0) {
            out += "<=";
        } else {
            out.append(word, i, n);
        }
        if (origins) {
            origins->resize(out.size(), i);
        }
        i += n;
    }
    if (origins) {
        origins->push_back(word.size());
    }
    return out;
}

// The column a condition names: a dimension's or a property's name, or A, S, G for the area,
// the surface and the weight.
std::size_t namedColumn(const PropertyTable& table, const Text& name) {
    static const std::array<std::pair<Text, Text>, 3> aliases{{
        {"A", cp936("截面积")},
        {"S", cp936("表面积")},
        {"G", cp936("理论重量")},
    }};
    Text full = name;
    for (const auto& [alias, property] : aliases) {
        // The short names match by exact case, so "a" is looked up as it stands.
        if (name == alias) {
            full = property;
        }
    }
    const std::size_t c = table.columnNamed(full);
    // The values in the size name and run columns are a row number and a run's number, not
    // quantities to compare, so these columns count as not found.
    if (c < table.columns.size() && table.columns[c].kind != ColumnKind::SizeName &&
        table.columns[c].kind != ColumnKind::Series) {
        return c;
    }
    return table.columns.size();
}

// The whole text must match, so "=", "=>", "!=" and "> =" give nothing.
std::optional<CompareOp> operatorOf(std::string_view text) {
    if (text == ">=") {
        return CompareOp::GreaterEqual;
    }
    if (text == "<=") {
        return CompareOp::LessEqual;
    }
    if (text == ">") {
        return CompareOp::Greater;
    }
    if (text == "<") {
        return CompareOp::Less;
    }
    return std::nullopt;
}

// A number in the grammar of the calculator's number texts: a sign, digits with a point, an
// exponent.
bool isDecimalNumber(const Text& text) {
    // The position is 1 only after a single sign. For "+-5" it is 2, so `i` stays 0, no digits are
    // found before the sign and the text is refused.
    std::size_t i = text.find_first_not_of("+-") == 1 ? 1 : 0;
    const std::size_t mantissa = text.find_first_not_of("0123456789.", i);
    const Text digits = text.substr(i, mantissa - i);
    // At least one digit and at most one point: "5." and ".5" pass, "." and "1.2.3" do not.
    if (std::count(digits.begin(), digits.end(), '.') > 1 ||
        std::none_of(digits.begin(), digits.end(), isDigit)) {
        return false;
    }
    if (mantissa == Text::npos) {
        return true;
    }
    i = mantissa;
    if (text[i] != 'e' && text[i] != 'E') {
        return false;
    }
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // The exponent needs a digit of its own: "1e+05" passes, "1e" and "1e+" do not.
    return i < text.size() && text.find_first_not_of("0123456789", i) == Text::npos;
}

// One condition as it stands in the text: NAME, then the comparison and NUMBER, each of which
// may stand apart from its neighbours by blanks.
struct ConditionParts {
    Text written; // the condition from its name to its number, blanks inside as typed
    Text name;
    Text op; // the comparison, blanks inside it as typed
    Text number;
    // When false, the name was read alone and `op` and `number` are empty.
    bool hasOperator = false;
};

// The condition that starts at `i`, which is moved past it: past the name alone when no
// comparison follows.
ConditionParts conditionAt(const Text& text, std::size_t& i) {
    const auto isOperatorAt = [&](std::size_t at) {
        return at < text.size() && K_operator_bytes.find(text[at]) != std::string_view::npos;
    };
    const auto skipBlanks = [&](std::size_t at) {
        while (at < text.size() && isBlankAt(text, at, unitLength(text, at))) {
            at += unitLength(text, at);
        }
        return at;
    };
    // Up to a blank or, when `stopAtOperator`, a comparison; the comparison's bytes are ASCII
    // below "@", so they never stand inside a two-byte character.
    const auto readWord = [&](std::size_t& at, bool stopAtOperator) {
        const std::size_t begin = at;
        while (at < text.size() && !isBlankAt(text, at, unitLength(text, at)) &&
               !(stopAtOperator && isOperatorAt(at))) {
            at += unitLength(text, at);
        }
        return text.substr(begin, at - begin);
    };
    ConditionParts parts;
    const std::size_t begin = i;
    // The name is empty when the text starts with a comparison, as in ">=5"; parseCondition
    // reports that.
    parts.name = readWord(i, true);
    std::size_t at = skipBlanks(i);
    if (!isOperatorAt(at)) {
        parts.written = parts.name;
        return parts;
    }
    parts.hasOperator = true;
    const std::size_t opBegin = at;
    std::size_t opEnd = at;
    // A comparison split by a blank ("> =") is one faulty comparison, not two.
    while (isOperatorAt(at)) {
        while (isOperatorAt(at)) {
            ++at;
        }
        // The end is noted before the blanks are skipped, so blanks after the comparison belong
        // neither to `op` nor, when no number follows, to `written`.
        opEnd = at;
        at = skipBlanks(at);
    }
    parts.op = text.substr(opBegin, opEnd - opBegin);
    std::size_t end = opEnd;
    if (at < text.size()) {
        // The number runs to the next blank, comparison signs included. "Ix>5<9" therefore gives
        // the number "5<9", which is reported as a bad number and not read as two conditions.
        parts.number = readWord(at, false);
        end = at;
    }
    i = end;
    parts.written = text.substr(begin, end - begin);
    return parts;
}

// One condition, or the error that names its fault.
std::optional<ConditionError> parseCondition(const PropertyTable& table, const ConditionParts& c,
                                             SizeCondition& condition) {
    // The checks run in a fixed order, comparison, name, number, and the first to fail decides the
    // error. `condition` is written only when they all pass.
    if (!c.hasOperator) {
        return ConditionError{ConditionFault::MissingOperator, c.written, c.written};
    }
    const std::optional<CompareOp> compare = operatorOf(c.op);
    if (!compare) {
        return ConditionError{ConditionFault::BadOperator, c.written, c.op};
    }
    if (c.name.empty()) {
        return ConditionError{ConditionFault::MissingName, c.written, Text()};
    }
    const std::size_t column = namedColumn(table, c.name);
    if (column == table.columns.size()) {
        return ConditionError{ConditionFault::UnknownName, c.written, c.name};
    }
    if (c.number.empty()) {
        return ConditionError{ConditionFault::MissingNumber, c.written, Text()};
    }
    if (!isDecimalNumber(c.number)) {
        return ConditionError{ConditionFault::BadNumber, c.written, c.number};
    }
    try {
        condition = {column, *compare, convertNumber(c.number)};
    } catch (const ConversionError&) {
        // Well formed, so only its size can be at fault.
        return ConditionError{ConditionFault::NumberOutOfRange, c.written, c.number};
    }
    return std::nullopt;
}

// The typed number is taken in the table's unit and compared with the cell's full-precision value,
// not with the shown text: a value of 48.5099 is shown as 48.51 with 2 decimals, yet fails
// ">=48.51".
bool meets(double value, const SizeCondition& c) {
    switch (c.op) {
    case CompareOp::GreaterEqual:
        return value >= c.number;
    case CompareOp::LessEqual:
        return value <= c.number;
    case CompareOp::Greater:
        return value > c.number;
    case CompareOp::Less:
        return value < c.number;
    }
    return false;
}

// A text in the spelling a search compares: lower-case letters, "x" for the multiplication
// sign, no blanks.
Text searchKey(const Text& text) {
    static const Text times = cp936("×");
    Text key;
    // Joining the words again drops the blanks, so "250 X 116" and "250×116" both become
    // "250x116".
    for (const Text& word : wordsOf(text)) {
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t n = unitLength(word, i);
            if ((n == 2 && word.compare(i, n, times) == 0) || (n == 1 && word[i] == '*')) {
                // Both the multiplication sign and "*" end up as "x", so a size can be typed with
                // either.
                key += 'x';
            } else if (n == 1 && word[i] >= 'A' && word[i] <= 'Z') {
                key += static_cast<char>(word[i] - 'A' + 'a');
            } else {
                key.append(word, i, n);
            }
            i += n;
        }
    }
    return key;
}

// Whether `key` holds `wanted` starting on a character, not on the second byte of a two-byte
// one.
bool holdsAt(const Text& key, const Text& wanted) {
    // Each hit is checked by walking `key` from its start in whole characters; if the walk steps
    // over the hit, the search goes on one byte later. An empty `wanted` is found at 0, so a blank
    // search matches each name.
    for (std::size_t at = key.find(wanted); at != Text::npos; at = key.find(wanted, at + 1)) {
        std::size_t i = 0;
        while (i < at) {
            i += unitLength(key, i);
        }
        if (i == at) {
            return true;
        }
    }
    return false;
}

// Channels and I-beams are known by their height in centimetres and the letter: "I25a" for
// "I250a_250×116×8", "[6.3" for "[63_63×40×4.8". Empty for the other names.
Text publishedDesignation(const Text& sizeName) {
    if (sizeName.empty() || (sizeName[0] != '[' && sizeName[0] != 'I')) {
        return Text();
    }
    const std::size_t digitsEnd = sizeName.find_first_not_of("0123456789", 1);
    // At least two digits are needed, one for whole centimetres and one for the tenths. With no
    // digit at all, digitsEnd - 2 below would wrap round.
    if (digitsEnd == Text::npos || digitsEnd < 3) {
        return Text();
    }
    // The digits are millimetres, so the last one is the tenths of a centimetre and is dropped
    // when it is 0. "I250a" gives "25", while "[63" gives "6" and then ".3".
    Text centimetres = sizeName.substr(1, digitsEnd - 2);
    if (sizeName[digitsEnd - 1] != '0') {
        centimetres += '.';
        centimetres += sizeName[digitsEnd - 1];
    }
    const std::size_t letterEnd = sizeName.find('_', digitsEnd);
    // If the name has no "_", letterEnd is npos, the length is larger than what is left and substr
    // takes the rest of the name.
    return sizeName.substr(0, 1) + centimetres + sizeName.substr(digitsEnd, letterEnd - digitsEnd);
}

// The power of ten by which a column's numbers grow from the table in `from` to the one in `to`:
// 3 for a section modulus from cm³ to mm³.
int decimalShift(const TableColumn& column, TableUnits from, TableUnits to) {
    if (!column.property || from == to) {
        return 0; // the dimensions are in mm in both
    }
    int places = 0;
    for (double d = factsOf(*column.property).cmDivisor; d >= 10; d /= 10) {
        ++places;
    }
    return from == TableUnits::Centimetres ? places : -places;
}

// A number text as isDecimalNumber reads it, times 10^shift, written again by moving its
// decimal point (or its power of ten), so that no digit is rounded: "500" by 3 is "500000",
// "4.9e1" by -3 "4.9e-2", "-2.65" by 1 "-26.5".
Text shiftedDecimal(const Text& number, int shift) {
    const std::size_t e = number.find_first_of("eE");
    if (e != Text::npos) {
        long long power = 0;
        const char* begin = number.data() + e + 1;
        const char* end = number.data() + number.size();
        if (*begin == '+') {
            ++begin;
        }
        const auto [at, fault] = std::from_chars(begin, end, power);
        if (fault != std::errc() || at != end) {
            return number; // a power beyond any that a number reads
        }
        return number.substr(0, e + 1) + std::to_string(power + shift);
    }
    const std::size_t signs = number.find_first_not_of("+-");
    const Text mantissa = number.substr(signs);
    const std::size_t point = mantissa.find('.');
    Text digits = mantissa;
    if (point != Text::npos) {
        digits.erase(point, 1);
    }
    // The place of the point, counted in digits from the left, after the shift.
    long long place = static_cast<long long>(point == Text::npos ? mantissa.size() : point) + shift;
    if (place < 0) {
        digits.insert(0, static_cast<std::size_t>(-place), '0');
        place = 0;
    } else if (place > static_cast<long long>(digits.size())) {
        digits.append(static_cast<std::size_t>(place) - digits.size(), '0');
    }
    Text whole = digits.substr(0, static_cast<std::size_t>(place));
    Text fraction = digits.substr(static_cast<std::size_t>(place));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    Text out = number.substr(0, signs);
    out.append(whole.empty() ? Text("0") : whole);
    if (!fraction.empty()) {
        out.append(".").append(fraction);
    }
    return out;
}

// Whether a size name, or its published designation, holds the search key.
bool nameHolds(const Text& sizeName, const Text& wanted) {
    if (holdsAt(searchKey(sizeName), wanted)) {
        return true;
    }
    const Text designation = publishedDesignation(sizeName);
    return !designation.empty() && holdsAt(searchKey(designation), wanted);
}

} // namespace

ParsedConditions parseConditions(const PropertyTable& table, const Text& text) {
    std::vector<SizeCondition> conditions;
    const Text ascii = asciiForms(text);
    for (std::size_t i = 0; i < ascii.size();) {
        const std::size_t n = unitLength(ascii, i);
        if (isBlankAt(ascii, i, n)) {
            i += n;
            continue;
        }
        SizeCondition condition;
        // conditionAt starts on a character that is not blank and moves `i` past at least that
        // one, so the loop ends. The first fault is returned and the conditions read before it are
        // dropped.
        if (auto error = parseCondition(table, conditionAt(ascii, i), condition)) {
            return std::move(*error);
        }
        conditions.push_back(condition);
    }
    // A blank text gives an empty list, which meetsConditions takes as met by any row.
    return conditions;
}

Text conditionErrorMessage(const PropertyTable& table, const ConditionError& error) {
    // The typed part is already in code page 936, so the literals are converted before they are
    // joined to it.
    const Text condition = cp936("条件「") + error.condition + cp936("」");
    const Text operators = cp936("：应为 >=、<=、> 或 <");
    switch (error.fault) {
    case ConditionFault::MissingOperator:
        return condition + cp936("缺少比较符") + operators;
    case ConditionFault::BadOperator:
        return condition + cp936("的比较符「") + error.word + cp936("」不可用") + operators;
    case ConditionFault::MissingName:
        return condition + cp936("缺少列名");
    case ConditionFault::UnknownName: {
        Text known;
        for (const TableColumn& column : table.columns) {
            // Leaves out the same two kinds of column as namedColumn, so the names offered are the
            // ones a condition can use; the two tests must change together.
            if (column.kind != ColumnKind::SizeName && column.kind != ColumnKind::Series) {
                known += ' ' + column.name;
            }
        }
        return condition + cp936("中的「") + error.word + cp936("」不是本表的列名；可用：A S G") +
               known;
    }
    case ConditionFault::MissingNumber:
        return condition + cp936("缺少数值");
    case ConditionFault::BadNumber:
        return condition + cp936("中的「") + error.word + cp936("」不是数值");
    case ConditionFault::NumberOutOfRange:
        return condition + cp936("中的「") + error.word + cp936("」超出了实数的范围");
    }
    return condition;
}

Text noSizeNote(const Text& search, bool searchFindsSizes, bool withConditions) {
    const std::vector<Text> words = wordsOf(search);
    Text typed;
    for (const Text& word : words) {
        typed += (typed.empty() ? "" : " ") + word;
    }
    if (typed.empty() || (searchFindsSizes && !withConditions)) {
        return withConditions ? cp936("没有满足全部条件的型号") : Text();
    }
    return cp936("没有符合「") + typed +
           cp936(searchFindsSizes ? "」且满足全部条件的型号" : "」的型号");
}

Text requirementInUnits(const PropertyTable& from, const Text& text, TableUnits to) {
    if (from.units == to) {
        return text;
    }
    std::vector<std::size_t> origins;
    const Text ascii = asciiForms(text, &origins);
    Text out;
    std::size_t copied = 0; // of `text`
    for (std::size_t i = 0; i < ascii.size();) {
        const std::size_t n = unitLength(ascii, i);
        if (isBlankAt(ascii, i, n)) {
            i += n;
            continue;
        }
        const ConditionParts parts = conditionAt(ascii, i);
        SizeCondition condition;
        if (parseCondition(from, parts, condition)) {
            continue;
        }
        const int shift = decimalShift(from.columns[condition.column], from.units, to);
        if (shift == 0) {
            continue;
        }
        // The number is the condition's last word, so it ends where the condition ends.
        const std::size_t numberBegin = origins[i - parts.number.size()];
        out.append(text, copied, numberBegin - copied);
        out += shiftedDecimal(parts.number, shift);
        copied = origins[i];
    }
    return out.append(text, copied, Text::npos);
}

// The column numbers come from parseConditions, so the row must belong to a table with the same
// columns as the one given there. `at` throws if a number lies past the row's cells.
bool meetsConditions(const TableRow& row, const std::vector<SizeCondition>& conditions) {
    return std::all_of(conditions.begin(), conditions.end(), [&](const SizeCondition& c) {
        return meets(row.cells.at(c.column).value, c);
    });
}

std::vector<std::size_t> rowsMeetingLightestFirst(const PropertyTable& table,
                                                  const std::vector<std::size_t>& rows,
                                                  const std::vector<SizeCondition>& conditions) {
    std::vector<std::size_t> meeting;
    for (const std::size_t r : rows) {
        if (meetsConditions(table.rows.at(r), conditions)) {
            meeting.push_back(r);
        }
    }
    const auto weight = [&](std::size_t r) {
        return table.rows[r].cells[table.weightColumn].value;
    };
    // The stable sort keeps sizes of equal weight in the order they have in `rows`.
    std::stable_sort(meeting.begin(), meeting.end(),
                     [&](std::size_t a, std::size_t b) { return weight(a) < weight(b); });
    return meeting;
}

std::optional<std::size_t> lightestRowMeeting(const PropertyTable& table,
                                              const std::vector<std::size_t>& rows,
                                              const std::vector<SizeCondition>& conditions) {
    std::optional<std::size_t> lightest;
    for (const std::size_t r : rows) {
        const TableRow& row = table.rows.at(r);
        if (!meetsConditions(row, conditions)) {
            continue;
        }
        const double weight = row.cells[table.weightColumn].value;
        // The strict comparison keeps the first of several equally light rows, so the result is
        // the row that rowsMeetingLightestFirst puts first, found without sorting.
        if (!lightest || weight < table.rows[*lightest].cells[table.weightColumn].value) {
            lightest = r;
        }
    }
    return lightest;
}

// The row functions take a list of indexes; this one makes them work on the whole table in catalog
// order.
std::vector<std::size_t> allRows(const PropertyTable& table) {
    std::vector<std::size_t> rows(table.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r] = r;
    }
    return rows;
}

bool sizeNameMatches(const Text& sizeName, const Text& search) {
    return nameHolds(sizeName, searchKey(search));
}

bool sizeMatches(SectionFamily family, std::size_t row, const Text& sizeName, const Text& search) {
    return SizeSearch(search).matches(family, row, sizeName);
}

SizeSearch::SizeSearch(const Text& search) : key_(searchKey(search)) {}

bool SizeSearch::matches(SectionFamily family, std::size_t row, const Text& sizeName) const {
    if (nameHolds(sizeName, key_)) {
        return true;
    }
    const std::optional<HSeries> series =
        family == SectionFamily::HBeam ? hSeriesOfRow(row) : std::nullopt;
    if (!series || !sizeName.starts_with("H_")) {
        return false;
    }
    return holdsAt(searchKey(hSeriesName(*series) + sizeName.substr(2)), key_);
}

} // namespace engcalc
