#include "section_dialog_rules.h"

#include <algorithm>

#include "char_units.h"
#include "codec.h"
#include "custom_section_input.h"
#include "custom_shape.h"
#include "number_text.h"
#include "size_names.h"

namespace engcalc {
namespace {

// The byte offset of the first occurrence of `needle` that starts on a character boundary.
std::optional<std::size_t> findCharAligned(const Text& text, const Text& needle) {
    for (std::size_t i = 0; i + needle.size() <= text.size(); i += unitLength(text, i)) {
        if (text.compare(i, needle.size(), needle) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

const Text& fullWidthColon() {
    static const Text colon = cp936("：");
    return colon;
}

} // namespace

Text DefineButtonCaption(SectionFamily family) {
    static const Text define = cp936("定义");
    static const Text view = cp936("查看");
    return family == SectionFamily::Custom ? define : view;
}

std::vector<Text> SizeListItems(SectionFamily family) {
    if (family != SectionFamily::Custom) {
        return sizeNames(family);
    }
    std::vector<Text> names;
    for (const CustomShape shape : K_custom_shapes) {
        names.push_back(shapeName(shape));
    }
    return names;
}

std::optional<DimensionFields> RolledDimensionFields(SectionFamily family,
                                                     const SectionRowValues& row) {
    // Each field: its caption and the catalog dimension it shows.
    struct Field {
        const char* label;
        Dimension dimension;
    };
    using enum Dimension;
    static const std::vector<std::vector<Field>> fields = {
        {},
        {{"B：", B}, {"b：", b}, {"d：", d}, {"r：", r}},
        {{"b：", b}, {"d：", d}, {"r：", r}},
        // a channel's inner radius is its flange thickness t
        {{"h：", h}, {"b：", b}, {"d：", d}, {"t：", t}, {"r：", t}},
        {{"h：", h}, {"b：", b}, {"d：", d}, {"t：", t}, {"r：", r}},
        // an H-beam's web thickness t1 and flange thickness t2 appear as d and t
        {{"H：", H}, {"B：", B}, {"d：", t1}, {"t：", t2}, {"r：", r}},
    };
    if (family == SectionFamily::Custom) {
        return std::nullopt;
    }
    DimensionFields out;
    for (const Field& field : fields[static_cast<std::size_t>(family)]) {
        out.labels.push_back(cp936(field.label));
        out.texts.push_back(normalForm(dimensionOf(family, row, field.dimension).value_or(0)));
    }
    return out;
}

std::optional<DimensionFields> CustomDimensionFields(int shape) {
    const std::optional<CustomShape> s = customShapeOfItem(shape);
    if (!s) {
        return std::nullopt;
    }
    DimensionFields out;
    out.labels = parameterLabels(*s);
    out.texts.assign(out.labels.size(), Text());
    return out;
}

const std::vector<std::string>& DiagramNames() {
    static const std::vector<std::string> names = {
        "I_section1", "I_section2",  "I_section3", "I_section4",  "I_section5",   "I_usr_cir",
        "I_usr_rect", "I_usr_itype", "I_usr_chan", "I_usr_ttype", "I_usr_rttype", "I_usr_cutype",
    };
    return names;
}

std::optional<std::string> RolledDiagramName(SectionFamily family) {
    if (family == SectionFamily::Custom) {
        return std::nullopt;
    }
    return DiagramNames()[static_cast<std::size_t>(family) - 1];
}

std::optional<std::string> CustomDiagramName(int shape) {
    const std::optional<CustomShape> s = customShapeOfItem(shape);
    if (!s) {
        return std::nullopt;
    }
    switch (*s) {
    case CustomShape::RoundTube:
        return "I_usr_cir";
    case CustomShape::RectTube:
        return "I_usr_rect";
    case CustomShape::IShape:
        return "I_usr_itype";
    case CustomShape::Channel:
        return "I_usr_chan";
    case CustomShape::InvertedT:
        return "I_usr_rttype";
    case CustomShape::LowercaseT:
        return "I_usr_ttype";
    case CustomShape::ClosedU:
        return "I_usr_cutype";
    }
    return std::nullopt;
}

bool IsInsertableLine(const Text& line) {
    static const Text input = cp936("输入");
    return !line.empty() && !findCharAligned(line, input);
}

std::optional<Text> LineValue(const Text& line) {
    const std::optional<std::size_t> at = findCharAligned(line, fullWidthColon());
    if (!at) {
        return std::nullopt;
    }
    return line.substr(*at + fullWidthColon().size());
}

std::optional<Text> InsertionValue(const Text& line) {
    if (!IsInsertableLine(line)) {
        return std::nullopt;
    }
    return LineValue(line);
}

} // namespace engcalc
