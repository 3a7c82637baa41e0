#include "message_text.h"

namespace engcalc::cli {

namespace {

constexpr std::string_view K_open_quote = "“";
constexpr std::string_view K_close_quote = "”";

bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void appendEscaped(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

// The first `characters` characters of the text.
std::string_view leading(std::string_view utf8, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < utf8.size(); ++end) {
        if (!continuesCharacter(utf8[end]) && seen++ == characters) {
            break;
        }
    }
    return utf8.substr(0, end);
}

void appendCut(std::string& out, std::string_view utf8) {
    const std::string_view kept = leading(utf8, K_edit_characters);
    appendEscaped(out, kept);
    if (kept.size() < utf8.size()) {
        out += "…";
    }
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += continuesCharacter(c) ? 0 : 1;
    }
    return count;
}

std::string shownInMessage(std::string_view utf8) {
    std::string out;
    const std::size_t open = utf8.find(K_open_quote);
    const std::size_t close = utf8.rfind(K_close_quote);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        appendEscaped(out, utf8);
        return out;
    }
    const std::size_t inside = open + K_open_quote.size();
    appendEscaped(out, utf8.substr(0, inside));
    appendCut(out, utf8.substr(inside, close - inside));
    appendEscaped(out, utf8.substr(close));
    return out;
}

std::string quotedText(std::string_view utf8) {
    std::string out(K_open_quote);
    appendCut(out, utf8);
    out += K_close_quote;
    return out;
}

} // namespace engcalc::cli
