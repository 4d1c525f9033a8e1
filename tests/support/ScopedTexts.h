#pragma once
// A text table of a few numbered texts for the guard's lifetime, in place of the
// table file (Config::LanguageConfig); the table is dropped again at the end.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ScopedTexts {
public:
    explicit ScopedTexts(std::initializer_list<std::pair<int32_t, std::string>> texts);
    explicit ScopedTexts(const std::vector<std::pair<int32_t, std::string>>& texts);
    ~ScopedTexts();
    // Every text of a bundle's table file, as the client reads it (none when unreadable).
    static std::vector<std::pair<int32_t, std::string>> ofBundle(const std::string& bundleDir);

    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;
};

}  // namespace testsupport
