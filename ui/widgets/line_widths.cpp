#include "line_widths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace engcalc {
namespace {

// Lines measured exactly: an estimate is off by a fraction of a pixel per character at most,
// so the widest line is among the widest few estimates.
constexpr std::size_t K_exact_lines = 16;

class Estimate {
public:
    // Advances and pairs are measured as they first occur: a glyph loaded for nothing costs
    // as much as the estimate of a thousand lines.
    Estimate(const QFont& font, QPaintDevice* device) : metrics_(font, device) {
        ascii_.fill(std::nan(""));
        kerning_.fill(std::nan(""));
    }

    qreal width(const QString& line) {
        qreal w = 0;
        char16_t previous = 0xFFFF;
        for (const QChar ch : line) {
            const char16_t c = ch.unicode();
            w += advance(c);
            if (c < 128 && previous < 128) {
                w += kerning(previous, c);
            }
            previous = c;
        }
        return w;
    }

private:
    qreal advance(char16_t c) {
        if (c < 128) {
            qreal& a = ascii_[c];
            if (std::isnan(a)) {
                a = metrics_.horizontalAdvance(QChar(c));
            }
            return a;
        }
        auto it = others_.find(c);
        if (it == others_.end()) {
            it = others_.insert(c, metrics_.horizontalAdvance(QChar(c)));
        }
        return *it;
    }

    qreal kerning(char16_t a, char16_t b) {
        qreal& k = kerning_[std::size_t{a} * 128 + b];
        if (std::isnan(k)) {
            const QChar pair[2] = {QChar(a), QChar(b)};
            k = metrics_.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b);
        }
        return k;
    }

    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_{};
    std::array<qreal, 128 * 128> kerning_{};
    QHash<char16_t, qreal> others_;
};

} // namespace

int widestLineWidth(const QFont& font, QPaintDevice* device, const QStringList& lines) {
    if (lines.isEmpty()) {
        return 0;
    }
    Estimate estimate(font, device);
    std::vector<qreal> widths;
    widths.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        widths.push_back(estimate.width(line));
    }
    std::vector<qsizetype> order(widths.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    const std::size_t exact = std::min(K_exact_lines, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(exact),
                      order.end(), [&](qsizetype a, qsizetype b) {
                          return widths[static_cast<std::size_t>(a)] >
                                 widths[static_cast<std::size_t>(b)];
                      });
    const QFontMetrics metrics(font, device);
    int widest = 0;
    for (std::size_t i = 0; i < exact; ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(lines[order[i]]));
    }
    return widest;
}

} // namespace engcalc
