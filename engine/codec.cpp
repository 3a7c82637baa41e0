#include "codec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace engcalc {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an invalid or unrepresentable sequence either stops (returns false)
    // or, with a replacement, writes it and skips `skip` bytes.
    bool convert(std::string_view in, std::string& out, std::string_view replacement = {},
                 std::size_t skip = 1) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1)) {
                continue;
            }
            if (errno == E2BIG) {
                continue;
            }
            if (replacement.empty()) {
                return false;
            }
            out.append(replacement);
            const std::size_t n = std::min(skip, srcLeft);
            src += n;
            srcLeft -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

private:
    iconv_t cd_;
};

// One converter per direction and thread; iconv descriptors carry state.
Converter& toCp936Converter() {
    thread_local Converter c("CP936", "UTF-8");
    return c;
}
Converter& toUtf8Converter() {
    thread_local Converter c("UTF-8", "CP936");
    return c;
}

} // namespace

std::optional<Text> toCp936(std::string_view utf8) {
    Text out;
    if (!toCp936Converter().convert(utf8, out)) {
        return std::nullopt;
    }
    return out;
}

std::string toUtf8(std::string_view cp936Text) {
    std::string out;
    toUtf8Converter().convert(cp936Text, out, "\xEF\xBF\xBD");
    return out;
}

Text cp936(std::string_view utf8Literal) {
    auto text = toCp936(utf8Literal);
    if (!text) {
        throw std::invalid_argument("literal not representable in code page 936");
    }
    return *text;
}

} // namespace engcalc
