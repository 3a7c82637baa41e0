#pragma once
// The rules of the section panel and the section data dialog as plain functions: what the size
// list holds for a type, which fields and diagram the dialog shows for a choice, which list
// lines can go into the expression, and how a value is put there.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalogs.h"
#include "text.h"

namespace engcalc {

// The caption of the define/view button: "定义" for the custom type, "查看" for a rolled family.
Text DefineButtonCaption(SectionFamily family);

// The items of the size list for a type: the seven shape names for the custom type, the size
// names of a rolled family's catalog.
std::vector<Text> SizeListItems(SectionFamily family);

// The dimension fields the dialog shows, from the first: their captions and the edits' texts.
struct DimensionFields {
    std::vector<Text> labels;
    std::vector<Text> texts; // as many as labels
    bool operator==(const DimensionFields&) const = default;
};

// A rolled family: the captions of the family and the row's dimensions in the normal form (a
// channel shows its t again as the radius). Nothing for the custom type.
std::optional<DimensionFields> RolledDimensionFields(SectionFamily family,
                                                     const SectionRowValues& row);

// Shape 0..6: the shape's captions with empty texts. Nothing outside the catalogue.
std::optional<DimensionFields> CustomDimensionFields(int shape);

// The object name of the diagram of a rolled family ("I_section1" …); nothing for the custom
// type.
std::optional<std::string> RolledDiagramName(SectionFamily family);

// The object name of the diagram of custom shape 0..6 (the inverted T shows "I_usr_rttype",
// the lowercase t "I_usr_ttype"), or nothing.
std::optional<std::string> CustomDiagramName(int shape);

// The object names of the twelve diagrams, in the order of the layout.
const std::vector<std::string>& DiagramNames();

// Whether a selected list line may be inserted into the expression: it is not empty and it is
// no message (messages contain "输入").
bool IsInsertableLine(const Text& line);

// The text after the first full-width colon of the line, found character by character so
// that a trail byte followed by a lead byte is never taken for the colon; nothing when the
// line has no colon.
std::optional<Text> LineValue(const Text& line);

// The value to insert for a selected line: its LineValue when the line is insertable.
std::optional<Text> InsertionValue(const Text& line);

} // namespace engcalc
