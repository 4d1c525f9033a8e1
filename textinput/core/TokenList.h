#pragma once
// An ordered list of tokens read and written as one string with single spaces
// between them (a control's name list).
#include <optional>
#include <string>
#include <vector>

namespace textinput::core {

class TokenList {
public:
    // The tokens joined by one space; "" for an empty list.
    std::string value() const;
    // Splits at every single space: neighbouring spaces give empty tokens, ""
    // gives one empty token; duplicates stay.
    void setValue(const std::string& value);
    size_t length() const { return names.size(); }
    // The token at `index`, or nothing when out of range.
    std::optional<std::string> item(int64_t index) const;
    // Appends a token the list does not hold.
    void add(const std::string& name);
    // Takes out the first occurrence.
    void remove(const std::string& name);
    void toggle(const std::string& name);
    bool contains(const std::string& name) const;

    std::vector<std::string> names;
};

}  // namespace textinput::core
