/*
 * Converts between doubles, 32-bit integers and text. The integer conversions share one modular
 * reduction in toUint32. Text parsing comes in two strengths: stringToNumber accepts a string only
 * as a whole, while parseFloat and parseInt stop at the first character that does not fit. Decimal
 * text for stringToNumber and parseFloat goes through decimalPrefix, whose consumed count tells
 * them whether to accept the result.
 */
#include "platform/runtime/lang/Convert.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace runtime {

// Reinterprets the wrapped unsigned value as signed: 4294967295 becomes -1.
int32_t toInt32(double v) noexcept { return static_cast<int32_t>(toUint32(v)); }

uint32_t toUint32(double v) noexcept {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, so negatives are shifted into range before the cast: -1
    // becomes 4294967295.
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

std::string numberToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it prints without a sign.
    if (v == 0) return "0";
    std::string out;
    if (v < 0) {
        out = "-";
        v = -v;
    }
    // Shortest round-trip digits in scientific form: d.ddde±x
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto ePos = sci.find('e');
    std::string mant = sci.substr(0, ePos);
    int exp = std::atoi(sci.c_str() + ePos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    int k = static_cast<int>(digits.size());
    // With digits d and count k, n says where the point falls: 123.45 gives digits 12345, k = 5
    // and n = 3.
    int n = exp + 1;  // position of the decimal point relative to the digits
    // All digits lie before the point, so zeros fill the gap: 1200 has digits 12 and n = 4, and
    // two zeros are added.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<size_t>(n));
        out += '.';
        out += digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        // to_string receives the absolute value, so the sign is written here, including the plus
        // in "1e+21".
        out += (n - 1 >= 0) ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Longest decimal literal prefix; returns chars consumed (0 when none).
size_t decimalPrefix(std::string_view s, double& out) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::string_view rest = s.substr(i);
    if (rest.substr(0, 8) == "Infinity") {
        out = (s[0] == '-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return i + 8;
    }
    size_t start = i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." alone does
    // not.
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // The exponent counts only if it has digits; for "2e+" the prefix ends after the 2.
        if (j > expStart) i = j;
    }
    // strtod needs a terminated string, which a view does not guarantee, and the copy also ends it
    // at the accepted prefix.
    std::string text(s.substr(0, i));
    (void)start;
    out = std::strtod(text.c_str(), nullptr);
    return i;
}
}  // namespace

std::string_view trimSpace(std::string_view s) noexcept {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

double stringToNumber(std::string_view s) noexcept {
    s = trimSpace(s);
    if (s.empty()) return 0;
    // No sign is allowed before the hexadecimal prefix: "-0x10" falls through to the decimal path,
    // which consumes only "-0", and gives NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            char c = s[i];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return std::numeric_limits<double>::quiet_NaN();
            v = v * 16 + d;
        }
        return v;
    }
    double v = 0;
    size_t n = decimalPrefix(s, v);
    // Leftover characters reject the whole string, so "12px" is NaN here but 12 in parseFloat.
    if (n == 0 || n != s.size()) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

double parseFloat(std::string_view s) noexcept {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    double v = 0;
    return decimalPrefix(s, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

double parseInt(std::string_view s, int radix) noexcept {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    // The sign is already removed, so "-0x1F" reads as -31. A radix other than 0 or 16 leaves the
    // prefix in place.
    if ((radix == 0 || radix == 16) && s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        radix = 16;
    }
    if (radix == 0) radix = 10;
    if (radix < 2 || radix > 36) return std::numeric_limits<double>::quiet_NaN();
    double v = 0;
    bool any = false;
    for (char c : s) {
        // 99 exceeds every allowed radix, so a character that is no digit or letter ends the loop
        // just like a digit too large for the radix: "102" in radix 2 gives 2.
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'z') ? c - 'a' + 10 : (c >= 'A' && c <= 'Z') ? c - 'A' + 10 : 99;
        if (d >= radix) break;
        v = v * radix + d;
        any = true;
    }
    // Tells a genuine 0 from text without digits, such as "0x" with nothing after it.
    if (!any) return std::numeric_limits<double>::quiet_NaN();
    return neg ? -v : v;
}

}  // namespace runtime
