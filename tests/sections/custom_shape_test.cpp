#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec.h"
#include "custom_shape.h"

namespace engcalc {
namespace {

struct CatalogueEntry {
    CustomShape shape;
    const char* name;
    std::vector<const char*> labels;
};

TEST(CustomShapeCatalogue, EntriesAndFieldsInListOrder) {
    const CatalogueEntry entries[] = {
        {CustomShape::RoundTube, "圆管", {"D：", "t："}},
        {CustomShape::RectTube, "矩形管", {"H：", "B：", "t：", "r："}},
        {CustomShape::IShape, "工字型", {" H：", "B1：", "d1：", "B2：", "d2：", " t："}},
        {CustomShape::Channel, "槽型", {" H：", "B1：", "d1：", "B2：", "d2：", " t："}},
        {CustomShape::InvertedT, "倒T型", {"H：", "B：", "d：", "t："}},
        {CustomShape::LowercaseT, "t型", {"B1：", " d：", " H：", "B2：", " h：", " t：", " r："}},
        {CustomShape::ClosedU, "闭口U型", {"B1：", " d：", " H：", "B2：", "B3：", " t：", " r："}},
    };
    ASSERT_EQ(std::size(entries), static_cast<std::size_t>(K_custom_shape_count));
    for (int index = 0; index < K_custom_shape_count; ++index) {
        const CatalogueEntry& e = entries[index];
        SCOPED_TRACE(e.name);
        ASSERT_EQ(K_custom_shapes[static_cast<std::size_t>(index)], e.shape);
        EXPECT_EQ(toUtf8(shapeName(e.shape)), e.name);
        EXPECT_EQ(parameterCount(e.shape), static_cast<int>(e.labels.size()));
        const std::vector<Text> labels = parameterLabels(e.shape);
        ASSERT_EQ(labels.size(), e.labels.size());
        for (std::size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(toUtf8(labels[k]), e.labels[k]);
            EXPECT_EQ(labels[k].substr(labels[k].size() - 2), "\xA3\xBA"); // "：" in cp936
        }
    }
}

} // namespace
} // namespace engcalc
