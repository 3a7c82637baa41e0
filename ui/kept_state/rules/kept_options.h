#pragma once
// The options and fields kept from one session to the next, described once as a table (the
// settings key, how the value is kept, the control it follows and where the window's options
// hold it), and the rule that a stored value that no longer fits (an item a list no longer
// shows, an index out of range, a text an edit cannot hold, a value that is not there or not
// of its kind) gives the value of a first start.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "beam_form.h"
#include "column_form.h"
#include "text.h"

namespace engcalc {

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
    // The beam sizing window's inputs: the lists' items and the fields' texts; a first start
    // shows its first form (a floor beam of 6 m, 工字钢, restrained at the supports only, the
    // loads on the top flange).
    int beamSupport = firstBeamForm().support;
    Text beamSpan = firstBeamForm().span, beamGk = firstBeamForm().gk, beamQk = firstBeamForm().qk,
         beamPointGk = firstBeamForm().Gk, beamPointQk = firstBeamForm().Qk;
    int beamGrade = firstBeamForm().grade;
    Text beamLimit = firstBeamForm().limit, beamGammaG = firstBeamForm().gammaG,
         beamGammaQ = firstBeamForm().gammaQ;
    bool beamSelfWeight = firstBeamForm().selfWeight;
    int beamFamily = firstBeamForm().family;
    int beamSeries = firstBeamForm().series;
    int beamRestraint = firstBeamForm().restraint;
    Text beamBraces = firstBeamForm().braces;
    int beamLoadHeight = firstBeamForm().loadHeight;
    // The particulars printed at the head of every calculation sheet.
    Text sheetProject, sheetMember, sheetCalculatedBy, sheetCheckedBy;
    // The column sizing window's inputs and its sheet's particulars.
    int columnFamily = firstColumnForm().family, columnSeries = 0, columnGrade = 0;
    Text columnLength = firstColumnForm().length, columnMuX = firstColumnForm().muX,
         columnMuY = firstColumnForm().muY, columnNGk = firstColumnForm().NGk,
         columnNQk = firstColumnForm().NQk;
    int columnMoment = 0;
    Text columnMGk, columnMQk, columnRatio = firstColumnForm().ratio, columnGk, columnQk,
                               columnPointGk, columnPointQk;
    Text columnGammaG = firstColumnForm().gammaG, columnGammaQ = firstColumnForm().gammaQ,
         columnLimitLambda = firstColumnForm().limitLambda;
    Text columnProject, columnMember, columnCalculatedBy, columnCheckedBy;
    // The formula form's fields and the items of its unit lists, by their controls' object
    // names; a control without one keeps what the form puts in first.
    std::map<std::string, Text, std::less<>> formulaForm;
    bool operator==(const KeptOptions&) const = default;
};

enum class KeptKind {
    Position, // a radio group's item, by its position
    Named,    // a list's item, by its text as the list shows it (by position before 1.1)
    Typed,    // an edit's text, or a list's item by its text
    Flag,     // a checked command: on or off
};

// One kept option. A new one is one row here (and its place in KeptOptions): the session
// keeper finds the control by its window's and its own object name, restores it through the
// control as a user's choice would and writes it on every change.
struct KeptOptionRow {
    std::string_view key; // the settings key, named after the control
    KeptKind kind;
    std::string_view window;  // the object name of the window that holds the control
    std::string_view control; // the control's object name
    std::variant<int KeptOptions::*, Text KeptOptions::*, bool KeptOptions::*,
                 std::map<std::string, Text, std::less<>> KeptOptions::*>
        field;
    // Position: how many items the group has. Named: the list's items as it shows them, given
    // the options restored before this row.
    int count = 0;
    std::vector<Text> (*items)(const KeptOptions& before) = nullptr;
    // Falls back to the first start with the row before it (a size with its family).
    bool withPrevious = false;
};

std::span<const KeptOptionRow> keptOptionRows();

// The text a Text row keeps: its field, or its control's entry of a map (made empty when
// missing).
Text& keptText(KeptOptions& options, const KeptOptionRow& row);
// The same to read: nothing for a control without an entry.
const Text* keptText(const KeptOptions& options, const KeptOptionRow& row);

// What the settings file holds, by key, as it reads back: a text (UTF-8) for each value that
// is there and of a plain kind.
struct StoredOptions {
    std::map<std::string, std::string, std::less<>> values;
    // Written by version 1.0.0, which kept the lists' items by their positions.
    bool listsByPosition = false;
};

KeptOptions restoreOptions(const StoredOptions& stored);

// The options as they are stored now.
StoredOptions storedOptions(const KeptOptions& options);

// A stored text the edits can hold (code page 936, no lone euro byte, at most 32767
// characters), or nothing.
std::optional<Text> editableText(const std::string& utf8);

} // namespace engcalc
