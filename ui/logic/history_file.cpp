#include "history_file.h"

#include <cstdio>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "char_units.h"
#include "codec.h"
#include "edit_commands.h"
#include "history.h" // caseFoldedKey

namespace engcalc {
namespace {

// The byte-order mark other editors put in front of a UTF-8 file.
constexpr std::string_view K_utf8_bom = "\xEF\xBB\xBF";

// Calls `line` for every non-empty line of the bytes, without its LF or CR LF, and without the
// byte-order mark at the start of a file.
template <typename Visit> void forEachLine(std::string_view bytes, bool fromMidLine, Visit line) {
    std::size_t at = 0;
    if (fromMidLine) {
        const std::size_t end = bytes.find('\n');
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    } else if (bytes.starts_with(K_utf8_bom)) {
        at = K_utf8_bom.size();
    }
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view one = bytes.substr(at, end - at);
        if (!one.empty() && one.back() == '\r') {
            one.remove_suffix(1);
        }
        if (!one.empty()) {
            line(one);
        }
        at = end + 1;
    }
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += unitLength(text, i)) {
        ++count;
    }
    return count;
}

// ASCII letters folded: in UTF-8 no byte of a longer sequence lies in the ASCII range, so this
// compares as the list does.
std::string foldedUtf8(std::string_view utf8) {
    std::string key(utf8);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

template <typename T> void keepNewest(std::vector<T>& lines) {
    if (lines.size() > K_history_kept_lines) {
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(
                                                       lines.size() - K_history_kept_lines));
    }
}

} // namespace

Outcome<Text, StoredLineFault> readStoredLine(std::string_view utf8) {
    std::optional<Text> text = toCp936(utf8);
    if (!text) {
        return StoredLineFault::NotUtf8OrNot936;
    }
    bool control = false;
    for (std::size_t i = 0; i < text->size(); i += unitLength(*text, i)) {
        const auto byte = static_cast<unsigned char>((*text)[i]);
        if (byte == 0x80 || (byte & 0x80 && i + 1 == text->size())) {
            // The euro sign's lone byte: no edit holds it.
            return StoredLineFault::NotUtf8OrNot936;
        }
        control = control || byte < 0x20 || byte == 0x7F;
    }
    const std::size_t eq = text->find('=');
    // The program writes a line only for a calculation: an expression and its result.
    if (control || eq == Text::npos || eq == 0 || eq + 1 == text->size()) {
        return StoredLineFault::NotAHistoryLine;
    }
    // The expression goes back into the expression editor and the result into the result
    // field: each must fit an edit.
    const std::string_view whole(*text);
    const auto limit = static_cast<std::size_t>(K_edit_max_length);
    if (characters(whole.substr(0, eq)) > limit || characters(whole.substr(eq + 1)) > limit) {
        return StoredLineFault::TooLong;
    }
    return std::move(*text);
}

StoredHistory parseStoredHistory(std::string_view bytes, bool fromMidLine) {
    StoredHistory stored;
    std::unordered_set<Text> seen;
    seen.reserve(K_history_kept_lines);
    forEachLine(bytes, fromMidLine, [&](std::string_view line) {
        ++stored.storedLines;
        Outcome<Text, StoredLineFault> text = readStoredLine(line);
        if (!text) {
            ++stored.damagedLines;
        } else if (seen.insert(caseFoldedKey(*text)).second) {
            stored.lines.push_back(std::move(text).value());
        }
    });
    keepNewest(stored.lines);
    return stored;
}

HistoryLoadPlan planHistoryLoad(StoredFileState state, const StoredHistory& stored) {
    switch (state) {
    case StoredFileState::Missing:
        return {};
    case StoredFileState::Read:
        if (stored.damagedLines > 0) {
            return {true, true, true};
        }
        return {false, stored.lines.size() < stored.storedLines, false};
    case StoredFileState::ReadEndOf:
    case StoredFileState::Unreadable:
        return {true, true, true};
    }
    return {};
}

std::string damagedFileName(std::string_view fileName, int year, int month, int day, int hour,
                            int minute, int second, int attempt) {
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", year, month, day, hour,
                  minute, second);
    std::string name = std::string(fileName) + stamp;
    if (attempt > 1) {
        std::snprintf(stamp, sizeof stamp, "-%d", attempt);
        name += stamp;
    }
    return name;
}

std::vector<std::string> storedLinesWithout(std::string_view bytes,
                                            const std::vector<Text>& removed) {
    std::unordered_set<std::string> gone;
    for (const Text& line : removed) {
        gone.insert(foldedUtf8(toUtf8(line)));
    }
    std::vector<std::string> kept;
    forEachLine(bytes, false, [&](std::string_view line) {
        if (!gone.contains(foldedUtf8(line))) {
            kept.emplace_back(line);
        }
    });
    keepNewest(kept);
    return kept;
}

std::vector<std::string> storedLinesWithPutBack(std::string_view bytes,
                                                const std::vector<Text>& putBack) {
    std::vector<std::string> stored;
    std::unordered_set<std::string> present;
    forEachLine(bytes, false, [&](std::string_view line) {
        stored.emplace_back(line);
        present.insert(foldedUtf8(line));
    });
    std::vector<std::string> merged;
    merged.reserve(putBack.size() + stored.size());
    for (const Text& line : putBack) {
        std::string utf8 = toUtf8(line);
        if (present.insert(foldedUtf8(utf8)).second) {
            merged.push_back(std::move(utf8));
        }
    }
    merged.insert(merged.end(), std::make_move_iterator(stored.begin()),
                  std::make_move_iterator(stored.end()));
    keepNewest(merged);
    return merged;
}

std::string storedHistoryBytes(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    std::size_t size = 0;
    for (const std::string& line : utf8Lines) {
        size += line.size() + 1;
    }
    bytes.reserve(size);
    for (const std::string& line : utf8Lines) {
        bytes += line;
        bytes += '\n';
    }
    return bytes;
}

std::string storedLineBytes(const Text& line) {
    return toUtf8(line) + '\n';
}

std::string storedLinesBytes(const std::vector<Text>& lines) {
    std::string bytes;
    for (const Text& line : lines) {
        bytes += storedLineBytes(line);
    }
    return bytes;
}

} // namespace engcalc
