/*
 * Converts between a string of space-separated tokens and the vector behind it, and edits that
 * vector by linear search. add refuses a token already held, but setValue keeps duplicates, so
 * removal has to settle for the first occurrence.
 */
#include "textinput/core/TokenList.h"

#include <algorithm>

namespace textinput::core {

std::string TokenList::value() const {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) out += ' ';
        out += names[i];
    }
    return out;
}

void TokenList::setValue(const std::string& value) {
    names.clear();
    size_t start = 0;
    // The text after the last space is a token too: "a b" yields a from start 0, then b from start
    // 2, where no space is found.
    while (true) {
        size_t space = value.find(' ', start);
        names.push_back(value.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
}

std::optional<std::string> TokenList::item(int64_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return std::nullopt;
    return names[static_cast<size_t>(index)];
}

void TokenList::add(const std::string& name) {
    if (!contains(name)) names.push_back(name);
}

void TokenList::remove(const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) names.erase(it);
}

// With a duplicated token one copy goes, and contains still answers true.
void TokenList::toggle(const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end())
        names.erase(it);
    else
        names.push_back(name);
}

bool TokenList::contains(const std::string& name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace textinput::core
