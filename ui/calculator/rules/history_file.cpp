#include "history_file.h"

#include <cstdio>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "char_units.h"
#include "codec.h"
#include "edit_commands.h"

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

// A stored line as the list compares it: its history line, folded, without its context.
std::string lineKey(std::string_view stored) {
    return foldedUtf8(stored.substr(0, stored.find('\t')));
}

template <typename T> void keepNewest(std::vector<T>& lines) {
    if (lines.size() > K_history_kept_lines) {
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(
                                                       lines.size() - K_history_kept_lines));
    }
}

// UTF-8 as an edit holds it in code page 936, or why no edit can.
Outcome<Text, StoredLineFault> editText(std::string_view utf8) {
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
    if (control) {
        return StoredLineFault::NotAHistoryLine;
    }
    return std::move(*text);
}

constexpr std::string_view K_field_angle = "angle";
constexpr std::string_view K_field_x = "x";
constexpr std::string_view K_field_y = "y";

// One field of a stored line's context into `context`; a name this version does not know is
// passed over.
Check<StoredLineFault> readContextField(std::string_view field, HistoryContext& context) {
    const std::size_t eq = field.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        return StoredLineFault::NotAHistoryLine;
    }
    const std::string_view name = field.substr(0, eq);
    const std::string_view value = field.substr(eq + 1);
    if (name == K_field_angle) {
        if (value == "Deg") {
            context.angle = AngleUnit::Degrees;
        } else if (value == "Rad") {
            context.angle = AngleUnit::Radians;
        } else {
            return StoredLineFault::NotAHistoryLine;
        }
    } else if (name == K_field_x || name == K_field_y) {
        // Shown and exported as the edit held it: a text that one holds.
        Outcome<Text, StoredLineFault> text = editText(value);
        if (!text) {
            return text.fault();
        }
        if (characters(*text) > static_cast<std::size_t>(K_edit_max_length)) {
            return StoredLineFault::TooLong;
        }
        (name == K_field_x ? context.x : context.y) = std::move(text).value();
    }
    return Passed{};
}

// A field of a CSV row, quoted where its text needs it (an expression may hold a comma).
void appendCsvField(std::string& row, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        row += field;
        return;
    }
    row += '"';
    for (const char c : field) {
        row += c;
        if (c == '"') {
            row += '"';
        }
    }
    row += '"';
}

} // namespace

Outcome<HistoryEntry, StoredLineFault> readStoredLine(std::string_view utf8) {
    const std::size_t tab = utf8.find('\t');
    Outcome<Text, StoredLineFault> text = editText(utf8.substr(0, tab));
    if (!text) {
        return text.fault();
    }
    const std::size_t eq = text->find('=');
    // The program writes a line only for a calculation: an expression and its result.
    if (eq == Text::npos || eq == 0 || eq + 1 == text->size()) {
        return StoredLineFault::NotAHistoryLine;
    }
    // The expression goes back into the expression editor and the result into the result
    // field: each must fit an edit.
    const std::string_view whole(*text);
    const auto limit = static_cast<std::size_t>(K_edit_max_length);
    if (characters(whole.substr(0, eq)) > limit || characters(whole.substr(eq + 1)) > limit) {
        return StoredLineFault::TooLong;
    }
    HistoryEntry entry{std::move(text).value(), {}};
    for (std::size_t at = tab; at != std::string_view::npos;) {
        const std::size_t next = utf8.find('\t', at + 1);
        const std::string_view field = utf8.substr(
            at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        if (const Check<StoredLineFault> read = readContextField(field, entry.context); !read) {
            return read.fault();
        }
        at = next;
    }
    return entry;
}

StoredHistory parseStoredHistory(std::string_view bytes, bool fromMidLine) {
    StoredHistory stored;
    std::unordered_set<Text> seen;
    seen.reserve(K_history_kept_lines);
    forEachLine(bytes, fromMidLine, [&](std::string_view line) {
        ++stored.storedLines;
        Outcome<HistoryEntry, StoredLineFault> entry = readStoredLine(line);
        if (!entry) {
            ++stored.damagedLines;
        } else if (seen.insert(caseFoldedKey(entry->line)).second) {
            stored.entries.push_back(std::move(entry).value());
        }
    });
    keepNewest(stored.entries);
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
        return {false, stored.entries.size() < stored.storedLines, false};
    case StoredFileState::ReadEndOf:
    case StoredFileState::Unreadable:
        return {true, true, true};
    case StoredFileState::Forbidden:
        return {false, false, false, true};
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
        if (!gone.contains(lineKey(line))) {
            kept.emplace_back(line);
        }
    });
    keepNewest(kept);
    return kept;
}

std::vector<std::string> storedLinesWithPutBack(std::string_view bytes,
                                                const std::vector<HistoryEntry>& putBack) {
    std::vector<std::string> stored;
    std::unordered_set<std::string> present;
    forEachLine(bytes, false, [&](std::string_view line) {
        stored.emplace_back(line);
        present.insert(lineKey(line));
    });
    std::vector<std::string> merged;
    merged.reserve(putBack.size() + stored.size());
    for (const HistoryEntry& entry : putBack) {
        std::string utf8 = storedEntryBytes(entry);
        utf8.pop_back(); // its LF
        if (present.insert(lineKey(utf8)).second) {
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

std::string storedEntryBytes(const HistoryEntry& entry) {
    std::string bytes = toUtf8(entry.line);
    const auto field = [&](std::string_view name, const std::string& value) {
        bytes += '\t';
        bytes += name;
        bytes += '=';
        bytes += value;
    };
    if (entry.context.angle) {
        field(K_field_angle, angleUnitName(*entry.context.angle));
    }
    if (entry.context.x) {
        field(K_field_x, toUtf8(*entry.context.x));
    }
    if (entry.context.y) {
        field(K_field_y, toUtf8(*entry.context.y));
    }
    bytes += '\n';
    return bytes;
}

std::string storedEntriesBytes(const std::vector<HistoryEntry>& entries) {
    std::string bytes;
    for (const HistoryEntry& entry : entries) {
        bytes += storedEntryBytes(entry);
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

std::string historyCsv(const std::vector<HistoryEntry>& entries) {
    std::string csv = std::string(K_utf8_bom) + "表达式,结果,角度单位,x,y\r\n";
    for (const HistoryEntry& entry : entries) {
        const HistoryLineParts parts = splitHistoryLine(entry.line);
        const HistoryContext& context = entry.context;
        appendCsvField(csv, toUtf8(parts.expression));
        csv += ',';
        appendCsvField(csv, toUtf8(parts.result));
        csv += ',';
        if (context.angle) {
            csv += angleUnitName(*context.angle);
        }
        csv += ',';
        appendCsvField(csv, context.x ? toUtf8(*context.x) : std::string());
        csv += ',';
        appendCsvField(csv, context.y ? toUtf8(*context.y) : std::string());
        csv += "\r\n";
    }
    return csv;
}

} // namespace engcalc
