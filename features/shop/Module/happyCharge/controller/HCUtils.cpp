/*
 * Words a number by joining a hundreds, a tens and a units part, each found in the text table at a
 * base plus the digit. A zero digit has no text, so its part is empty.
 */
#include "features/shop/Module/happyCharge/controller/HCUtils.h"

#include "core/Config/LanguageConfig.h"

namespace Module::happyCharge::controller {

namespace {

std::string digitWord(int32_t base, int32_t digit) {
    return digit >= 1 && digit <= 9 ? Config::LanguageConfig::Get(base + digit) : std::string();
}

}  // namespace

std::string HCUtils::getChineseNum(int32_t n) {
    if (n == 0) return Config::LanguageConfig::Get(TEXT_ZERO);
    // Negative numbers have no words: every part below stays empty.
    return get100Num(n % 1000) + get10Num(n % 100) + getBaseNum(n % 10);
}

// The joining word is added here, since the tens and units parts don't know a hundred came first:
// 115 gives texts 555 and 565, then 546 and 541.
std::string HCUtils::get100Num(int32_t n) {
    const int32_t h = n / 100;
    std::string out = digitWord(TEXT_HUNDREDS, h);
    const int32_t r = n % 100;
    if (r == 0 || h < 1) return out;
    if (r >= 1 && r <= 9)
        out += Config::LanguageConfig::Get(TEXT_JOIN_ZERO);
    else if (r >= 10 && r <= 19)
        out += Config::LanguageConfig::Get(TEXT_JOIN_ONE);
    return out;
}

std::string HCUtils::get10Num(int32_t n) { return digitWord(TEXT_TENS, n / 10); }

std::string HCUtils::getBaseNum(int32_t n) { return digitWord(TEXT_UNITS, n); }

}  // namespace Module::happyCharge::controller
