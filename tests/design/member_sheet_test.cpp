#include <gtest/gtest.h>

#include <string>

#include "beam_column_sheet.h"
#include "codec.h"
#include "column_sheet.h"

namespace engcalc {
namespace {

// A sheet as UTF-8 and whether it holds a line.
struct Sheet {
    std::string text;
    bool has(const std::string& line) const { return text.find(line) != std::string::npos; }
    std::size_t at(const std::string& line) const { return text.find(line); }
};

// The sheet of the size of that name, checked alone as a sheet takes it; the family's result
// says whether it is the lightest.
template <typename Result, typename Input, typename CheckOne, typename Make>
Sheet sheetOf(const Result& result, const Input& input, const std::string& name, CheckOne checkOne,
              Make make, const SheetParticulars& particulars = {}) {
    EXPECT_TRUE(result);
    for (const auto& size : result->sizes) {
        if (toUtf8(size.size.name) == name) {
            const bool lightest = result->lightest && &result->sizes[*result->lightest] == &size;
            const auto one = checkOne(input, size.size.row);
            EXPECT_TRUE(one && *one);
            return {toUtf8(sheetPlainText(make(input, **one, lightest, particulars)))};
        }
    }
    ADD_FAILURE() << "no size " << name;
    return {};
}

Sheet columnSheetOf(const ColumnInput& in, const std::string& name,
                    const SheetParticulars& particulars = {}) {
    return sheetOf(checkColumn(in), in, name, checkColumnSize, columnSheet, particulars);
}

Sheet beamColumnSheetOf(const BeamColumnInput& in, const std::string& name) {
    return sheetOf(checkBeamColumn(in), in, name, checkBeamColumnSize, beamColumnSheet);
}

// The worked case's sheet: each formula with its numbers, the clause, the class and what it
// stands for in Q235, the conclusion. Figures of five digits (see the library's tests for the
// hand calculation).
TEST(MemberSheet, ColumnWorkedCase) {
    ColumnInput in;
    in.member.family = SectionFamily::HBeam;
    in.member.length = 7;
    in.member.muY = 0.5;
    in.member.NGk = 250;
    in.member.NQk = 83;
    const Sheet s = columnSheetOf(in, "H_200×200×8×12", {cp936("厂房"), cp936("Z-1"), {}, {}});
    EXPECT_TRUE(s.text.starts_with("轴心受压构件计算书\n工程名称：厂房　构件编号：Z-1\n"))
        << s.text;
    EXPECT_TRUE(s.has("型号：HW200×200×8×12（H型钢）\n")) << s.text;
    EXPECT_TRUE(s.has("构件长度 L = 7 m；计算长度系数 μx = 1，μy = 0.5（l0x = μx·L，l0y = μy·L）"));
    EXPECT_TRUE(s.has("HW200×200×8×12（型钢表 H_200×200×8×12，GB/T 11263-1998）"));
    EXPECT_TRUE(s.has("N = γG·NGk + γQ·NQk = 1.3 × 250 + 1.5 × 83 = 449.5 kN")) << s.text;
    EXPECT_TRUE(s.has("四、整体稳定（GB 50017-2017 第7.2.1条、附录D）"));
    EXPECT_TRUE(s.has("λx = l0x/ix = 7 × 10^3/86.121 = 81.281\n"));
    EXPECT_TRUE(s.has("l0y = μy·L = 0.5 × 7 = 3.5 m\n"));
    EXPECT_TRUE(s.has("截面分类：表7.2.1-1，轧制H型钢，b/h > 0.8\n"));
    EXPECT_TRUE(s.has("x 轴：a* 类，Q235 钢取 b 类\n"));
    EXPECT_TRUE(s.has("λn,x = (λx/π)·√(fy/E) = (81.281/π) × √(235/206000) = 0.87386\n"));
    EXPECT_TRUE(s.has("Kx = α2 + α3·λn,x + λn,x^2 = 0.965 + 0.3 × 0.87386 + 0.87386^2 = 1.9908"
                      "（表D.0.5，b 类）"));
    EXPECT_TRUE(s.has("φx = [Kx - √(Kx^2 - 4λn,x^2)]/(2λn,x^2) = [1.9908 - √(1.9908^2 - 4 × "
                      "0.87386^2)]/(2 × 0.87386^2) = 0.67934（式D.0.5-2）"));
    EXPECT_TRUE(s.has("y 轴：b* 类，Q235 钢取 c 类\n"));
    EXPECT_TRUE(s.has("φ = min(φx, φy) = min(0.67934, 0.64191) = 0.64191（绕 y 轴屈曲）"));
    EXPECT_TRUE(s.has("f = 215 N/mm^2（表4.4.1，Q235，厚度 12 mm）"));
    EXPECT_TRUE(s.has("N/(φ·A·f) = 449.5 × 10^3/(0.64191 × 6427.8 × 215) = 0.5067 ≤ 1，满足"))
        << s.text;
    EXPECT_TRUE(s.has("λmax/[λ] = 81.281/150 = 0.5419 ≤ 1，满足"));
    EXPECT_TRUE(s.has("取 λ = min(max(λ, 30), 100) = min(max(81.281, 30), 100) = 81.281\n"));
    EXPECT_TRUE(s.has("[b/t] = (10 + 0.1λ)εk = (10 + 0.1 × 81.281) × 1 = 18.128（式7.3.1-2）"));
    EXPECT_TRUE(s.has("腹板 h0 = H - 2t2 - 2r = 200 - 2 × 12 - 2 × 16 = 144 mm"));
    // λ/[λ] 0.5419 above N/(φAf) 0.5067
    EXPECT_TRUE(s.has("控制：长细比；结果：通过（满足所列验算）"));
    // the checks in the order of the clauses, then the conclusion and what is not checked
    EXPECT_LT(s.at("四、整体稳定"), s.at("五、长细比"));
    EXPECT_LT(s.at("五、长细比"), s.at("六、局部稳定"));
    EXPECT_LT(s.at("六、局部稳定"), s.at("七、结论"));
    EXPECT_LT(s.at("七、结论"), s.at("八、未验算"));
    EXPECT_TRUE(s.has("· 未考虑截面开孔的削弱（第7.1.1条）"));
}

// An I-beam's web flat with the slope of its flanges; the lightest is named so; the
// slenderness off reads as not checked.
TEST(MemberSheet, ColumnOfIBeamsWithoutTheSlendernessCheck) {
    ColumnInput in;
    in.member.family = SectionFamily::IBeam;
    in.member.length = 7;
    in.member.muY = 0.5;
    in.member.designForce = true;
    in.member.N = 450;
    in.limitLambda = 0;
    const auto result = checkColumn(in);
    ASSERT_TRUE(result && result->lightest);
    const std::string lightest = toUtf8(result->sizes[*result->lightest].size.name);
    const Sheet s = columnSheetOf(in, lightest);
    EXPECT_TRUE(s.has("，满足所列验算的最轻型号\n")) << s.text;
    EXPECT_TRUE(s.has("腹板 h0 = h - 2t - 2s·(w/2 - r) - 2r·√(1 + s^2) = ")) << s.text;
    EXPECT_TRUE(s.has("（w = ")) << s.text;
    EXPECT_TRUE(s.has("不验算长细比（[λ] = 0）\n"));
    EXPECT_TRUE(s.has("[λ] = 0：不验算长细比"));
    EXPECT_TRUE(s.has("长细比    第7.4.6条         -                     不验算\n")) << s.text;
    EXPECT_TRUE(s.has("· 未验算长细比（[λ] = 0）"));
    EXPECT_TRUE(s.has("N = 450 kN（设计值，直接给出）"));
}

// Angles: the principal radii, the equivalent slenderness of an unequal angle, the equal
// angle's legs, and what is not checked for each.
TEST(MemberSheet, ColumnOfAngles) {
    ColumnInput in;
    in.member.family = SectionFamily::UnequalAngle;
    in.member.length = 2;
    in.member.NGk = 50;
    in.member.NQk = 20;
    const Sheet u = columnSheetOf(in, "L10/8_100×80×8");
    EXPECT_TRUE(u.has("L100×80×8（型钢表 L10/8_100×80×8，GB/T 706-2016）")) << u.text;
    EXPECT_TRUE(u.has("计算长度系数 μ = 1（l0 = μ·L，绕两主轴相同）"));
    EXPECT_TRUE(u.has("λv = l0/iu = 2 × 10^3/17.078 = 117.11（绕弱主轴）"));
    EXPECT_TRUE(u.has("λz = 4.21·b1/t = 4.21 × 100/8 = 52.625"));
    EXPECT_TRUE(u.has("λv ≥ λz：λy = λv·[1 + 0.25·(λz/λv)^2] = 117.11 × [1 + 0.25 × "
                      "(52.625/117.11)^2] = 123.02（弯扭屈曲的换算长细比，第7.2.2条）"));
    EXPECT_TRUE(u.has("第7.3.1条未列不等边角钢的宽厚比限值，不验算"));
    EXPECT_TRUE(u.has("· 不等边角钢：第7.3.1条未列其宽厚比限值，未验算局部稳定"));
    EXPECT_TRUE(u.has("· 角钢：未计单边连接时强度设计值的折减（第7.6.1条）"));

    in.member.family = SectionFamily::EqualAngle;
    in.member.length = 3;
    in.member.designForce = true;
    in.member.N = 100;
    const Sheet e = columnSheetOf(in, "L10_100×10");
    EXPECT_TRUE(e.has("等边角钢绕两主轴的计算长度相等，不计弯扭屈曲（第7.2.2条）")) << e.text;
    EXPECT_TRUE(e.has("w = b - t - r = 100 - 10 - 12 = 78 mm"));
    EXPECT_TRUE(e.has("λ > 80εk = 80：[w/t] = 5εk + 0.125λ = 5 × 1 + 0.125 × 152.61 = 24.077"
                      "（式7.3.1-6）"));
    EXPECT_TRUE(e.has("控制：长细比；结果：不通过（不满足所列验算）"));

    in.member.family = SectionFamily::Channel;
    const Sheet c = columnSheetOf(in, "[250a_250×78×7");
    EXPECT_TRUE(c.has("· 槽钢：未计绕对称轴的弯扭屈曲（第7.2.2条的换算长细比）")) << c.text;
    EXPECT_TRUE(c.has("截面分类：表7.2.1-1，轧制槽钢"));
}

// The hand-worked beam-column (see the library's tests) on its sheet.
TEST(MemberSheet, BeamColumnHandWorkedCase) {
    BeamColumnInput in;
    in.member.family = SectionFamily::HBeam;
    in.member.length = 6;
    in.member.NGk = 150;
    in.member.NQk = 50;
    in.MGk = 50;
    in.MQk = 30;
    in.ratio = 0.5;
    const Sheet s = beamColumnSheetOf(in, "H_400×200×8×13");
    EXPECT_TRUE(s.text.starts_with("压弯构件计算书\n型号：HN400×200×8×13（H型钢）")) << s.text;
    EXPECT_TRUE(s.has("M1 = γG·MGk + γQ·MQk = 1.3 × 50 + 1.5 × 30 = 110 kN·m"));
    EXPECT_TRUE(s.has("M2 = r·M1 = 0.5 × 110 = 55 kN·m"));
    EXPECT_TRUE(s.has("b/t = 80/13 = 6.1538 → S1（≤ 9）"));
    EXPECT_TRUE(s.has("α0 = (σmax - σmin)/σmax = (111.45 + 47.254)/111.45 = 1.424")) << s.text;
    EXPECT_TRUE(s.has("S3 (16α0 + 0.5λx + 25)εk = 65.655"));
    EXPECT_TRUE(s.has("h0/tw = 342/8 = 42.75 → S1（≤ 53.583）"));
    EXPECT_TRUE(s.has("截面等级 S1，γx = 1.05（第8.1.1条）"));
    EXPECT_TRUE(s.has("(N/A + Mx/(γx·Wx))/f = (270 × 10^3/8411.8 + 110 × 10^6/(1.05 × 1185221))"
                      "/215 = 0.5604 ≤ 1，满足"));
    EXPECT_TRUE(s.has("N'Ex = π^2·E·A/(1.1·λx^2) = π^2 × 206000 × 8411.8/(1.1 × 35.742^2) × "
                      "10^-3 = 12170 kN"));
    EXPECT_TRUE(s.has("βmx = 0.6 + 0.4·M2/M1 = 0.6 + 0.4 × 0.5 = 0.8（端弯矩，无横向荷载）"));
    EXPECT_TRUE(s.has("= 0.4918 ≤ 1，满足"));
    EXPECT_TRUE(s.has("λy > 120εk = 120：φb = βb·(4320/λy^2)"));
    EXPECT_TRUE(s.has("φb > 0.6：φb' = 1.07 - 0.282/φb = 1.07 - 0.282/0.98236 = 0.78294"));
    EXPECT_TRUE(s.has("βtx = max(0.5, (2 + M2/M1)/3) = max(0.5, (2 + 0.5)/3) = 0.83333"));
    EXPECT_TRUE(s.has("N/(φy·A·f) + η·βtx·Mx/(φb·W1x·f) = 270 × 10^3/(0.37815 × 8411.8 × 215) + "
                      "1 × 0.83333 × 110 × 10^6/(0.78294 × 1185221 × 215) = 0.8543 ≤ 1，满足"));
    EXPECT_TRUE(s.has("= max(6.1538/15, 42.75/89.954) = 0.4752 ≤ 1，满足（不超过 S4 级）"));
    EXPECT_TRUE(s.has("控制：平面外稳定；结果：通过（满足所列验算）"));
    EXPECT_LT(s.at("、强度（"), s.at("、弯矩作用平面内的稳定"));
    EXPECT_LT(s.at("、弯矩作用平面内的稳定"), s.at("、弯矩作用平面外的稳定"));
    EXPECT_LT(s.at("、弯矩作用平面外的稳定"), s.at("、局部稳定"));
    EXPECT_TRUE(s.has("· 未验算绕弱轴的弯矩（双向压弯，第8.2.5条）"));
}

// Beyond 1.25·N'Ex the sheet says so, with no ratio; the other moment cases' lines; φb by
// (C.0.5-1) held to 1.0.
TEST(MemberSheet, BeamColumnBeyondTheEulerLoadAndTheOtherCases) {
    BeamColumnInput in;
    in.member.family = SectionFamily::HBeam;
    in.member.length = 7;
    in.member.designForce = true;
    in.member.N = 800;
    in.MGk = 100;
    const Sheet s = beamColumnSheetOf(in, "H_100×100×6×8");
    EXPECT_TRUE(s.has("0.8·N/N'Ex = 0.8 × 800/144.34 = 4.434 ≥ 1：N ≥ 1.25·N'Ex = 180.42 kN，"
                      "式(8.2.1-1)不再适用，不满足"))
        << s.text;
    EXPECT_TRUE(s.has("弯矩作用平面内的稳定  第8.2.1条、附录D         -"));
    EXPECT_TRUE(s.has("控制：平面内稳定；结果：不通过"));

    in.member.length = 2;
    in.member.N = 100;
    in.moment = MomentCase::Uniform;
    in.gk = 10;
    in.qk = 4;
    const Sheet u = beamColumnSheetOf(in, "H_400×200×8×13");
    EXPECT_TRUE(u.has("q = γG·gk + γQ·qk = 1.3 × 10 + 1.5 × 4 = 19 kN/m")) << u.text;
    EXPECT_TRUE(u.has("Mx = qL^2/8 = 19 × 2^2/8 = 9.5 kN·m（跨中）"));
    EXPECT_TRUE(u.has("Ncr = π^2·E·Ix/(μx·L)^2 = π^2 × 206000 × 237044257/(1 × 2 × 10^3)^2 × "
                      "10^-3 = "));
    EXPECT_TRUE(u.has("βmx = 1 - 0.18·N/Ncr = 1 - 0.18 × 100/"));
    EXPECT_TRUE(u.has("βtx = 1（横向荷载：最大弯矩在中间三分之一段内）"));
    // λy = 2000/45.434 = 44.02: 1.07 − 44.02²/44000 = 1.0260, held to 1.0
    EXPECT_TRUE(u.has("λy ≤ 120εk = 120：φb = 1.07 - λy^2/(44000·εk^2) = 1.07 - 44.02^2/(44000 × "
                      "1^2) = 1.026，取 1.0（式C.0.5-1）"));

    in.moment = MomentCase::Point;
    in.Gk = 20;
    in.Qk = 0;
    in.member.family = SectionFamily::Channel;
    const Sheet p = beamColumnSheetOf(in, "[250a_250×78×7");
    EXPECT_TRUE(p.has("P = γG·Gk + γQ·Qk = 1.3 × 20 + 1.5 × 0 = 26 kN")) << p.text;
    EXPECT_TRUE(p.has("Mx = PL/4 = 26 × 2/4 = 13 kN·m（跨中）"));
    EXPECT_TRUE(p.has("βmx = 1 - 0.36·N/Ncr"));
    EXPECT_TRUE(
        p.has("φb = 570·b·t/(l1·h)·εk^2 = 570 × 78 × 12/(2000 × 250) × 1^2 = 1.067（式C.0.3，"
              "l1 = μy·L）"));
    EXPECT_TRUE(p.has("翼缘 b = (B - tw) - r = (78 - 7) - 12 = 59 mm"));
    EXPECT_TRUE(p.has("· 槽钢：未计扭转与绕对称轴的弯扭屈曲"));
}

} // namespace
} // namespace engcalc
