#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "codec.h"
#include "custom_section.h"

namespace engcalc {
namespace {

// The values a user reads in the list after "计算", by row label.
struct ListedCase {
    const char* name;
    int shape;
    std::vector<const char*> fields;
    std::vector<const char*> labels; // every row of the shape, in order
    std::vector<std::pair<const char*, const char*>> values;
};

const std::vector<const char*> K_round_tube_rows = {
    "  截面积_(mm^2)：", "理论重量_(kg/m)：", "      Ix_(mm^4)：", "      Iy_(mm^4)：",
    "      Wx_(mm^3)：", "      Wy_(mm^3)：", "        ix_(mm)：", "        iy_(mm)："};
const std::vector<const char*> K_rect_tube_rows = {
    "  截面积_(mm^2)：", " 表面积_(m^2/m)：", "理论重量_(kg/m)：",
    "      Ix_(mm^4)：", "      Iy_(mm^4)：", "      Wx_(mm^3)：",
    "      Wy_(mm^3)：", "        ix_(mm)：", "        iy_(mm)："};
const std::vector<const char*> K_plate_rows = {
    "  截面积_(mm^2)：", " 表面积_(m^2/m)：", "理论重量_(kg/m)：", "        yo_(mm)：",
    "      Ix_(mm^4)：", "      Iy_(mm^4)：", "     Wxu_(mm^3)：", "     Wxd_(mm^3)：",
    "      Wy_(mm^3)：", "        ix_(mm)：", "        iy_(mm)："};
const std::vector<const char*> K_channel_rows = {
    "  截面积_(mm^2)：", " 表面积_(m^2/m)：", "理论重量_(kg/m)：", "        xo_(mm)：",
    "        yo_(mm)：", "      Ix_(mm^4)：", "      Iy_(mm^4)：", "     Wxu_(mm^3)：",
    "     Wxd_(mm^3)：", "     Wyr_(mm^3)：", "     Wyl_(mm^3)：", "        ix_(mm)：",
    "        iy_(mm)："};
// The principal axes that follow the list of an asymmetric shape.
std::vector<const char*> withPrincipalAxes(std::vector<const char*> rows) {
    for (const char* row :
         {"     Ixy_(mm^4)：", "      Iu_(mm^4)：", "      Iv_(mm^4)：", "      Wu_(mm^3)：",
          "      Wv_(mm^3)：", "        iu_(mm)：", "        iv_(mm)：", " 主轴转角_(deg)："}) {
        rows.push_back(row);
    }
    return rows;
}
const std::vector<const char*> K_lowercase_t_rows = {
    "  截面积_(mm^2)：", "理论重量_(kg/m)：", "        Xo_(mm)：", "        Yo_(mm)：",
    "      Ix_(mm^4)：", "      Iy_(mm^4)：", "     Wxu_(mm^3)：", "     Wxd_(mm^3)：",
    "        ix_(mm)：", "        iy_(mm)："};
const std::vector<const char*> K_closed_u_rows = {
    "  截面积_(mm^2)：", "理论重量_(kg/m)：", "        Yo_(mm)：", "      Ix_(mm^4)：",
    "      Iy_(mm^4)：", "     Wxu_(mm^3)：", "     Wxd_(mm^3)：", "      Wy_(mm^3)：",
    "        ix_(mm)：", "        iy_(mm)："};

const ListedCase K_listed_cases[] = {
    {"round_tube",
     0,
     {"100", "10"},
     K_round_tube_rows,
     {{"  截面积_(mm^2)：", "2.8274334E+03"},
      {"理论重量_(kg/m)：", "2.2195352E+01"},
      {"      Ix_(mm^4)：", "2.8981192E+06"},
      {"      Iy_(mm^4)：", "2.8981192E+06"},
      {"      Wx_(mm^3)：", "5.7962384E+04"},
      {"      Wy_(mm^3)：", "5.7962384E+04"},
      {"        ix_(mm)：", "3.2015621E+01"},
      {"        iy_(mm)：", "3.2015621E+01"}}},
    {"rect_tube",
     1,
     {"200", "100", "8", "12"},
     K_rect_tube_rows,
     {{"  截面积_(mm^2)：", "4.3242477E+03"},
      {" 表面积_(m^2/m)：", "5.6566371E-01"},
      {"理论重量_(kg/m)：", "3.3945345E+01"},
      {"      Ix_(mm^4)：", "2.0908403E+07"},
      {"      Iy_(mm^4)：", "7.0535740E+06"},
      {"      Wx_(mm^3)：", "2.0908403E+05"},
      {"      Wy_(mm^3)：", "1.4107148E+05"},
      {"        ix_(mm)：", "6.9535271E+01"},
      {"        iy_(mm)：", "4.0387719E+01"}}},
    {"square_tube_with_sharp_inner_corners",
     1,
     {"100", "100", "5", "0"},
     K_rect_tube_rows,
     {{"  截面积_(mm^2)：", "1.8785398E+03"},
      {"      Ix_(mm^4)：", "2.8145340E+06"},
      {"      Iy_(mm^4)：", "2.8145340E+06"}}},
    {"i_shape",
     2,
     {"300", "150", "12", "200", "20", "8"},
     K_plate_rows,
     {{"  截面积_(mm^2)：", "7.9440000E+03"},
      {" 表面积_(m^2/m)：", "1.2840000E+00"},
      {"理论重量_(kg/m)：", "6.2360400E+01"},
      {"        yo_(mm)：", "1.1321450E+02"},
      {"      Ix_(mm^4)：", "1.1799699E+08"},
      {"      Iy_(mm^4)：", "1.6719768E+07"},
      {"     Wxu_(mm^3)：", "6.3172456E+05"},
      {"     Wxd_(mm^3)：", "1.0422427E+06"},
      {"      Wy_(mm^3)：", "1.6719768E+05"},
      {"        ix_(mm)：", "1.2187534E+02"},
      {"        iy_(mm)：", "4.5877052E+01"}}},
    {"i_shape_with_equal_flanges",
     2,
     {"300", "150", "12", "150", "12", "8"},
     K_plate_rows,
     {{"        yo_(mm)：", "1.5000000E+02"},
      {"      Ix_(mm^4)：", "8.8709184E+07"},
      {"     Wxu_(mm^3)：", "5.9139456E+05"},
      {"     Wxd_(mm^3)：", "5.9139456E+05"}}},
    {"channel_with_wider_top_flange",
     3,
     {"300", "100", "12", "80", "10", "8"},
     withPrincipalAxes(K_channel_rows),
     {{"  截面积_(mm^2)：", "4.2240000E+03"},
      {" 表面积_(m^2/m)：", "9.4400000E-01"},
      {"        xo_(mm)：", "2.3886364E+01"},
      {"        yo_(mm)：", "1.6292045E+02"},
      {"      Ix_(mm^4)：", "5.5344645E+07"},
      {"      Iy_(mm^4)：", "3.3440735E+06"},
      {"     Wyr_(mm^3)：", "4.3935274E+04"},
      {"     Wyl_(mm^3)：", "1.3999927E+05"}}},
    {"channel_with_wider_bottom_flange",
     3,
     {"300", "80", "12", "100", "10", "8"},
     withPrincipalAxes(K_channel_rows),
     {{"        xo_(mm)：", "2.3254302E+01"}, {"     Wyr_(mm^3)：", "4.1256099E+04"}}},
    {"channel_with_equal_flanges",
     3,
     {"300", "100", "12", "100", "12", "8"},
     K_channel_rows,
     {{"        yo_(mm)：", "1.5000000E+02"}}},
    {"inverted_t",
     4,
     {"200", "150", "12", "10"},
     K_plate_rows,
     {{"  截面积_(mm^2)：", "3.6800000E+03"},
      {" 表面积_(m^2/m)：", "7.0000000E-01"},
      {"        yo_(mm)：", "5.7086957E+01"},
      {"      Ix_(mm^4)：", "1.4754479E+07"},
      {"      Iy_(mm^4)：", "3.3906667E+06"},
      {"     Wxu_(mm^3)：", "1.0324095E+05"},
      {"     Wxd_(mm^3)：", "2.5845622E+05"},
      {"      Wy_(mm^3)：", "4.5208889E+04"}}},
    {"lowercase_t",
     5,
     {"300", "12", "200", "80", "60", "6", "10"},
     withPrincipalAxes(K_lowercase_t_rows),
     {{"  截面积_(mm^2)：", "5.5010442E+03"},
      {"理论重量_(kg/m)：", "4.3183197E+01"},
      {"        Xo_(mm)：", "1.0136579E+01"},
      {"        Yo_(mm)：", "1.5880343E+02"},
      {"      Ix_(mm^4)：", "3.0522114E+07"},
      {"      Iy_(mm^4)：", "2.9216656E+07"},
      {"     Wxu_(mm^3)：", "5.7376097E+05"},
      {"     Wxd_(mm^3)：", "1.9220059E+05"},
      {"        ix_(mm)：", "7.4487729E+01"},
      {"        iy_(mm)：", "7.2877368E+01"},
      {"     Ixy_(mm^4)：", "-5.3913720E+06"},
      {"      Iu_(mm^4)：", "2.4438644E+07"},
      {"      Iv_(mm^4)：", "3.5300126E+07"},
      {"      Wu_(mm^3)：", "1.7185973E+05"},
      {"      Wv_(mm^3)：", "2.2257540E+05"},
      {"        iu_(mm)：", "6.6652429E+01"},
      {"        iv_(mm)：", "8.0106094E+01"},
      {" 主轴转角_(deg)：", "4.1548422E+01"}}},
    {"closed_u",
     6,
     {"400", "14", "280", "300", "180", "8", "40"},
     K_closed_u_rows,
     {{"  截面积_(mm^2)：", "1.1323493E+04"},
      {"理论重量_(kg/m)：", "8.8889418E+01"},
      {"        Yo_(mm)：", "1.9915971E+02"},
      {"      Ix_(mm^4)：", "1.3201499E+08"},
      {"      Iy_(mm^4)：", "1.3900239E+08"},
      {"     Wxu_(mm^3)：", "1.3919717E+06"},
      {"     Wxd_(mm^3)：", "6.6285992E+05"},
      {"      Wy_(mm^3)：", "6.9501194E+05"},
      {"        ix_(mm)：", "1.0797455E+02"},
      {"        iy_(mm)：", "1.1079520E+02"}}},
    {"closed_u_with_vertical_sides",
     6,
     {"400", "14", "280", "300", "300", "8", "40"},
     K_closed_u_rows,
     {{"  截面积_(mm^2)：", "1.2049841E+04"},
      {"        Yo_(mm)：", "1.8626927E+02"},
      {"      Ix_(mm^4)：", "1.6044134E+08"},
      {"      Iy_(mm^4)：", "1.7839223E+08"}}},
    {"closed_u_with_sharp_inner_bends",
     6,
     {"300", "10", "200", "300", "200", "6", "0"},
     K_closed_u_rows,
     {{"  截面积_(mm^2)：", "6.6001610E+03"},
      {"        Yo_(mm)：", "1.3117731E+02"},
      {"      Ix_(mm^4)：", "4.5526323E+07"},
      {"      Iy_(mm^4)：", "6.3087823E+07"}}},
};

void PrintTo(const ListedCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomShapeList : public ::testing::TestWithParam<ListedCase> {};

TEST_P(CustomShapeList, ListHoldsTheRowsInOrderWithTheirValues) {
    const ListedCase& c = GetParam();
    std::array<Text, 7> texts;
    for (std::size_t k = 0; k < c.fields.size(); ++k) {
        texts[k] = cp936(c.fields[k]);
    }
    const std::vector<Text> lines =
        CalculateCustomSection(K_custom_shapes.at(static_cast<std::size_t>(c.shape)), texts).lines;
    ASSERT_EQ(lines.size(), 2 * c.labels.size() - 1);

    std::vector<std::string> rows;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string line = toUtf8(lines[k]);
        if (k % 2 == 1) {
            EXPECT_EQ(line, "") << "line " << k;
            continue;
        }
        const std::string label = c.labels[k / 2];
        EXPECT_EQ(line.substr(0, label.size()), label) << "line " << k;
        rows.push_back(line);
    }
    for (const auto& [label, value] : c.values) {
        const std::string expected = std::string(label) + value;
        EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end())
            << "missing «" << expected << "»";
    }
}

INSTANTIATE_TEST_SUITE_P(CustomSection, CustomShapeList, ::testing::ValuesIn(K_listed_cases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace engcalc
