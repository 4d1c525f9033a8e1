/*
 * Expands "{i}" placeholders with one left-to-right pass per argument, handing each match to
 * appendReplacement. Because a pass reads the previous pass's output, an argument text can bring
 * in a later placeholder: "{0}" with the arguments "{1}" and "x" ends as "x".
 */
#include "display/utils/formatString.h"

namespace engine::utils {

namespace {

// Appends the expansion of `replacement` for one match of `input` at [pos, pos + len).
// No capture groups exist in the pattern, so "$1" and the like stay as they are.
void appendReplacement(std::string& out, std::string_view replacement, std::string_view input, size_t pos,
                       size_t len) {
    for (size_t i = 0; i < replacement.size(); ++i) {
        char ch = replacement[i];
        if (ch != '$' || i + 1 >= replacement.size()) {
            out += ch;
            continue;
        }
        switch (replacement[i + 1]) {
            case '$': out += '$'; ++i; break;
            case '&': out += input.substr(pos, len); ++i; break;
            case '`': out += input.substr(0, pos); ++i; break;
            case '\'': out += input.substr(pos + len); ++i; break;
            // Only the '$' is written and i stays on it, so the next round copies the following
            // character as plain text.
            default: out += ch; break;
        }
    }
}

}  // namespace

std::string formatString(std::string_view format, const std::vector<runtime::Value>& args) {
    std::string current(format);
    std::string next;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string placeholder = "{" + std::to_string(i) + "}";
        size_t found = current.find(placeholder);
        if (found == std::string::npos) continue;
        std::string text = args[i].toString();
        next.clear();
        size_t from = 0;
        while (found != std::string::npos) {
            // Matches are searched in current while output goes to next, so text inserted in this
            // pass is not scanned again for the same placeholder.
            next.append(current, from, found - from);
            appendReplacement(next, text, current, found, placeholder.size());
            from = found + placeholder.size();
            found = current.find(placeholder, from);
        }
        next.append(current, from, std::string::npos);
        current.swap(next);
    }
    return current;
}

}  // namespace engine::utils
