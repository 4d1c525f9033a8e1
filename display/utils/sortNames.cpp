/*
 * Sorts names by comparing ASCII-folded bytes, then length, then raw bytes, so only identical
 * strings compare equal.
 */
#include "display/utils/sortNames.h"

#include <algorithm>

namespace engine::utils {

namespace {
// Bytes outside A-Z, including those of UTF-8 sequences, pass through unchanged.
unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

bool lessCaseInsensitive(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = fold(static_cast<unsigned char>(a[i]));
        unsigned char cb = fold(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Reached only for names equal after folding: "Ab" sorts before "ab".
    return a < b;
}
}  // namespace

void sortNamesCaseInsensitive(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), lessCaseInsensitive);
}

}  // namespace engine::utils
