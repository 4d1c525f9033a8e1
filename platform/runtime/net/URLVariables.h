#pragma once
// The runtime's URLVariables: named values of a query, in the order added,
// written as name=value pairs joined by "&" with every byte outside the
// unreserved characters (letters, digits, "-", "_", ".", "~") percent-encoded.
#include <string>
#include <utility>
#include <vector>

namespace runtime {

class URLVariables {
public:
    void add(std::string name, std::string value) { mPairs.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return mPairs; }
    std::string toString() const;

    // One value percent-encoded (UTF-8 bytes).
    static std::string encode(const std::string& text);

private:
    std::vector<std::pair<std::string, std::string>> mPairs;
};

}  // namespace runtime
