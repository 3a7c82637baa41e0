#include "tform1_layout.h"

using namespace engcalc;

namespace {

using Look = ControlLook;

constexpr Look K_px14{K_song, 14};
constexpr Look K_px16{K_song, 16};
constexpr Look K_px19{K_song, 19};
constexpr Look K_times14{K_times, 14};
constexpr Look K_blue21{K_song, 21, false, true};
constexpr Look K_bold21{K_song, 21, true, false};

} // namespace

const std::vector<TForm1::Layout::ControlRow>& TForm1::Layout::controls() {
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member            name         parent    geometry             caption       items                     hint                          look
        {&TForm1::Edit_exp,  "Edit_exp",  nullptr,  {0, 1, 657, 29},     "",           {},                       "表达式编辑窗口",             K_blue21},
        {&TForm1::RG_sel,    "RG_sel",    nullptr,  {0, 41, 91, 81},     "选中操作",   {"替换选中", "引用选中"}, nullptr,                      K_px14},
        {&TForm1::RG_angle,  "RG_angle",  nullptr,  {98, 41, 81, 81},    "角度单位",   {"Deg", "Rad"},           nullptr,                      K_px14},
        {&TForm1::GB_var,    "GB_var",    nullptr,  {186, 41, 139, 81},  "自定义变量", {},                       nullptr,                      K_px14},
        {&TForm1::Label_x,   "Label_x",   "GB_var", {8, 25, 14, 14},     "x:",         {},                       nullptr,                      K_px14},
        {&TForm1::Label_y,   "Label_y",   "GB_var", {8, 53, 14, 14},     "y:",         {},                       nullptr,                      K_px14},
        {&TForm1::Edit_x,    "Edit_x",    "GB_var", {32, 23, 99, 22},    "",           {},                       nullptr,                      K_px14},
        {&TForm1::Edit_y,    "Edit_y",    "GB_var", {32, 51, 99, 22},    "",           {},                       nullptr,                      K_px14},
        {&TForm1::RG_format, "RG_format", nullptr,  {332, 41, 91, 81},   "结果显示",   {"常规", "科学计数"},     nullptr,                      K_px14},
        {&TForm1::Edit_ans,  "Edit_ans",  nullptr,  {430, 33, 224, 29},  "",           {},                       "计算结果显示窗口",           K_bold21},
        {&TForm1::B_ca,      "B_ca",      nullptr,  {431, 66, 108, 28},  "Clear All",  {},                       "清空表达式窗口",             K_px19},
        {&TForm1::B_bs,      "B_bs",      nullptr,  {547, 66, 108, 28},  "←",          {},                       "向前删除一个字符",           K_px19},
        {&TForm1::B_ins,     "B_ins",     nullptr,  {431, 98, 108, 28},  "Ins. Ans.",  {},                       "将计算结果插入到表达式中",   K_px19},
        {&TForm1::B_eq,      "B_eq",      nullptr,  {547, 98, 108, 28},  "=",          {},                       nullptr,                      {}},
        {&TForm1::Label1,    "Label1",    nullptr,  {4, 133, 70, 14},    "常用公式：", {},                       nullptr,                      K_px14},
        {&TForm1::CB_fn_sel, "CB_fn_sel", nullptr,  {80, 128, 100, 24},  nullptr,      {},                       nullptr,                      K_times14},
        {&TForm1::CB_rev,    "CB_rev",    nullptr,  {179, 128, 478, 24}, nullptr,      {},                       nullptr,                      K_times14},
        {&TForm1::LB_histry, "LB_histry", nullptr,  {0, 153, 657, 101},  nullptr,      {},                       "计算记录列表",               K_px16},
        {&TForm1::Panel1,    "Panel1",    nullptr,  {0, 255, 281, 177},  nullptr,      {},                       nullptr,                      {}},
        {&TForm1::Label3,    "Label3",    "Panel1", {3, 9, 70, 14},      "型材数据：", {},                       nullptr,                      K_px14},
        {&TForm1::CB_type,   "CB_type",   "Panel1", {2, 29, 106, 22},    nullptr,      {},                       nullptr,                      K_px14},
        {&TForm1::CB_spec,   "CB_spec",   "Panel1", {108, 29, 167, 22},  nullptr,      {},                       nullptr,                      K_px14},
        {&TForm1::B_def,     "B_def",     "Panel1", {221, 5, 54, 22},    "定义",       {},                       "将型材截面数据插入表达式中", K_px14},
        {&TForm1::B_table,   "B_table",   "Panel1", {165, 5, 54, 22},    "型钢表",     {},                       "一类型钢的全部型号：排序、查找、按要求选型 (Ctrl+T)", K_px14},
        {&TForm1::Label2,    "Label2",    "Panel1", {3, 58, 70, 14},     "常用数据：", {},                       nullptr,                      K_px14},
        {&TForm1::M_help,    "M_help",    "Panel1", {2, 77, 274, 96},    nullptr,      {},                       nullptr,                      K_times14},
    };
    // clang-format on
    return rows;
}

const std::vector<TForm1::Layout::KeyRow>& TForm1::Layout::keys() {
    // clang-format off
    static const std::vector<KeyRow> keys = {
        {&TForm1::B_sin,  "B_sin",  "sin",  nullptr,                   &TForm1::B_sinClick},
        {&TForm1::B_asin, "B_asin", "asin", nullptr,                   &TForm1::B_asinClick},
        {&TForm1::B_x2,   "B_x2",   "x^2",  nullptr,                   &TForm1::B_x2Click},
        {&TForm1::B_add,  "B_add",  "+",    nullptr,                   &TForm1::B_addClick},
        {&TForm1::B_1,    "B_1",    "1",    nullptr,                   &TForm1::B_1Click},
        {&TForm1::B_2,    "B_2",    "2",    nullptr,                   &TForm1::B_2Click},
        {&TForm1::B_3,    "B_3",    "3",    nullptr,                   &TForm1::B_3Click},

        {&TForm1::B_cos,  "B_cos",  "cos",  nullptr,                   &TForm1::B_cosClick},
        {&TForm1::B_acos, "B_acos", "acos", nullptr,                   &TForm1::B_acosClick},
        {&TForm1::B_sqrt, "B_sqrt", "√ˉ",   nullptr,                   &TForm1::B_sqrtClick},
        {&TForm1::B_sub,  "B_sub",  "-",    nullptr,                   &TForm1::B_subClick},
        {&TForm1::B_4,    "B_4",    "4",    nullptr,                   &TForm1::B_4Click},
        {&TForm1::B_5,    "B_5",    "5",    nullptr,                   &TForm1::B_5Click},
        {&TForm1::B_6,    "B_6",    "6",    nullptr,                   &TForm1::B_6Click},

        {&TForm1::B_tan,  "B_tan",  "tan",  nullptr,                   &TForm1::B_tanClick},
        {&TForm1::B_atan, "B_atan", "atan", nullptr,                   &TForm1::B_atanClick},
        {&TForm1::B_rec,  "B_rec",  "1/x",  nullptr,                   &TForm1::B_recClick},
        {&TForm1::B_mul,  "B_mul",  "×",    nullptr,                   &TForm1::B_mulClick},
        {&TForm1::B_7,    "B_7",    "7",    nullptr,                   &TForm1::B_7Click},
        {&TForm1::B_8,    "B_8",    "8",    nullptr,                   &TForm1::B_8Click},
        {&TForm1::B_9,    "B_9",    "9",    nullptr,                   &TForm1::B_9Click},

        {&TForm1::B_deg,  "B_deg",  "deg",  "弧度转化为度",            &TForm1::B_degClick},
        {&TForm1::B_rad,  "B_rad",  "rad",  "度转化为弧度",            &TForm1::B_radClick},
        {&TForm1::B_lg,   "B_lg",   "lg",   nullptr,                   &TForm1::B_lgClick},
        {&TForm1::B_div,  "B_div",  "÷",    nullptr,                   &TForm1::B_divClick},
        {&TForm1::B_0,    "B_0",    "0",    nullptr,                   &TForm1::B_0Click},
        {&TForm1::B_pt,   "B_pt",   ".",    nullptr,                   &TForm1::B_ptClick},
        {&TForm1::B_pi,   "B_pi",   "π",    nullptr,                   &TForm1::B_piClick},

        {&TForm1::B_lbra, "B_lbra", "(",    nullptr,                   &TForm1::B_lbraClick},
        {&TForm1::B_rbra, "B_rbra", ")",    nullptr,                   &TForm1::B_rbraClick},
        {&TForm1::B_ln,   "B_ln",   "ln",   nullptr,                   &TForm1::B_lnClick},
        {&TForm1::B_xy,   "B_xy",   "x^y",  nullptr,                   &TForm1::B_xyClick},
        {&TForm1::B_x,    "B_x",    "x",    "在表达式中输入字符x",     &TForm1::B_xClick},
        {&TForm1::B_y,    "B_y",    "y",    "在表达式中输入字符y",     &TForm1::B_yClick},
        {&TForm1::B_E,    "B_E",    "E",    "科学计数符，如0.02 = 2E-2", &TForm1::B_EClick},
    };
    // clang-format on
    return keys;
}
