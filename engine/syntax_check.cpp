#include "syntax_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "byte_set.h"
#include "char_units.h"
#include "codec.h"
#include "function_names.h"
#include "small_vector.h"

namespace engcalc {
namespace {

constexpr ByteSet K_structural_bytes("-*+/^0.123456789#");
constexpr ByteSet K_number_bytes("0.123456789");
constexpr ByteSet K_operators("-+*^/");
constexpr ByteSet K_light_bytes("~0.123456789#");

struct Messages {
    Text emptyBrackets = errorText("空括号");
    Text unknownName = errorText("无法识别");
    Text errorMark{K_error_mark};
    Text missingOperand = errorText("缺操作数");
    Text lonePlus = errorText("“+”不能独立使用");
    Text missingLastOperand = errorText("末位缺操作数");
    Text loneMinus = errorText("“-”不能独立使用");
    Text constantsOnly = errorText("尾数和幂必须常数");
    Text consecutiveOperators = errorText("运算符连续");
    Text loneE = errorText("E不能单独使用");
    Text missingArgument = errorText("函数缺参数");
    Text unknownVariable = errorText("未知变量");
    Text unknownError = errorText("未知错误");
    Text missingMantissa = errorText("E缺尾数");
    Text missingPower = errorText("E缺幂次");
    Text fractionalPower = errorText("幂非整数");
    Text unknownCharacter = errorText("未知字符");
};

const Messages& messages() {
    static const Messages m;
    return m;
}

// A fault found in a piece, light while the checks pass it on: the constant error text, what
// it names (a view of the piece) and its position from 1 in the view checked (0 unknown).
struct PieceFault {
    const Text* message;
    std::string_view detail;
    std::size_t position;
};
using PieceCheck = Outcome<Passed, PieceFault>;

// A fault of the text: its error text, followed by what it names, at the index `at` of the
// view being checked (npos where no place is known).
PieceFault fault(const Text& message, std::string_view detail = {},
                 std::size_t at = std::string_view::npos) {
    return {&message, detail, at == std::string_view::npos ? 0 : at + 1};
}

// A fault found in a part of a view, placed in the view: the part begins at `offset`.
PieceCheck shifted(PieceCheck checked, std::size_t offset) {
    if (checked.ok() || checked.fault().position == 0) {
        return checked;
    }
    PieceFault f = checked.fault();
    f.position += offset;
    return f;
}

// A name of at most four bytes as one number: its bytes and its length.
constexpr std::uint64_t packedName(std::string_view name) {
    std::uint64_t key = name.size() << 32;
    for (std::size_t i = 0; i < name.size(); ++i) {
        key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    }
    return key;
}

// Every function name and every one-letter name, packed.
constexpr auto packedNames() {
    std::array<std::uint64_t, std::size(K_functions) + std::size(K_letter_names)> names{};
    std::size_t n = 0;
    for (const FunctionName& f : K_functions) {
        names[n++] = packedName(f.name);
    }
    for (std::string_view letter : K_letter_names) {
        names[n++] = packedName(letter);
    }
    return names;
}

constexpr auto K_names = packedNames();

// Whether the run is one of the names; every name is at most four bytes.
bool isExactName(std::string_view run) {
    if (run.size() > 4) {
        return false;
    }
    const std::uint64_t key = packedName(run);
    return std::find(K_names.begin(), K_names.end(), key) != K_names.end();
}

// Whether `s` is part of a function name ("IN" of "SIN", the "E" of "DEG"), or empty.
bool partOfAFunctionName(std::string_view s) {
    for (const FunctionName& f : K_functions) {
        if (f.name.find(s) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A known name, the usual case, is looked up at once; any other text is searched for.
bool occursInFunctionList(std::string_view s) {
    return (isExactName(s) && s.size() > 1) || partOfAFunctionName(s);
}

// Every maximal run of bytes outside the structural ones must be a known name.
PieceCheck checkNames(std::string_view content) {
    std::size_t start = 0;
    bool inRun = false;
    for (std::size_t i = 0; i < content.size();) {
        const std::size_t n = unitLength(content, i);
        const bool structural = n == 1 && K_structural_bytes.contains(content[i]);
        if (structural && inRun) {
            const std::string_view run = content.substr(start, i - start);
            if (!isExactName(run)) {
                return fault(messages().unknownName, run, start);
            }
            inRun = false;
        } else if (!structural && !inRun) {
            start = i;
            inRun = true;
        }
        i += n;
    }
    if (inRun && !isExactName(content.substr(start))) {
        return fault(messages().unknownName, content.substr(start), start);
    }
    return Passed{};
}

// A number holds at most one point.
PieceCheck checkNumbers(std::string_view content) {
    std::size_t i = 0;
    while (i < content.size()) {
        if (!K_number_bytes.contains(content[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        int points = 0;
        while (i < content.size() && K_number_bytes.contains(content[i])) {
            points += content[i] == '.';
            ++i;
        }
        if (points > 1) {
            return fault(messages().errorMark, content.substr(start, i - start), start);
        }
    }
    return Passed{};
}

bool isHeavy(char c) {
    return !K_light_bytes.contains(c);
}

// One operand between two operators; its faults are placed at its start.
PieceCheck checkOperand(std::string_view s) {
    const Messages& m = messages();
    const std::size_t length = s.size();
    std::size_t heavy = 0;
    bool hasTilde = false, hasGroup = false;
    for (char c : s) {
        heavy += isHeavy(c);
        hasTilde = hasTilde || c == '~';
        hasGroup = hasGroup || c == '#';
    }
    if (length == 0) {
        return fault(m.consecutiveOperators);
    }
    if (heavy == length) {
        if (s == "X" || s == "Y" || s == "P") {
            return Passed{};
        }
        if (s == "E") {
            return fault(m.loneE);
        }
        if (occursInFunctionList(s)) {
            return fault(m.missingArgument);
        }
        return fault(m.unknownVariable, s);
    }
    if (heavy == 0) {
        if ((!hasTilde && !hasGroup) || (s.front() == '~' && !hasGroup) || s == "#" || s == "~#") {
            return Passed{};
        }
        return fault(m.unknownError);
    }
    if (heavy == 1) {
        if (s == "~X" || s == "~Y" || s == "~P") {
            return Passed{};
        }
        const auto e = static_cast<std::size_t>(std::find(s.begin(), s.end(), 'E') - s.begin());
        if (e != length && !hasGroup) {
            if (e == 0) {
                return fault(m.missingMantissa);
            }
            if (e == length - 1) {
                return fault(m.missingPower);
            }
            if (std::find(s.begin() + static_cast<std::ptrdiff_t>(e + 1), s.end(), '.') !=
                s.end()) {
                return fault(m.fractionalPower);
            }
            return Passed{};
        }
        return fault(m.unknownCharacter);
    }
    if (s.back() == '#') {
        const std::string_view name = s.substr(0, length - 1);
        if (occursInFunctionList(name) ||
            (name.front() == '~' && occursInFunctionList(name.substr(1)))) {
            return Passed{};
        }
    }
    return fault(m.unknownError);
}

// The content of a group "(" … ")", or the whole text when it is no group.
std::string_view groupContent(std::string_view text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The ends of the content, read on a view: a leading "-" reads as "~" (`negatedStart`), a
// leading "+" is dropped; the content must not end in an operator or a lone minus.
PieceCheck checkEnds(std::string_view& body, bool& negatedStart) {
    const Messages& m = messages();
    negatedStart = false;
    if (!body.empty() && K_operators.contains(body.front())) {
        switch (body.front()) {
        case '-':
            negatedStart = true;
            break;
        case '+':
            body.remove_prefix(1);
            if (body.empty()) {
                return fault(m.lonePlus, {}, 0);
            }
            break;
        default:
            return fault(m.missingOperand, {}, 0);
        }
    }
    if (!body.empty()) {
        const char last = negatedStart && body.size() == 1 ? '~' : body.back();
        if (K_operators.contains(last)) {
            return fault(m.missingLastOperand, {}, body.size() - 1);
        }
        if (last == '~') {
            return fault(m.loneMinus, {}, body.size() - 1);
        }
    }
    return Passed{};
}

// The signs of the power of ten, while copying: "E-" becomes "E~", then every "E+" becomes
// "E" (dropping a "+" may bring the "E" next to another "+"). A byte once written stays, so a
// bracket group next to the power-of-ten mark shows as soon as its last byte is written.
PieceCheck markPowerSigns(std::string_view body, bool negatedStart, SmallText& content) {
    content.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (i == 0 && negatedStart) {
            c = '~';
        } else if (c == '-' && i > 0 && body[i - 1] == 'E') {
            c = '~';
        }
        const std::size_t n = content.size();
        if (c == '+' && n > 0 && content[n - 1] == 'E') {
            continue;
        }
        if (n > 0 && ((content[n - 1] == '#' && c == 'E') || (content[n - 1] == 'E' && c == '#') ||
                      (n > 1 && content[n - 2] == 'E' && content[n - 1] == '~' && c == '#'))) {
            return fault(messages().constantsOnly, {}, i);
        }
        content.push_back(c);
    }
    return Passed{};
}

// The index in `body` of the byte that markPowerSigns copied to `index` of its content: the
// "+" it dropped after an "E" shift what follows.
std::size_t bodyIndexOf(std::string_view body, std::size_t index) {
    std::size_t kept = 0;
    char last = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i] == '-' && i > 0 && body[i - 1] == 'E' ? '~' : body[i];
        if (c == '+' && last == 'E') {
            continue;
        }
        if (kept == index) {
            return i;
        }
        last = c;
        ++kept;
    }
    return body.size();
}

// The fault of the operand from `start` to `end` in `content`, placed at its first byte, or
// at the operator that follows another one (an empty operand).
PieceCheck checkOperandAt(std::string_view content, std::size_t start, std::size_t end) {
    PieceCheck checked = checkOperand(content.substr(start, end - start));
    if (checked.ok()) {
        return checked;
    }
    PieceFault f = checked.fault();
    f.position = (start == end ? end : start) + 1;
    return f;
}

// Every operator ends an operand, and so does the end of the content.
PieceCheck checkOperands(std::string_view content) {
    for (std::size_t start = 0;;) {
        std::size_t end = start;
        while (end < content.size() && !K_operators.contains(content[end])) {
            ++end;
        }
        if (PieceCheck checked = checkOperandAt(content, start, end); !checked) {
            return checked;
        }
        if (end == content.size()) {
            return Passed{};
        }
        start = end + 1;
    }
}

// The checks of CheckSyntax in their order; `content` holds what the last of them reads. The
// views checked begin inside `text`, so a fault's place in it is found only after a fault.
PieceCheck checkPiece(std::string_view text, SmallText& content) {
    if (text == "()") {
        return fault(messages().emptyBrackets, {}, 0);
    }
    std::string_view body = groupContent(text);
    const auto offset = [&] { return static_cast<std::size_t>(body.data() - text.data()); };
    if (PieceCheck names = checkNames(body); !names) {
        return shifted(names, offset());
    }
    if (PieceCheck numbers = checkNumbers(body); !numbers) {
        return shifted(numbers, offset());
    }
    bool negatedStart = false;
    if (PieceCheck ends = checkEnds(body, negatedStart); !ends) {
        return shifted(ends, offset()); // after a leading "+" it dropped
    }
    if (PieceCheck marked = markPowerSigns(body, negatedStart, content); !marked) {
        return shifted(marked, offset());
    }
    PieceCheck operands = checkOperands(view(content));
    if (operands.ok()) {
        return operands;
    }
    PieceFault f = operands.fault();
    f.position = offset() + bodyIndexOf(body, f.position - 1) + 1;
    return f;
}

} // namespace

Check<> CheckSyntax(std::string_view text) {
    SmallText content;
    const PieceCheck checked = checkPiece(text, content);
    if (checked.ok()) {
        return Passed{};
    }
    const PieceFault& f = checked.fault();
    Text errorText;
    errorText.reserve(f.message->size() + f.detail.size());
    errorText.append(*f.message).append(f.detail);
    return Fault(std::move(errorText), f.position);
}

} // namespace engcalc
