#pragma once
// The kept history file as plain rules: one history line per line, UTF-8, oldest first, LF
// line ends; after a line, each a TAB before it, what it was computed with ("angle=Deg",
// "x=3", "y=-2"), which a file of version 1.0.0 does not hold. Which stored lines are taken
// back, how many are kept, what is done with a file that is damaged, and which lines survive a
// deletion; and the history as the export writes it. The file itself is read and written by the
// window's store.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history.h"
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
    TooLong,         // an expression, result or variable text longer than an edit holds
    NotAHistoryLine, // no "=", nothing before or after it, a control character, or a field of
                     // its context that is not one
};

// A stored line (UTF-8, without its line end) as a history line in code page 936 with what it
// was computed with, or why it is not taken back. A field of a name this version does not know
// (a later version's) is passed over.
Outcome<HistoryEntry, StoredLineFault> readStoredLine(std::string_view utf8);

// The lines taken back from a file's bytes.
struct StoredHistory {
    std::vector<HistoryEntry> entries; // distinct, oldest first, the newest K_history_kept_lines
    std::size_t storedLines = 0;       // non-empty lines in the bytes
    std::size_t damagedLines = 0;      // lines not taken back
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
    Unreadable, // cannot be read, or a directory, a pipe or a device stands in its place
    Forbidden,  // a file the user may not read: its permissions, not its contents, stop it
};

struct HistoryLoadPlan {
    bool setAside = false;    // keep the file beside it under a new name, untouched
    bool rewrite = false;     // write the lines taken back into a fresh file
    bool tellDamage = false;  // tell the user, once, that the file was damaged
    bool keepNothing = false; // leave the file as it is, write nothing, and say why
    bool operator==(const HistoryLoadPlan&) const = default;
};

// A damaged or unreadable file is kept aside and replaced by its good lines with one message;
// a sound file that holds duplicates or more than the cap is rewritten quietly. A file the
// user may not read is not damaged: it stays, and the session keeps nothing in its place.
HistoryLoadPlan planHistoryLoad(StoredFileState state, const StoredHistory& stored);

// The name a damaged file is kept under: "history.txt.damaged-20261222-101500", with "-2",
// "-3" … after it when `attempt` is above 1 (that name was taken).
std::string damagedFileName(std::string_view fileName, int year, int month, int day, int hour,
                            int minute, int second, int attempt = 1);

// The file's lines (UTF-8, as stored, context included) after deleting `removed` (code page
// 936) from the list: every stored line equal to a removed one, ASCII letters compared without
// regard to case and its context left out of the comparison, goes; lines the list never held
// (another window's) stay. The newest K_history_kept_lines are kept.
std::vector<std::string> storedLinesWithout(std::string_view bytes,
                                            const std::vector<Text>& removed);

// The file's lines (UTF-8, as stored) with cleared lines put back: they go in front, as the
// older ones, except those equal to a stored line (ASCII letters compared without regard to
// case, contexts left out). The newest K_history_kept_lines are kept.
std::vector<std::string> storedLinesWithPutBack(std::string_view bytes,
                                                const std::vector<HistoryEntry>& putBack);

// The lines as file contents: UTF-8, each ended by LF.
std::string storedHistoryBytes(const std::vector<std::string>& utf8Lines);

// One history line with its context as the bytes appended for it.
std::string storedEntryBytes(const HistoryEntry& entry);

// History lines with their contexts as a whole kept file.
std::string storedEntriesBytes(const std::vector<HistoryEntry>& entries);

// One history line (code page 936) alone, as the text export writes it.
std::string storedLineBytes(const Text& line);

// History lines (code page 936) alone as a whole file: the text export, and a kept file of
// version 1.0.0.
std::string storedLinesBytes(const std::vector<Text>& lines);

// The history as the CSV export writes it: UTF-8 with a byte-order mark (so that spreadsheet
// programs read the Chinese header as such), CR LF line ends, the header "表达式,结果,角度单位,x,y"
// and one row per line, a context's cells empty where the line has none.
std::string historyCsv(const std::vector<HistoryEntry>& entries);

} // namespace engcalc
