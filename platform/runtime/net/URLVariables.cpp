/*
 * Writes name and value pairs as query text, encoding both sides so that a "&" or "=" inside them
 * cannot be taken for a separator.
 */
#include "platform/runtime/net/URLVariables.h"

namespace runtime {

std::string URLVariables::encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: a space is 32, giving digits 2 and 0, so "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string URLVariables::toString() const {
    std::string out;
    for (const auto& [name, value] : mPairs) {
        if (!out.empty()) out += '&';
        out += encode(name) + "=" + encode(value);
    }
    return out;
}

}  // namespace runtime
