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

    // Converts `in` in one call into an output buffer of `room` bytes. glibc
    // converts UTF-8 ⇄ code page 936 in two steps and starts again from the input after every
    // full output buffer, so a small fixed buffer costs time quadratic in the length. On an
    // invalid or unrepresentable sequence either stops (returns false) or, with a replacement,
    // writes it and skips `skip` bytes.
    bool convert(std::string_view in, std::string& out, std::size_t room,
                 std::string_view replacement = {}, std::size_t skip = 1) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(room);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        std::size_t written = 0;
        for (;;) {
            char* dst = out.data() + written;
            std::size_t dstLeft = out.size() - written;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            written = out.size() - dstLeft;
            if (rc != static_cast<std::size_t>(-1)) {
                break;
            }
            const int error = errno;
            // The euro sign, one byte in code page 936, and replacements can outgrow the
            // room; doubling keeps the restarts few.
            if (error == E2BIG) {
                out.resize(2 * out.size() + 4);
                continue;
            }
            if (replacement.empty()) {
                return false;
            }
            if (out.size() - written < replacement.size()) {
                out.resize(2 * out.size() + replacement.size());
            }
            std::copy(replacement.begin(), replacement.end(),
                      out.begin() + static_cast<long>(written));
            written += replacement.size();
            const std::size_t n = std::min(skip, srcLeft);
            src += n;
            srcLeft -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(written);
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

// ASCII is the same bytes in both encodings, and most texts at the edge are ASCII.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::optional<Text> toCp936(std::string_view utf8) {
    if (isAscii(utf8)) {
        return Text(utf8);
    }
    Text out;
    // Code page 936 never needs more bytes than UTF-8 for the same characters.
    if (!toCp936Converter().convert(utf8, out, utf8.size())) {
        return std::nullopt;
    }
    return out;
}

std::string toUtf8(std::string_view cp936Text) {
    if (isAscii(cp936Text)) {
        return std::string(cp936Text);
    }
    std::string out;
    // A two-byte character takes at most three bytes in UTF-8.
    toUtf8Converter().convert(cp936Text, out, (cp936Text.size() + 1) / 2 * 3, "\xEF\xBF\xBD");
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
