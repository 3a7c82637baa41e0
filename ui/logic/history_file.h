#pragma once
// The kept history file as plain rules: one history line per line, UTF-8, oldest first, LF
// line ends. Which stored lines are taken back, how many are kept, what is done with a file
// that is damaged, and which lines survive a deletion. The file itself is read and written by
// the window's store.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.h"
#include "text.h"

namespace engcalc {

// The most lines the file keeps; older ones drop off.
inline constexpr std::size_t K_history_kept_lines = 10000;

// The most bytes read from the file. A bigger file cannot be one the program wrote (it keeps
// 10 000 lines); only its end is read and the file counts as damaged.
inline constexpr std::size_t K_history_read_bytes = 32u << 20;

// Why a stored line is not taken back.
enum class StoredLineFault {
    NotUtf8OrNot936, // bytes that are not UTF-8, or a character code page 936 cannot hold
    TooLong,         // an expression or result longer than an edit holds
    NotAHistoryLine, // no "=", nothing before or after it, or a control character
};

// A stored line (UTF-8, without its line end) as a history line in code page 936, or why it
// is not taken back.
Outcome<Text, StoredLineFault> readStoredLine(std::string_view utf8);

// The lines taken back from a file's bytes.
struct StoredHistory {
    std::vector<Text> lines;      // distinct, oldest first, the newest K_history_kept_lines
    std::size_t storedLines = 0;  // non-empty lines in the bytes
    std::size_t damagedLines = 0; // lines not taken back
};

// Reads the bytes of a history file. `fromMidLine`: the bytes are the end of a longer file, so
// the first line is only a part and is left out. A UTF-8 byte-order mark at the start is
// skipped, a line end CR LF counts as LF (as other editors save the file); empty lines are
// skipped; a last line without its LF is taken like the others (an append cut short leaves a
// line that the rules below reject or keep as they would any line).
StoredHistory parseStoredHistory(std::string_view bytes, bool fromMidLine = false);

// What the start finds where the file should be.
enum class StoredFileState {
    Missing,    // no file: a first start, or a history that is not kept
    Read,       // read whole
    ReadEndOf,  // bigger than K_history_read_bytes: only its end was read
    Unreadable, // cannot be opened for reading, or a directory stands in its place
};

struct HistoryLoadPlan {
    bool setAside = false;   // keep the file beside it under a new name, untouched
    bool rewrite = false;    // write the lines taken back into a fresh file
    bool tellDamage = false; // tell the user, once, that the file was damaged
    bool operator==(const HistoryLoadPlan&) const = default;
};

// A damaged or unreadable file is kept aside and replaced by its good lines with one message;
// a sound file that holds duplicates or more than the cap is rewritten quietly.
HistoryLoadPlan planHistoryLoad(StoredFileState state, const StoredHistory& stored);

// The name a damaged file is kept under: "history.txt.damaged-20261222-101500", with "-2",
// "-3" … after it when `attempt` is above 1 (that name was taken).
std::string damagedFileName(std::string_view fileName, int year, int month, int day, int hour,
                            int minute, int second, int attempt = 1);

// The file's lines (UTF-8, as stored) after deleting `removed` (code page 936) from the list:
// every stored line equal to a removed one, ASCII letters compared without regard to case, goes;
// lines the list never held (another window's) stay. The newest K_history_kept_lines are kept.
std::vector<std::string> storedLinesWithout(std::string_view bytes,
                                            const std::vector<Text>& removed);

// The file's lines (UTF-8, as stored) with cleared lines put back (code page 936): they go in
// front, as the older ones, except those equal to a stored line (ASCII letters compared without
// regard to case). The newest K_history_kept_lines are kept.
std::vector<std::string> storedLinesWithPutBack(std::string_view bytes,
                                                const std::vector<Text>& putBack);

// The lines as file contents: UTF-8, each ended by LF.
std::string storedHistoryBytes(const std::vector<std::string>& utf8Lines);

// One history line (code page 936) as the bytes appended for it.
std::string storedLineBytes(const Text& line);

// History lines (code page 936) as a whole file, also as the export writes them.
std::string storedLinesBytes(const std::vector<Text>& lines);

} // namespace engcalc
