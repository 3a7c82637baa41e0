#include "eval_command.h"

#include <exception>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "arguments.h"
#include "calculator_state.h"
#include "codec.h"
#include "errors.h"
#include "evaluate_request.h"
#include "message_text.h"
#include "typeset_signs.h"

namespace engcalc::cli {

const char* const K_eval_usage =
    "engcalc-cli eval [--x TEXT] [--y TEXT] [--rad] [--sci] [--tsv] [--line-buffered] [EXPR ...]\n"
    "    每个 EXPR 输出一行（不给 EXPR 时，标准输入的每一行是一个表达式）：\n"
    "    结果框显示的文本；--tsv：该文本、一个制表符和历史行。\n"
    "    --x、--y：变量 x、y 的文本。--rad：角度单位为 Rad（不加时为 Deg）。--sci：\n"
    "    结果显示为科学计数。“−”“×”“÷”读作“-”“*”“/”，与在窗口中粘贴时一样。\n"
    "    在终端上或加 --line-buffered 时每行立即写出，否则成块写出。\n";

namespace {

constexpr const char* K_unrepresentable = "含有无效的 UTF-8 或代码页 936 无法表示的字符";

// What the result field shows for an expression that its edit cannot hold.
const std::string K_too_long = toUtf8(tooLongText(cp936("表达式")));

// A line of the input as far as an expression edit can hold it.
struct InputLine {
    std::string text; // without the line end; empty when too long
    bool tooLong = false;
};

// The next line of `in`, or nothing at the end of the input. A line that is too long is read
// to its end but not kept, so that a huge line costs no memory.
std::optional<InputLine> readLine(std::streambuf& in) {
    using Traits = std::char_traits<char>;
    Traits::int_type c = in.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
        return std::nullopt;
    }
    InputLine line;
    // one character more than an edit holds, for the CR of a CR LF line end
    constexpr std::size_t kept = K_edit_characters + 1;
    std::size_t characters = 0;
    for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = in.sbumpc()) {
        if ((c & 0xC0) != 0x80) {
            ++characters;
        }
        if (characters <= kept) {
            line.text += Traits::to_char_type(c);
        }
    }
    if (characters <= kept && !line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
        --characters;
    }
    if (characters > K_edit_characters) {
        line.text.clear();
        line.tooLong = true;
    }
    return line;
}

class Evaluation {
public:
    Evaluation(const ParsedArguments& parsed, Text x, Text y, std::ostream& out, bool flushEachLine)
        : x_(std::move(x)), y_(std::move(y)), scientific_(parsed.has("sci")),
          tsv_(parsed.has("tsv")), flushEachLine_(flushEachLine), out_(out) {
        state_.Flag_rad = parsed.has("rad") ? 1 : 0;
    }

    // `tooLong`: the expression is longer than an edit holds (and its text perhaps only a part).
    void run(const std::string& expressionUtf8, bool tooLong) {
        if (tooLong) {
            refuseTooLong();
        } else {
            write(expressionUtf8);
        }
        if (flushEachLine_) {
            out_.flush();
        }
    }

    bool faulty() const { return faulty_; }

private:
    // The window refuses an expression that its edit cannot hold, and calculates nothing.
    void refuseTooLong() {
        faulty_ = true;
        out_ << K_too_long << (tsv_ ? "\t\n" : "\n");
    }

    void write(const std::string& expressionUtf8) {
        // as the window's edit takes a paste of the same text
        const auto expression = toCp936(withAsciiSigns(expressionUtf8));
        if (!expression) {
            fault(std::string("表达式") + K_unrepresentable);
            return;
        }
        try {
            const auto result = EvaluateRequest(state_, *expression, x_, y_, scientific_);
            if (!result) {
                out_ << '\n';
                return;
            }
            const bool error = isErrorText(result->shown);
            faulty_ = faulty_ || error;
            // an error text may repeat what could not be read, control characters and all
            out_ << (error ? shownInMessage(toUtf8(result->shown)) : toUtf8(result->shown));
            if (tsv_) {
                out_ << '\t' << (result->historyLine ? toUtf8(*result->historyLine) : "");
            }
            out_ << '\n';
        } catch (const std::exception& e) { // ReportedError and anything else alike
            fault(e.what());
        }
    }

    void fault(const std::string& message) {
        out_ << '!' << shownInMessage(message) << '\n';
        faulty_ = true;
    }

    RequestState state_;
    Text x_, y_;
    bool scientific_, tsv_, flushEachLine_;
    std::ostream& out_;
    bool faulty_ = false;
};

} // namespace

int runEvalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, bool outputIsTerminal) {
    const auto parsed = parseArguments(args, {{"x", true},
                                              {"y", true},
                                              {"rad", false},
                                              {"sci", false},
                                              {"tsv", false},
                                              {"line-buffered", false}});
    if (!parsed) {
        return usageError(err, "eval", parsed.fault());
    }
    const auto x = toCp936(withAsciiSigns(parsed->value("x")));
    const auto y = toCp936(withAsciiSigns(parsed->value("y")));
    if (!x || !y) {
        out << "!变量" << (x ? "y" : "x") << "的文本" << K_unrepresentable << '\n';
        return 1;
    }
    Evaluation evaluation(*parsed, *x, *y, out, outputIsTerminal || parsed->has("line-buffered"));
    if (!parsed->positional.empty()) {
        for (const std::string& expression : parsed->positional) {
            if (!out) {
                break; // a failed write ends the run; the caller says why
            }
            evaluation.run(expression, characterCount(expression) > K_edit_characters);
        }
    } else {
        // A failed read throws out of the loop: it is reported, not taken for the end.
        while (out) {
            const std::optional<InputLine> line = readLine(*in.rdbuf());
            if (!line) {
                break;
            }
            evaluation.run(line->text, line->tooLong);
        }
    }
    out.flush();
    return evaluation.faulty() ? 1 : 0;
}

int runEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runEvalCommand(args, std::cin, out, err, isatty(STDOUT_FILENO) == 1);
}

} // namespace engcalc::cli
