#pragma once
// Text helpers of the UI: rectangle lists of the style sheet, money amounts with
// their unit words, capitalised names.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/geom/Rectangle.h"

namespace common::uiComponents::utils {

class StringUtil {
public:
    StringUtil() = delete;

    // Text-table numbers of the unit words for 10^8 and 10^4.
    static constexpr int32_t HUNDRED_MILLION_TEXT = 1171;
    static constexpr int32_t TEN_THOUSAND_TEXT = 1172;

    // "x,y,w,h" (blanks allowed, fractions cut toward zero, a part that is not a
    // number gives 0); any other number of parts gives 0,0,0,0.
    static runtime::Rectangle parseFormatString(std::string_view text, std::string_view separator);
    static std::string formatMoney(int32_t amount);
    // The first character in upper case (ASCII letters), the rest unchanged.
    static std::string firstUpCase(std::string_view text);
};

}  // namespace common::uiComponents::utils
