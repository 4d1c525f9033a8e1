/*
 * Converts between UTF-8 and code points and strips white space from text. decodeUtf8 does the
 * reading for both utf8ToCodePoints and withoutWhiteSpace, and moves at least one byte on each
 * call, so their loops end on malformed input too.
 */
#include "platform/runtime/lang/Utf8.h"

namespace runtime {

char32_t decodeUtf8(const unsigned char*& p, const unsigned char* end) {
    const char32_t c = *p;
    // Counts the continuation bytes the lead byte announces, -1 for a byte that cannot lead. For
    // E2 82 AC it is 2: the lead gives 2, then 0x82, then 0x20AC.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || end - p <= extra) {
        ++p;
        return 0xFFFD;
    }
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((p[k] & 0xC0) != 0x80) {
            // Steps over the lead byte only, so the byte that broke the sequence is read again as
            // a possible start.
            ++p;
            return 0xFFFD;
        }
        code = (code << 6) | (p[k] & 0x3F);
    }
    // Smallest code point allowed for each length; C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMin[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++p;
        return 0xFFFD;
    }
    p += extra + 1;
    return code;
}

std::u32string utf8ToCodePoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) out.push_back(decodeUtf8(p, end));
    return out;
}

std::string codePointsToUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isWhiteSpace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680) return true;
    if (c >= 0x2000 && c <= 0x200A) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

std::string withoutWhiteSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = begin + text.size();
    for (const unsigned char* p = begin; p < end;) {
        const unsigned char* here = p;
        // Copies the source bytes rather than the decoded code point, so a malformed byte survives
        // instead of turning into U+FFFD.
        if (!isWhiteSpace(decodeUtf8(p, end))) kept.append(reinterpret_cast<const char*>(here), p - here);
    }
    return kept;
}

}  // namespace runtime
