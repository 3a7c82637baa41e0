#include "size_condition.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "char_units.h"
#include "codec.h"
#include "errors.h"
#include "number_text.h"

namespace engcalc {
namespace {

constexpr std::string_view K_operator_bytes = "<>=!";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blank-separated words of a text; the full-width blank counts as a blank.
std::vector<Text> wordsOf(const Text& text) {
    static const Text wideBlank = cp936("\u3000");
    std::vector<Text> words;
    Text word;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = unitLength(text, i);
        const bool blank =
            n == 1 ? text[i] == ' ' || text[i] == '\t' : text.compare(i, n, wideBlank) == 0;
        if (blank) {
            if (!word.empty()) {
                words.push_back(std::move(word));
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
Text asciiForms(const Text& word) {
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
        i += n;
    }
    return out;
}

// The column a condition names: a property's name, or A, S, G for the first three.
std::size_t propertyColumn(const PropertyTable& table, const Text& name) {
    static const std::array<std::pair<Text, Text>, 3> aliases{{
        {"A", cp936("截面积")},
        {"S", cp936("表面积")},
        {"G", cp936("理论重量")},
    }};
    Text full = name;
    for (const auto& [alias, property] : aliases) {
        if (name == alias) {
            full = property;
        }
    }
    const std::size_t c = table.columnNamed(full);
    if (c < table.columns.size() && table.columns[c].kind == ColumnKind::Property) {
        return c;
    }
    return table.columns.size();
}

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

// A number text with at least one digit, within the range of 64-bit reals.
std::optional<double> numberOf(const Text& text) {
    if (std::none_of(text.begin(), text.end(), isDigit)) {
        return std::nullopt;
    }
    try {
        return convertNumber(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// One condition, or the error that names its fault.
std::optional<ConditionError> parseCondition(const PropertyTable& table, const Text& word,
                                             SizeCondition& condition) {
    // The comparison's bytes are ASCII below "@", so they never stand inside a two-byte
    // character.
    const std::size_t opBegin = word.find_first_of(K_operator_bytes);
    if (opBegin == Text::npos) {
        return ConditionError{ConditionFault::MissingOperator, word, word};
    }
    std::size_t opEnd = word.find_first_not_of(K_operator_bytes, opBegin);
    if (opEnd == Text::npos) {
        opEnd = word.size();
    }
    const Text name = word.substr(0, opBegin);
    const Text op = word.substr(opBegin, opEnd - opBegin);
    const Text number = word.substr(opEnd);
    const std::optional<CompareOp> compare = operatorOf(op);
    if (!compare) {
        return ConditionError{ConditionFault::BadOperator, word, op};
    }
    if (name.empty()) {
        return ConditionError{ConditionFault::MissingName, word, Text()};
    }
    const std::size_t column = propertyColumn(table, name);
    if (column == table.columns.size()) {
        return ConditionError{ConditionFault::UnknownName, word, name};
    }
    if (number.empty()) {
        return ConditionError{ConditionFault::MissingNumber, word, Text()};
    }
    const std::optional<double> value = numberOf(number);
    if (!value) {
        return ConditionError{ConditionFault::BadNumber, word, number};
    }
    condition = {column, *compare, *value};
    return std::nullopt;
}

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
    for (const Text& word : wordsOf(text)) {
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t n = unitLength(word, i);
            if ((n == 2 && word.compare(i, n, times) == 0) || (n == 1 && word[i] == '*')) {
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
    if (digitsEnd == Text::npos || digitsEnd < 3) {
        return Text();
    }
    Text centimetres = sizeName.substr(1, digitsEnd - 2);
    if (sizeName[digitsEnd - 1] != '0') {
        centimetres += '.';
        centimetres += sizeName[digitsEnd - 1];
    }
    const std::size_t letterEnd = sizeName.find('_', digitsEnd);
    return sizeName.substr(0, 1) + centimetres + sizeName.substr(digitsEnd, letterEnd - digitsEnd);
}

} // namespace

ParsedConditions parseConditions(const PropertyTable& table, const Text& text) {
    ParsedConditions parsed;
    for (const Text& word : wordsOf(text)) {
        SizeCondition condition;
        if (auto error = parseCondition(table, asciiForms(word), condition)) {
            parsed.conditions.clear();
            parsed.error = std::move(error);
            return parsed;
        }
        parsed.conditions.push_back(condition);
    }
    return parsed;
}

Text conditionErrorMessage(const PropertyTable& table, const ConditionError& error) {
    const Text condition = cp936("条件「") + error.condition + cp936("」");
    const Text operators = cp936("：应为 >=、<=、> 或 <");
    switch (error.fault) {
    case ConditionFault::MissingOperator:
        return condition + cp936("缺少比较符") + operators;
    case ConditionFault::BadOperator:
        return condition + cp936("的比较符「") + error.word + cp936("」不可用") + operators;
    case ConditionFault::MissingName:
        return condition + cp936("缺少性质名");
    case ConditionFault::UnknownName: {
        Text known;
        for (const TableColumn& column : table.columns) {
            if (column.kind == ColumnKind::Property) {
                known += ' ' + column.name;
            }
        }
        return condition + cp936("中的「") + error.word + cp936("」不是本表的性质名；可用：A S G") +
               known;
    }
    case ConditionFault::MissingNumber:
        return condition + cp936("缺少数值");
    case ConditionFault::BadNumber:
        return condition + cp936("中的「") + error.word + cp936("」不是数值");
    }
    return condition;
}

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
        if (!lightest || weight < table.rows[*lightest].cells[table.weightColumn].value) {
            lightest = r;
        }
    }
    return lightest;
}

std::vector<std::size_t> allRows(const PropertyTable& table) {
    std::vector<std::size_t> rows(table.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r] = r;
    }
    return rows;
}

bool sizeNameMatches(const Text& sizeName, const Text& search) {
    const Text wanted = searchKey(search);
    if (holdsAt(searchKey(sizeName), wanted)) {
        return true;
    }
    const Text designation = publishedDesignation(sizeName);
    return !designation.empty() && holdsAt(searchKey(designation), wanted);
}

} // namespace engcalc
