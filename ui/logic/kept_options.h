#pragma once
// The options and fields kept from one session to the next, and the rule that a stored value
// that no longer fits (an index out of range, a text an edit cannot hold, a value that is not
// there or not a number) gives the value of a first start.

#include <optional>
#include <string>

#include "text.h"

namespace engcalc {

// What the settings file holds, each value as read back: nothing when it is missing or not of
// its kind. Texts are UTF-8.
struct StoredOptions {
    std::optional<int> sel, angle, format;
    std::optional<std::string> x, y;
    std::optional<int> discipline;
    std::optional<int> family, size;
    std::optional<bool> keepHistory;
    std::optional<int> tableFamily, tableUnit;
};

// The options as the window takes them. The defaults are the first start's.
struct KeptOptions {
    int sel = 0;        // RG_sel
    int angle = 0;      // RG_angle
    int format = 0;     // RG_format
    Text x, y;          // Edit_x, Edit_y
    int discipline = 0; // CB_fn_sel
    int family = 0;     // CB_type
    int size = 0;       // CB_spec, an item of the family's size list
    bool keepHistory = true;
    int tableFamily = 0; // the section table's family, an item of its list of rolled families
    int tableUnit = 0;   // the section table's units: 0 mm, 1 cm
    bool operator==(const KeptOptions&) const = default;
};

KeptOptions restoreOptions(const StoredOptions& stored);

// The options as they are stored.
StoredOptions storedOptions(const KeptOptions& options);

// A stored text the edits can hold (code page 936, no lone euro byte, at most 32767
// characters), or nothing.
std::optional<Text> editableText(const std::string& utf8);

} // namespace engcalc
