/*
 * Stateless text conversions: a separated list into a rectangle, an amount into a shortened label
 * with a unit word from the language config, and a name with its first letter raised.
 */
#include "ui/common/uiComponents/utils/StringUtil.h"

#include <vector>

#include "core/Config/LanguageConfig.h"
#include "platform/runtime/lang/Convert.h"

namespace common::uiComponents::utils {

runtime::Rectangle StringUtil::parseFormatString(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        for (size_t i = 0; i < text.size() && parts.size() < 5; ++i) parts.push_back(text.substr(i, 1));
    } else {
        size_t start = 0;
        // Five parts are enough to prove a list too long: "1,2,3,4,5,6" stops at five and fails
        // the count below, while "1,2,3,4" leaves through the break.
        while (parts.size() < 5) {
            size_t at = text.find(separator, start);
            parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
            if (at == std::string_view::npos) break;
            start = at + separator.size();
        }
    }
    if (parts.size() != 4) return runtime::Rectangle(0, 0, 0, 0);
    auto whole = [](std::string_view part) { return runtime::toInt32(runtime::stringToNumber(part)); };
    return runtime::Rectangle(whole(parts[0]), whole(parts[1]), whole(parts[2]), whole(parts[3]));
}

std::string StringUtil::formatMoney(int32_t amount) {
    // Integer division drops the remainder: 123456789 gives 1 and its unit word, 25000 gives 2 and
    // the smaller unit's. Negative amounts fail both tests and are printed in full.
    if (amount / 100000000 >= 1)
        return std::to_string(amount / 100000000) + Config::LanguageConfig::Get(HUNDRED_MILLION_TEXT);
    if (amount / 10000 >= 1) return std::to_string(amount / 10000) + Config::LanguageConfig::Get(TEN_THOUSAND_TEXT);
    return std::to_string(amount);
}

std::string StringUtil::firstUpCase(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

}  // namespace common::uiComponents::utils
