#include "platform/runtime/lang/Fields.h"

#include <algorithm>

namespace runtime {

FieldIndex::FieldIndex(const std::vector<std::string_view>& names) {
    mSorted.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) mSorted.push_back(Entry{names[i], static_cast<uint32_t>(i)});
    // Character-code order, case-sensitive, a prefix first: digits, then upper
    // case, then "_", then lower case. A name met twice keeps its first field
    // (the base class's) first.
    std::stable_sort(mSorted.begin(), mSorted.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

size_t FieldIndex::find(std::string_view name) const {
    auto it = std::lower_bound(mSorted.begin(), mSorted.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return it != mSorted.end() && it->name == name ? it->position : npos;
}

}  // namespace runtime
