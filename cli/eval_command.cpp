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

namespace engcalc::cli {

const char* const K_eval_usage =
    "engcalc-cli eval [--x TEXT] [--y TEXT] [--rad] [--sci] [--tsv] [--line-buffered] [EXPR ...]\n"
    "    One line per EXPR (or per line of standard input when no EXPR is given): the text the\n"
    "    result field shows; with --tsv that text, a TAB and the history line. Each line is\n"
    "    flushed at once on a terminal and with --line-buffered, otherwise in blocks.\n";

namespace {

constexpr const char* K_unrepresentable = "含有无效的 UTF-8 或代码页 936 无法表示的字符";

class Evaluation {
public:
    Evaluation(const ParsedArguments& parsed, Text x, Text y, std::ostream& out, bool flushEachLine)
        : x_(std::move(x)), y_(std::move(y)), scientific_(parsed.has("sci")),
          tsv_(parsed.has("tsv")), flushEachLine_(flushEachLine), out_(out) {
        state_.Flag_rad = parsed.has("rad") ? 1 : 0;
    }

    void run(const std::string& expressionUtf8) {
        write(expressionUtf8);
        if (flushEachLine_) {
            out_.flush();
        }
    }

    bool faulty() const { return faulty_; }

private:
    void write(const std::string& expressionUtf8) {
        const auto expression = toCp936(expressionUtf8);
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
            faulty_ = faulty_ || isErrorText(result->shown);
            out_ << toUtf8(result->shown);
            if (tsv_) {
                out_ << '\t' << (result->historyLine ? toUtf8(*result->historyLine) : "");
            }
            out_ << '\n';
        } catch (const std::exception& e) { // ReportedError and anything else alike
            fault(e.what());
        }
    }

    void fault(const std::string& message) {
        out_ << '!' << message << '\n';
        faulty_ = true;
    }

    CalculatorState state_;
    Text x_, y_;
    bool scientific_, tsv_, flushEachLine_;
    std::ostream& out_;
    bool faulty_ = false;
};

} // namespace

int runEvalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, bool outputIsTerminal) {
    std::string error;
    const auto parsed = parseArguments(args,
                                       {{"x", true},
                                        {"y", true},
                                        {"rad", false},
                                        {"sci", false},
                                        {"tsv", false},
                                        {"line-buffered", false}},
                                       error);
    if (!parsed) {
        err << "engcalc-cli: " << error << "\nusage: " << K_eval_usage;
        return 2;
    }
    const auto x = toCp936(parsed->value("x"));
    const auto y = toCp936(parsed->value("y"));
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
            evaluation.run(expression);
        }
    } else {
        // A failed read leaves the loop as an exception: it is reported, not taken for the end.
        in.exceptions(std::ios::badbit);
        for (std::string line; out && std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            evaluation.run(line);
        }
    }
    out.flush();
    return evaluation.faulty() ? 1 : 0;
}

int runEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runEvalCommand(args, std::cin, out, err, isatty(STDOUT_FILENO) == 1);
}

} // namespace engcalc::cli
