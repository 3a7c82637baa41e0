#include "syntax_check.h"

#include "byte_set.h"
#include "char_units.h"
#include "codec.h"

namespace engcalc {
namespace {

constexpr ByteSet K_structural_bytes("-*+/^0.123456789#");
constexpr std::string_view K_name_list =
    "-SIN-COS-TAN-ASIN-ACOS-ATAN-DEG-RAD-LG-LN-SQRT-DEG-RAD-X-Y-P-E-";
constexpr ByteSet K_number_bytes("0.123456789");
constexpr ByteSet K_operators("-+*^/");
constexpr ByteSet K_light_bytes("~0.123456789#");
constexpr std::string_view K_function_list =
    "SIN COS TAN ASIN ACOS ATAN DEG RAD LG LN SQRT DEG RAD";

struct Messages {
    Text emptyBrackets = cp936("E：空括号");
    Text unknownName = cp936("E：无法识别");
    Text errorMark = cp936("E：");
    Text missingOperand = cp936("E：缺操作数");
    Text lonePlus = cp936("E：“+”不能独立使用");
    Text missingLastOperand = cp936("E：末位缺操作数");
    Text loneMinus = cp936("E：“-”不能独立使用");
    Text constantsOnly = cp936("E：尾数和幂必须常数");
    Text consecutiveOperators = cp936("E：运算符连续");
    Text loneE = cp936("E：E不能单独使用");
    Text missingArgument = cp936("E：函数缺参数");
    Text unknownVariable = cp936("E：未知变量");
    Text unknownError = cp936("E：未知错误");
    Text missingMantissa = cp936("E：E缺尾数");
    Text missingPower = cp936("E：E缺幂次");
    Text fractionalPower = cp936("E：幂非整数");
    Text unknownCharacter = cp936("E：未知字符");
};

const Messages& messages() {
    static const Messages m;
    return m;
}

bool has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

bool fail(Text& Str_ans, const Text& message, std::string_view detail = {}) {
    Str_ans.insert(0, Text(message).append(detail));
    return false;
}

bool isExactName(std::string_view run) {
    // Every name is at most four letters; a longer run cannot sit between two "-" of the list.
    if (run.size() > 4) {
        return false;
    }
    Text delimited = "-";
    delimited.append(run).append("-");
    return has(K_name_list, delimited);
}

bool occursInFunctionList(std::string_view s) {
    return has(K_function_list, s);
}

// Stage 2: every maximal run of bytes outside the structural ones must be a known name.
bool checkNames(std::string_view content, Text& Str_ans) {
    std::size_t start = 0;
    bool inRun = false;
    for (std::size_t i = 0; i < content.size();) {
        const std::size_t n = unitLength(content, i);
        const bool structural = n == 1 && K_structural_bytes.contains(content[i]);
        if (structural && inRun) {
            const std::string_view run = content.substr(start, i - start);
            if (!isExactName(run)) {
                return fail(Str_ans, messages().unknownName, run);
            }
            inRun = false;
        } else if (!structural && !inRun) {
            start = i;
            inRun = true;
        }
        i += n;
    }
    if (inRun && !isExactName(content.substr(start))) {
        return fail(Str_ans, messages().unknownName, content.substr(start));
    }
    return true;
}

// Stage 3: a number holds at most one point.
bool checkNumbers(std::string_view content, Text& Str_ans) {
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
            return fail(Str_ans, messages().errorMark, content.substr(start, i - start));
        }
    }
    return true;
}

// Stage 5, in place: "E-" becomes "E~", then every "E+" becomes "E" (removing a "+" may bring
// the "E" next to another "+").
void rewriteExponentSigns(Text& content) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        if (c == '-' && i > 0 && content[i - 1] == 'E') {
            c = '~';
        }
        if (c == '+' && kept > 0 && content[kept - 1] == 'E') {
            continue;
        }
        content[kept++] = c;
    }
    content.resize(kept);
}

bool isHeavy(char c) {
    return !K_light_bytes.contains(c);
}

// Stage 6: one operand between two operators.
bool checkOperand(std::string_view s, Text& Str_ans) {
    const Messages& m = messages();
    const std::size_t length = s.size();
    std::size_t heavy = 0;
    for (char c : s) {
        heavy += isHeavy(c);
    }
    if (length == 0) {
        return fail(Str_ans, m.consecutiveOperators);
    }
    if (heavy == length) {
        if (s == "X" || s == "Y" || s == "P") {
            return true;
        }
        if (s == "E") {
            return fail(Str_ans, m.loneE);
        }
        if (occursInFunctionList(s)) {
            return fail(Str_ans, m.missingArgument);
        }
        return fail(Str_ans, m.unknownVariable, s);
    }
    const bool hasTilde = has(s, "~");
    const bool hasGroup = has(s, "#");
    if (heavy == 0) {
        if ((!hasTilde && !hasGroup) || (s.front() == '~' && !hasGroup) || s == "#" || s == "~#") {
            return true;
        }
        return fail(Str_ans, m.unknownError);
    }
    if (heavy == 1) {
        if (s == "~X" || s == "~Y" || s == "~P") {
            return true;
        }
        const std::size_t e = s.find('E');
        if (e != std::string_view::npos && !hasGroup) {
            if (e == 0) {
                return fail(Str_ans, m.missingMantissa);
            }
            if (e == length - 1) {
                return fail(Str_ans, m.missingPower);
            }
            if (has(s.substr(e + 1), ".")) {
                return fail(Str_ans, m.fractionalPower);
            }
            return true;
        }
        return fail(Str_ans, m.unknownCharacter);
    }
    if (s.back() == '#') {
        const std::string_view name = s.substr(0, length - 1);
        if (occursInFunctionList(name) ||
            (name.front() == '~' && occursInFunctionList(name.substr(1)))) {
            return true;
        }
    }
    return fail(Str_ans, m.unknownError);
}

} // namespace

bool CheckSyntax(std::string_view text, Text& Str_ans) {
    const Messages& m = messages();

    std::string_view group = text;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        if (text.size() == 2) {
            return fail(Str_ans, m.emptyBrackets);
        }
        group = text.substr(1, text.size() - 2);
    }
    if (!checkNames(group, Str_ans) || !checkNumbers(group, Str_ans)) {
        return false;
    }

    Text content(group);
    if (!content.empty() && K_operators.contains(content.front())) {
        switch (content.front()) {
        case '-':
            content.front() = '~';
            break;
        case '+':
            content.erase(0, 1);
            if (content.empty()) {
                return fail(Str_ans, m.lonePlus);
            }
            break;
        default:
            return fail(Str_ans, m.missingOperand);
        }
    }
    if (!content.empty() && K_operators.contains(content.back())) {
        return fail(Str_ans, m.missingLastOperand);
    }
    if (!content.empty() && content.back() == '~') {
        return fail(Str_ans, m.loneMinus);
    }

    rewriteExponentSigns(content);
    if (has(content, "#E") || has(content, "E#") || has(content, "E~#")) {
        return fail(Str_ans, m.constantsOnly);
    }

    // The operand after the last operator is closed by an operator of its own.
    content += '+';
    std::size_t start = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (K_operators.contains(content[i])) {
            if (!checkOperand(std::string_view(content).substr(start, i - start), Str_ans)) {
                return false;
            }
            start = i + 1;
        }
    }
    return true;
}

} // namespace engcalc
