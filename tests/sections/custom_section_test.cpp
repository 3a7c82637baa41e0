#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "codec.h"
#include "custom_section.h"
#include "errors.h"
#include "plate_shape_properties.h"

namespace engcalc {
namespace {

// The shape listed at `index`, as the cases name the shapes by their place in the list.
CustomShape shapeAt(int index) {
    return K_custom_shapes.at(static_cast<std::size_t>(index));
}

std::array<Text, 7> fields(std::initializer_list<const char*> utf8) {
    std::array<Text, 7> texts;
    std::size_t k = 0;
    for (const char* t : utf8) {
        texts.at(k++) = cp936(t);
    }
    return texts;
}

// The list after "计算" as UTF-8.
std::vector<std::string> calculate(int shape, std::initializer_list<const char*> utf8) {
    const CustomCalculation outcome = CalculateCustomSection(shapeAt(shape), fields(utf8));
    std::vector<std::string> out;
    for (const Text& line : outcome.lines) {
        out.push_back(toUtf8(line));
    }
    return out;
}

const std::vector<std::string> K_incomplete = {"输入数据不完整。"};
const std::vector<std::string> K_unreasonable = {"输入数据不合理。"};

TEST(CalculateCustomSection, MessagesAreTheTextsTheDialogShows) {
    EXPECT_EQ(toUtf8(incompleteInputMessage()), "输入数据不完整。");
    EXPECT_EQ(toUtf8(unreasonableInputMessage()), "输入数据不合理。");
}

TEST(CalculateCustomSection, RoundTubeWalkThrough) {
    EXPECT_EQ(calculate(0, {"100", ""}), K_incomplete);
    EXPECT_EQ(calculate(0, {"100", "-5"}), K_unreasonable);
    EXPECT_EQ(calculate(0, {"100", "50"}), K_unreasonable); // 2·t = D
    EXPECT_EQ(calculate(0, {"100", "10"}).size(), 15u);
}

TEST(CalculateCustomSection, AnEmptyFieldIsJudgedBeforeAnyText) {
    // The empty third field decides although the first text is not a number.
    EXPECT_EQ(calculate(1, {"abc", "100", "", "x"}), K_incomplete);
    // Only the shape's own fields are read: a round tube ignores the third edit.
    EXPECT_EQ(calculate(0, {"100", "10", "", "-1"}).size(), 15u);
    EXPECT_EQ(calculate(0, {" ", ""}), K_incomplete);
}

TEST(CalculateCustomSection, AllTextsAreCheckedBeforeAnyIsConverted) {
    // The blank first field would fail the conversion; the refused second one wins.
    EXPECT_EQ(calculate(0, {" ", "5-3"}), K_unreasonable);
    for (const char* refused : {"5-3", "5E-3-1", "-0", "1E-5-", "1x"}) {
        EXPECT_EQ(calculate(0, {"100", refused}), K_unreasonable) << refused;
    }
    for (const char* accepted : {"5E-3", "+5", "1e-2"}) {
        EXPECT_EQ(calculate(0, {"100", accepted}).size(), 15u) << accepted;
    }
}

TEST(CalculateCustomSection, TextsThatPassTheCheckButAreNoNumberFailTheConversion) {
    // A text of blanks is not empty: it passes both checks and fails here.
    for (const char* text : {" ", "   ", "1 2", "+", "+E-5"}) {
        EXPECT_THROW(CalculateCustomSection(shapeAt(0), fields({"100", text})), ConversionError)
            << "«" << text << "»";
    }
    // A lone point reads as zero: a tube without a wall.
    EXPECT_EQ(calculate(0, {"100", "."}), K_unreasonable);
}

struct ShapeCheckCase {
    const char* name;
    int shape;
    std::vector<const char*> fields;
    bool accepted;
};

const ShapeCheckCase K_shape_checks[] = {
    {"round_tube_without_diameter", 0, {"0", "0"}, false},
    {"round_tube_without_wall", 0, {"100", "0"}, false},
    {"round_tube_just_hollow", 0, {"100", "49.999"}, true},
    {"rect_tube_width_equal_to_walls_and_bends", 1, {"100", "40", "10", "10"}, true},
    {"rect_tube_height_equal_to_walls_and_bends", 1, {"40", "100", "10", "10"}, false},
    {"rect_tube_narrower_than_walls_and_bends", 1, {"100", "39", "10", "10"}, false},
    {"rect_tube_without_height", 1, {"0", "0", "0", "0"}, false},
    {"i_shape_flanges_fill_the_height", 2, {"300", "150", "150", "200", "150", "8"}, false},
    {"i_shape_with_a_low_web", 2, {"300", "150", "150", "200", "149", "8"}, true},
    {"channel_flanges_fill_the_height", 3, {"300", "100", "100", "80", "200", "8"}, false},
    {"inverted_t_all_flange_and_full_width_web", 4, {"12", "10", "12", "10"}, true},
    {"inverted_t_flange_taller_than_the_section", 4, {"11", "150", "12", "10"}, false},
    {"inverted_t_web_wider_than_the_flange", 4, {"200", "9", "12", "10"}, false},
    {"lowercase_t_short_leg_as_high_as_long_leg",
     5,
     {"300", "12", "60", "80", "60", "6", "10"},
     true},
    {"lowercase_t_short_leg_higher_than_long_leg",
     5,
     {"300", "12", "59", "80", "60", "6", "10"},
     false},
    {"lowercase_t_bottom_just_the_two_bends",
     5,
     {"300", "12", "200", "32", "60", "6", "10"},
     false},
    {"closed_u_box_as_high_as_its_wall", 6, {"300", "10", "8", "300", "300", "8", "5"}, true},
    {"closed_u_narrower_at_the_plate", 6, {"400", "14", "280", "180", "300", "8", "40"}, false},
    {"closed_u_lower_than_its_wall", 6, {"400", "14", "7", "300", "180", "8", "40"}, false},
    {"closed_u_plate_narrower_than_the_u", 6, {"299", "14", "280", "300", "180", "8", "40"}, false},
};

void PrintTo(const ShapeCheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapeCheck : public ::testing::TestWithParam<ShapeCheckCase> {};

TEST_P(ShapeCheck, RefusesOnlyWhatTheShapeRuleRefuses) {
    const ShapeCheckCase& c = GetParam();
    std::array<Text, 7> texts;
    for (std::size_t k = 0; k < c.fields.size(); ++k) {
        texts[k] = c.fields[k];
    }
    const CustomCalculation outcome = CalculateCustomSection(shapeAt(c.shape), texts);
    if (c.accepted) {
        EXPECT_GT(outcome.lines.size(), 1u);
    } else {
        EXPECT_EQ(outcome.lines, std::vector<Text>{unreasonableInputMessage()});
    }
}

INSTANTIATE_TEST_SUITE_P(CustomSection, ShapeCheck, ::testing::ValuesIn(K_shape_checks),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CalculateCustomSection, HugeDimensionsAreJudgedNotOverflowed) {
    // 2·t and 2·(t + r) lie beyond the largest double; the check still answers.
    EXPECT_EQ(calculate(0, {"1.7e308", "1e308"}), K_unreasonable);
    EXPECT_EQ(calculate(1, {"1.7e308", "1.7e308", "1e308", "1e308"}), K_unreasonable);
    EXPECT_EQ(calculate(5, {"1", "1", "1", "1.7e308", "1", "1e308", "1e308"}), K_unreasonable);
}

TEST(CalculateCustomSection, DegenerateSectionsEndInTheErrorReport) {
    const struct {
        const char* name;
        int shape;
        std::initializer_list<const char*> fields;
    } cases[] = {
        {"rect tube without wall", 1, {"100", "50", "0", "10"}},
        {"i shape of zero-thickness plates", 2, {"300", "150", "0", "200", "0", "0"}},
        {"channel of zero-thickness plates", 3, {"300", "100", "0", "80", "0", "0"}},
        {"inverted t of zero-thickness plates", 4, {"200", "150", "0", "0"}},
        {"closed u without height", 6, {"400", "14", "0", "300", "180", "8", "40"}},
        {"closed u without height or slope", 6, {"400", "14", "0", "300", "300", "8", "40"}},
        {"round tube whose fourth power overflows", 0, {"1e100", "1e99"}},
        {"lowercase t with more spandrel than rib", 5, {"0", "0", "1", "12.5", "1", "6", "0"}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(CalculateCustomSection(shapeAt(c.shape), fields(c.fields)), FloatingPointError)
            << c.name;
    }
}

TEST(CalculateCustomSection, ClosedUWithoutHeightFailsBeforeItsCheck) {
    // H < t would refuse these dimensions, but the slope of the sides is found first.
    EXPECT_THROW(CalculateCustomSection(CustomShape::ClosedU,
                                        fields({"400", "14", "0", "300", "180", "8", "40"})),
                 FloatingPointError);
    EXPECT_EQ(calculate(6, {"400", "14", "0.5", "300", "180", "8", "40"}), K_unreasonable);
}

// A refusal names the field to look at: the first empty one before any text is judged, then
// the first unreasonable text, then the first field of the shape's first failed condition.
TEST(CalculateCustomSection, ARefusalPointsAtTheFieldToLookAt) {
    const struct {
        const char* name;
        int shape;
        std::initializer_list<const char*> fields;
        std::size_t field;
    } cases[] = {
        {"round tube without wall", 0, {"100", ""}, 1},
        {"empty field before an unreasonable one", 2, {"-1", "150", "10", "", "10", "8"}, 3},
        {"unreasonable text", 1, {"100", "50", "5-3", "x"}, 2},
        {"round tube wall of half the diameter", 0, {"100", "50"}, 0},
        {"round tube without diameter", 0, {"0", "5"}, 0},
        {"rect tube too low", 1, {"40", "100", "10", "10"}, 0},
        {"rect tube too narrow", 1, {"100", "39", "10", "10"}, 1},
        {"i shape flanges fill the height", 2, {"20", "150", "10", "200", "10", "8"}, 0},
        {"channel flanges fill the height", 3, {"20", "100", "10", "80", "10", "8"}, 0},
        {"inverted t lower than its flange", 4, {"10", "150", "12", "8"}, 0},
        {"inverted t web wider than its flange", 4, {"200", "7", "12", "8"}, 1},
        {"lowercase t bends wider than the rib", 5, {"300", "12", "200", "32", "60", "6", "10"}, 3},
        {"lowercase t leg higher than the web", 5, {"300", "12", "50", "80", "60", "6", "10"}, 2},
        {"closed u wider at the bottom", 6, {"400", "14", "280", "180", "300", "8", "40"}, 3},
        {"closed u lower than its wall", 6, {"400", "14", "7", "300", "180", "8", "40"}, 2},
        {"closed u plate narrower than the u", 6, {"299", "14", "280", "300", "180", "8", "40"}, 0},
    };
    for (const auto& c : cases) {
        const CustomCalculation outcome =
            CalculateCustomSection(shapeAt(c.shape), fields(c.fields));
        EXPECT_EQ(outcome.lines.size(), 1u) << c.name;
        EXPECT_EQ(outcome.refusedField, c.field) << c.name;
    }
    const CustomCalculation accepted =
        CalculateCustomSection(CustomShape::RoundTube, fields({"100", "10"}));
    EXPECT_EQ(accepted.refusedField, std::nullopt);
}

// The conditions on negative dimensions, which no accepted text reaches, name their own field.
TEST(CustomShapeRefusedField, NegativeDimensionsPointAtThemselves) {
    const struct {
        CustomShape shape;
        std::vector<double> values;
        std::size_t field;
    } cases[] = {
        {CustomShape::RectTube, {100, -1, 0, 0}, 1},
        {CustomShape::IShape, {300, 150, 10, -1, 10, 8}, 3},
        {CustomShape::IShape, {300, 150, 10, 200, 10, -1}, 5},
        {CustomShape::Channel, {300, -1, 10, 80, 10, 8}, 1},
        {CustomShape::Channel, {300, 100, 10, 80, -1, 8}, 4},
        {CustomShape::InvertedT, {200, 150, -1, 8}, 2},
        {CustomShape::InvertedT, {200, 150, 12, -1}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(customShapeRefusedField(c.shape, c.values), c.field)
            << static_cast<int>(c.shape) << " field " << c.field;
        EXPECT_FALSE(customShapeAccepts(c.shape, c.values));
    }
}

double rowValue(const std::vector<PropertyValue>& rows, const char* label) {
    for (const PropertyValue& row : rows) {
        if (toUtf8(row.label()) == label) {
            return row.value;
        }
    }
    ADD_FAILURE() << "no row " << label;
    return 0;
}

TEST(PlateShapes, ModulusAboutTheVerticalAxisIsTakenAtTheWidestPlate) {
    // A web wider than both flanges reaches farthest from the vertical axis.
    const auto iShape = IShapeProperties(100, 10, 10, 12, 10, 20);
    EXPECT_DOUBLE_EQ(rowValue(iShape, "      Wy_(mm^3)："),
                     rowValue(iShape, "      Iy_(mm^4)：") * 2 / 20);
    const auto flanged = IShapeProperties(100, 10, 10, 30, 10, 20);
    EXPECT_DOUBLE_EQ(rowValue(flanged, "      Wy_(mm^3)："),
                     rowValue(flanged, "      Iy_(mm^4)：") * 2 / 30);

    const auto channel = ChannelProperties(100, 10, 10, 12, 10, 20);
    const double xo = rowValue(channel, "        xo_(mm)：");
    EXPECT_DOUBLE_EQ(rowValue(channel, "     Wyr_(mm^3)："),
                     rowValue(channel, "      Iy_(mm^4)：") / (20 - xo));
    EXPECT_GT(rowValue(channel, "     Wyr_(mm^3)："), 0);
}

} // namespace
} // namespace engcalc
