#include "net/Socket/Message.h"

#include <algorithm>

namespace Socket {

ClassInfo::ClassInfo(const char* name, Factory make, const FieldInfo* fields, const ClassInfo* base)
    : mName(name), mMake(make) {
    if (base) mOrder = base->mOrder;
    for (const FieldInfo* f = fields; !f->name.empty(); ++f) mOrder.push_back(f);
    // Character-code order, case-sensitive, a prefix first: digits, then upper
    // case, then "_", then lower case. Equal names cannot occur in one class.
    std::stable_sort(mOrder.begin(), mOrder.end(),
                     [](const FieldInfo* a, const FieldInfo* b) { return a->name < b->name; });
}

std::vector<std::string> ClassInfo::fieldNames() const {
    std::vector<std::string> names;
    names.reserve(mOrder.size());
    for (const FieldInfo* f : mOrder) names.emplace_back(f->name);
    return names;
}

}  // namespace Socket
