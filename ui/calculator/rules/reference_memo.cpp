#include "reference_memo.h"

#include "codec.h"

namespace engcalc {

const std::vector<Text>& ReferenceMemoLines() {
    static const std::vector<Text> lines = [] {
        std::vector<Text> out;
        for (const char* line : {
                 "e（自然对数的底）：2.718281828459",
                 "π（圆周率）：3.141592653590",
                 "1千米 = 0.621英里（mile）",
                 "1千米 = 0.540海里（n mile）",
                 "1米 = 3.281英尺（ft）",
                 "1码（yd）= 3英尺（ft）",
                 "1英尺 = 12英寸（in）",
                 "1千克 = 2.205磅（lb）",
                 "1短吨（sh. ton）= 2000磅（lb）",
                 "1长吨（long ton）= 1.016吨（t）",
                 "1盎司（oz）= 28.350克（g）",
                 "1巴（bar）= 100（kPa）", // 1 bar is 10^5 Pa, that is 100 kPa
                 "1标准大气压（atm）= 101.325（kPa）",
                 "1毫米水柱 = 9.80665（Pa）",
                 "1毫米汞柱 = 133.322（Pa）",
                 "1马力（hp）= 735.499（W）",
                 "1牛·米/秒 = 1（W） = 1（J/s）",
             }) {
            out.push_back(cp936(line));
        }
        return out;
    }();
    return lines;
}

} // namespace engcalc
