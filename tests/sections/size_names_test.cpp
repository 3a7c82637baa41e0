#include "size_names.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "codec.h"

namespace engcalc {
namespace {

using enum SectionFamily;

std::vector<std::string> namesOf(SectionFamily family) {
    std::vector<std::string> names;
    for (const Text& n : sizeNames(family)) {
        names.push_back(toUtf8(n));
    }
    return names;
}

TEST(SizeNames, EachFamilyHasOneNamePerRowFromFirstToLast) {
    struct Case {
        SectionFamily family;
        std::size_t count;
        const char* first;
        const char* last;
    };
    for (const Case c : {Case{UnequalAngle, 71, "L2.5/1.6_25×16×3", "L20/12.5_200×125×18"},
                         Case{EqualAngle, 114, "L2_20×3", "L25_250×35"},
                         Case{Channel, 41, "[50_50×37×4.5", "[400c_400×104×14.5"},
                         Case{IBeam, 45, "I100_100×68×4.5", "I630c_630×180×17"},
                         Case{HBeam, 67, "H_100×100×6×8", "H_912×302×18×34"}}) {
        const auto names = namesOf(c.family);
        ASSERT_EQ(names.size(), c.count) << "family " << static_cast<int>(c.family);
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
    }
    EXPECT_TRUE(sizeNames(Custom).empty());
}

TEST(SizeNames, ExamplesAppearInTheirFamily) {
    struct Case {
        SectionFamily family;
        const char* name;
    };
    for (const Case c :
         {Case{UnequalAngle, "L5.6/3.6_56×36×5"}, Case{UnequalAngle, "L12.5/8_125×80×7"},
          Case{EqualAngle, "L10_100×16"}, Case{EqualAngle, "L5.6_56×8"},
          Case{EqualAngle, "L6.3_63×10"}, Case{Channel, "[140a_140×58×6"},
          Case{Channel, "[140b_140×60×8"}, Case{IBeam, "I200a_200×100×7"},
          Case{IBeam, "I300c_300×130×13"}, Case{HBeam, "H_294×302×12×12"}}) {
        const auto names = namesOf(c.family);
        EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end()) << c.name;
    }
}

TEST(SizeNames, ChannelsWithoutLetterComeFirstThenTheLetteredOnes) {
    const auto names = namesOf(Channel);
    const std::vector<std::string> first = {"[50_50×37×4.5",   "[63_63×40×4.8",   "[65_65×40×4.3",
                                            "[80_80×43×5",     "[100_100×48×5.3", "[120_120×53×5.5",
                                            "[126_126×53×5.5", "[140a_140×58×6"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8), first);
    const auto ibeams = namesOf(IBeam);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(ibeams[i].find_first_of("abc"), std::string::npos) << ibeams[i];
    }
    EXPECT_EQ(ibeams[6], "I200a_200×100×7");
}

TEST(SizeNames, HBeamRunsFollowEachOtherAsStored) {
    const auto names = namesOf(HBeam);
    EXPECT_EQ(names[20], "H_498×432×45×70");
    EXPECT_EQ(names[21], "H_148×100×6×9");
    EXPECT_EQ(names[33], "H_100×50×5×7");
}

TEST(SizeNames, AreDistinctAndUseTheCodePageMultiplicationSign) {
    for (const SectionFamily family : K_rolled_families) {
        const auto names = sizeNames(family);
        EXPECT_EQ(std::set<Text>(names.begin(), names.end()).size(), names.size())
            << "family " << static_cast<int>(family);
        EXPECT_NE(names.front().find("\xA1\xC1"), std::string::npos);
        for (const Text& n : names) {
            ASSERT_EQ(n.find(' '), std::string::npos) << toUtf8(n);
        }
    }
}

TEST(SizeName, VariantCodeIsTruncatedAndAnythingElseHasNoLetter) {
    struct Case {
        double code;
        const char* name;
    };
    for (const Case c :
         {Case{0, "[90a_90×40×5"}, Case{1.7, "[90b_90×40×5"}, Case{2, "[90c_90×40×5"},
          Case{-1, "[90_90×40×5"}, Case{3, "[90_90×40×5"}, Case{-0.5, "[90a_90×40×5"}}) {
        EXPECT_EQ(toUtf8(sizeName(Channel, {90, 40, 5, 8, c.code, 0})), c.name) << c.code;
    }
}

} // namespace
} // namespace engcalc
