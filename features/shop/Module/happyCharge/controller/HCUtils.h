#pragma once
// A tier level written in words, from the text table's numerals (zero, the
// units, tens and hundreds and the two joining words after a hundred), for
// the label that names the selected tier. Thousands and above are dropped.
#include <cstdint>
#include <string>

namespace Module::happyCharge::controller {

class HCUtils {
public:
    static constexpr int32_t TEXT_ZERO = 536;
    // Texts of the numeral 1 are these plus 1, of 9 these plus 9.
    static constexpr int32_t TEXT_UNITS = 536;
    static constexpr int32_t TEXT_TENS = 545;
    static constexpr int32_t TEXT_HUNDREDS = 554;
    // After a hundred: the rest is 1 to 9 (an empty tens place), or 10 to 19.
    static constexpr int32_t TEXT_JOIN_ZERO = 564;
    static constexpr int32_t TEXT_JOIN_ONE = 565;

    static std::string getChineseNum(int32_t n);
    static std::string get100Num(int32_t n);
    static std::string get10Num(int32_t n);
    static std::string getBaseNum(int32_t n);
};

}  // namespace Module::happyCharge::controller
