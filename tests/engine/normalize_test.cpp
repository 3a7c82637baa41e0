#include <gtest/gtest.h>

#include "codec.h"
#include "normalize.h"

namespace engcalc {
namespace {

std::string normalized(const char* utf8) {
    Text t = cp936(utf8);
    NormalizeExpression(t);
    return toUtf8(t);
}

TEST(NormalizeExpression, RewritesToTheCanonicalText) {
    const struct {
        const char* typed;
        const char* canonical;
    } cases[] = {
        {"2x", "2*X"},
        {"3(x+1)(x-1)", "3*(X+1)*(X-1)"},
        {"xy", "X*Y"},
        {"2pi", "2*P"},
        {"(1+2)3", "(1+2)*3"},
        {"2sin(30)", "2*SIN(30)"},
        {"x sin(x)", "X*SIN(X)"},
        {"ｓｉｎ（３０）", "SIN(30)"},
        {"1 000,5", "10005"},
        {"2x3", "2*X*3"},
        {"xx", "X*X"},
        {")(", ")*("},
        {"2(", "2*("},
        {"pix", "P*X"},
        {"p2", "P*2"},
        {"2e3", "2E3"},
        {"2.5e-3", "2.5E-3"},
        {"Π", "P"},
        {"π", "P"},
        {"ＰＩ", "P"},
        {"piii", "P"},   // each "I" after the "P" joins it in turn
        {"Ｐ　Ｉ", "P"}, // the full-width blank goes before pi is joined
        {"Ｐ I", "PI"},  // the ASCII blank goes after
        {"3×4÷2", "3*4/2"},
        {"（１＋２）＾２", "(1+2)^2"},
        {" 　,，　 ", ""},
        {"sinx", "SINX"},
        {"sin30", "SIN30"},
        {"lg2", "LG2"},
        {"2中x", "2中X"}, // a Chinese character stays, and separates no product
        {"ｘ２", "X*2"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalized(c.typed), c.canonical) << c.typed;
    }
}

TEST(NormalizeExpression, NeverAltersAChineseCharacter) {
    // Characters whose second byte is "p", "i", "x", "a", "P" or "I" stay as they are, and so
    // does the product rule around them.
    const Text t = "\x81\x70\x81\x69\x81\x78\x81\x61\x81\x50\x81\x49";
    Text n = "2" + t + "1";
    NormalizeExpression(n);
    EXPECT_EQ(n, "2" + t + "1");

    // Bytes A3 B1 across the boundary of two characters are not a full-width "1".
    Text across = "\xB0\xA3\xB1\xA1";
    NormalizeExpression(across);
    EXPECT_EQ(across, "\xB0\xA3\xB1\xA1");
}

} // namespace
} // namespace engcalc
