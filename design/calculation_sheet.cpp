#include "calculation_sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "codec.h"

namespace engcalc {

void CalculationSheet::heading(Text text) {
    blocks.push_back({SheetBlock::Kind::Heading, std::move(text), {}, {}});
}

void CalculationSheet::line(Text text) {
    blocks.push_back({SheetBlock::Kind::Line, std::move(text), {}, {}});
}

void CalculationSheet::table(std::vector<std::vector<Text>> rows) {
    blocks.push_back({SheetBlock::Kind::Table, {}, std::move(rows), {}});
}

void CalculationSheet::drawing(SheetDrawing which) {
    blocks.push_back({SheetBlock::Kind::Drawing, {}, {}, which});
}

Text sheetPlainText(const CalculationSheet& sheet) {
    Text text = sheet.title + '\n';
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
        case SheetBlock::Kind::Heading:
            text += '\n' + block.text + '\n';
            break;
        case SheetBlock::Kind::Line:
            text += block.text + '\n';
            break;
        case SheetBlock::Kind::Table: {
            // A code page 936 character is two bytes and two columns wide: bytes align.
            std::vector<std::size_t> widths;
            for (const auto& row : block.rows) {
                widths.resize(std::max(widths.size(), row.size()));
                for (std::size_t i = 0; i < row.size(); ++i) {
                    widths[i] = std::max(widths[i], row[i].size());
                }
            }
            for (const auto& row : block.rows) {
                Text line;
                for (std::size_t i = 0; i < row.size(); ++i) {
                    line += row[i];
                    if (i + 1 < row.size()) {
                        line += Text(widths[i] - row[i].size() + 2, ' ');
                    }
                }
                text += line + '\n';
            }
            break;
        }
        case SheetBlock::Kind::Drawing:
            break;
        }
    }
    return text;
}

Text chineseOrdinal(int number) {
    static const std::array<Text, 10> digits{cp936("一"), cp936("二"), cp936("三"), cp936("四"),
                                             cp936("五"), cp936("六"), cp936("七"), cp936("八"),
                                             cp936("九"), cp936("十")};
    if (number >= 1 && number <= 10) {
        return digits[static_cast<std::size_t>(number - 1)];
    }
    if (number > 10 && number < 20) {
        return digits[9] + digits[static_cast<std::size_t>(number - 11)];
    }
    return std::to_string(number);
}

} // namespace engcalc
