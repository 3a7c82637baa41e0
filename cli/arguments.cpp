#include "arguments.h"

#include "message_text.h"

namespace engcalc::cli {

namespace {

std::string optionChoices(const std::vector<OptionRule>& rules) {
    if (rules.empty()) {
        return "本命令没有选项";
    }
    std::string choices = "可用：";
    for (const OptionRule& rule : rules) {
        choices += (&rule == &rules.front() ? "--" : " --") + rule.name;
    }
    return choices;
}

} // namespace

OrUsageError<ParsedArguments> parseArguments(const std::vector<std::string>& args,
                                             const std::vector<OptionRule>& rules) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            parsed.positional.insert(parsed.positional.end(),
                                     args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg[1] != '-') {
            return "未知的选项" + quotedText(arg) + "；以“-”开头的文本请放在“--”之后";
        }
        const std::size_t equals = arg.find('=');
        const std::string name =
            arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionRule* rule = nullptr;
        for (const OptionRule& candidate : rules) {
            if (candidate.name == name) {
                rule = &candidate;
            }
        }
        if (rule == nullptr) {
            return "未知的选项" + quotedText("--" + name) + "；" + optionChoices(rules);
        }
        if (parsed.has(name)) {
            return "选项 --" + name + " 给了两次";
        }
        if (!rule->takesValue) {
            if (equals != std::string::npos) {
                return "选项 --" + name + " 不带值";
            }
            parsed.options[name] = "";
        } else if (equals != std::string::npos) {
            parsed.options[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.options[name] = args[++i];
        } else {
            return "选项 --" + name + " 缺少值";
        }
    }
    return parsed;
}

std::optional<std::size_t> parseIndex(const std::string& text) {
    // nine digits stay far below the range of std::size_t
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

std::string commandHelp(std::string_view helpText) {
    return "用法：" + std::string(helpText);
}

int usageError(std::ostream& err, std::string_view command, std::string_view message) {
    err << "engcalc-cli: " << message << "\n详见 engcalc-cli help";
    if (!command.empty()) {
        err << ' ' << command;
    }
    err << '\n';
    return 2;
}

} // namespace engcalc::cli
