#pragma once
// Reading typed chat text: splitting at one character (every occurrence, empty
// pieces kept) and a word as an integer by the runtime's rules (not a number: 0).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Convert.h"

namespace GameBase::chat {

inline std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

inline int32_t toInt(const std::string& word) { return runtime::toInt32(runtime::stringToNumber(word)); }

}  // namespace GameBase::chat
