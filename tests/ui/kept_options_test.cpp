/*
 * Checks that options survive being turned into their stored form and back, and that stored values
 * which don't fit are replaced by the defaults of a fresh KeptOptions. One test sends a filled-in
 * set through storedOptions and restoreOptions; the others feed restoreOptions directly, with
 * nothing stored or with a table of edge values. Text is stored as UTF-8 but kept in code page
 * 936, so expected non-ASCII text goes through cp936.
 */
#include <gtest/gtest.h>

#include "codec.h"
#include "kept_options.h"
#include "section_dialog_rules.h"

namespace engcalc {
namespace {

TEST(KeptOptions, RoundTripOfEveryOption) {
    KeptOptions options;
    options.sel = 1;
    options.angle = 1;
    options.format = 1;
    options.x = cp936("1.5");
    options.y = cp936("-2E3");
    options.discipline = 3;
    options.family = 5;
    // The size index depends on the family: 5 must stand for HBeam here, and the last valid index
    // is the list's length minus one.
    options.size = static_cast<int>(SizeListItems(SectionFamily::HBeam).size()) - 1;
    // The default is true, so only false shows that this flag is really carried over.
    options.keepHistory = false;
    options.tableFamily = 4;
    options.tableUnit = 1;
    EXPECT_EQ(restoreOptions(storedOptions(options)), options);
}

TEST(KeptOptions, NothingStoredIsTheFirstStart) {
    EXPECT_EQ(restoreOptions({}), KeptOptions{});
    EXPECT_TRUE(KeptOptions{}.keepHistory);
}

TEST(KeptOptions, ValuesThatNoLongerFitFallBackToTheFirstStart) {
    const int sizes = static_cast<int>(SizeListItems(SectionFamily::EqualAngle).size());
    // Text at this length is kept whole; one more character makes the field fall back to its
    // default rather than being cut.
    const std::string longest(32767, '7');
    struct Case {
        const char* name;
        StoredOptions stored;
        KeptOptions expected;
    };
    const auto stored = [](auto set) {
        StoredOptions s;
        set(s);
        return s;
    };
    const auto kept = [](auto set) {
        KeptOptions k;
        set(k);
        return k;
    };
    const Case cases[] = {
        {"radio index 2", stored([](auto& s) { s.angle = 2; }), {}},
        {"negative radio index", stored([](auto& s) { s.sel = -1; }), {}},
        {"discipline past the list", stored([](auto& s) { s.discipline = 4; }), {}},
        {"family past the list",
         stored([](auto& s) {
             // Size 1 is dropped along with the invalid family, so both return to their defaults.
             s.family = 6;
             s.size = 1;
         }),
         {}},
        {"size past its family's list", stored([&](auto& s) {
             // Only the size falls back here; the valid family stays.
             s.family = 2;
             s.size = sizes;
         }),
         kept([](auto& k) { k.family = 2; })},
        {"last size of the family", stored([&](auto& s) {
             s.family = 2;
             s.size = sizes - 1;
         }),
         kept([&](auto& k) {
             k.family = 2;
             k.size = sizes - 1;
         })},
        {"text outside code page 936", stored([](auto& s) { s.x = "\xf0\x9f\x98\x80"; }), {}},
        {"euro sign", stored([](auto& s) { s.y = "\xe2\x82\xac"; }), {}},
        {"not UTF-8", stored([](auto& s) { s.x = "\xff"; }), {}},
        {"longer than an edit holds", stored([&](auto& s) { s.x = longest + "7"; }), {}},
        {"as long as an edit holds", stored([&](auto& s) { s.x = longest; }),
         kept([&](auto& k) { k.x = longest; })},
        {"table family past the list", stored([](auto& s) { s.tableFamily = 5; }), {}},
        {"table unit past the list", stored([](auto& s) { s.tableUnit = 2; }), {}},
        {"chinese text", stored([](auto& s) { s.y = "截面"; }),
         kept([](auto& k) { k.y = cp936("截面"); })},
    };
    for (const Case& c : cases) {
        // The name identifies the failing row, and EXPECT_EQ lets the remaining rows run.
        EXPECT_EQ(restoreOptions(c.stored), c.expected) << c.name;
    }
}

} // namespace
} // namespace engcalc
