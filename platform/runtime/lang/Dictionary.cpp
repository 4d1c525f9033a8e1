/*
 * Stores entries in a vector in insertion order, with a hash index from each key's text form to
 * its position there. Lookups, writes and removals all go through slot(), so two keys are the same
 * exactly when their texts match. Removal leaves a dead entry behind, and the live count is the
 * index's size.
 */
#include "platform/runtime/lang/Dictionary.h"

#include <cstdio>

namespace runtime {

std::string Dictionary::slot(const Value& key) {
    switch (key.type()) {
        case Value::Type::Array:
        case Value::Type::Map:
        case Value::Type::Object: {
            const void* p = key.isArray() ? static_cast<const void*>(key.getArray().get())
                            : key.isMap() ? static_cast<const void*>(key.getMap().get())
                                          : static_cast<const void*>(key.getObject().get());
            char buf[32];
            std::snprintf(buf, sizeof buf, "\x01" "%p", p);
            return buf;
        }
        case Value::Type::Undefined: return "\x02" "undefined";
        case Value::Type::Null: return "\x02" "null";
        // The prefix keeps Boolean true apart from the text "true". The literals are split because
        // "\x02false" would take "fa" into the hex escape.
        case Value::Type::Boolean: return key.toBoolean() ? "\x02" "true" : "\x02" "false";
        default: return key.toString();  // numbers by their text: 7 and "7" share a slot
    }
}

bool Dictionary::has(const Value& key) const { return mIndex.count(slot(key)) != 0; }

Value Dictionary::get(const Value& key) const {
    auto it = mIndex.find(slot(key));
    return it == mIndex.end() ? Value() : mEntries[it->second].value;
}

void Dictionary::set(const Value& key, Value value) {
    std::string s = slot(key);
    auto it = mIndex.find(s);
    if (it != mIndex.end()) {
        // An overwrite keeps the first key and its place: set 7, then "7", and keys() still gives
        // 7.
        mEntries[it->second].value = std::move(value);
        return;
    }
    mIndex.emplace(std::move(s), mEntries.size());
    mEntries.push_back(Entry{key, std::move(value), true});
}

bool Dictionary::remove(const Value& key) {
    auto it = mIndex.find(slot(key));
    if (it == mIndex.end()) return false;
    Entry& e = mEntries[it->second];
    // Erasing from the vector would shift the later positions held in mIndex.
    e.live = false;
    e.key = Value();
    e.value = Value();
    mIndex.erase(it);
    // Keep removed slots from piling up under churn.
    size_t dead = mEntries.size() - mIndex.size();
    // With 10 live entries the 65th dead one triggers compaction; with 100 live, the 101st.
    // Positions change, so the index is rebuilt.
    if (dead > 64 && dead > mIndex.size()) {
        std::vector<Entry> live;
        live.reserve(mIndex.size());
        for (auto& entry : mEntries)
            if (entry.live) live.push_back(std::move(entry));
        mEntries = std::move(live);
        mIndex.clear();
        for (size_t i = 0; i < mEntries.size(); ++i) mIndex.emplace(slot(mEntries[i].key), i);
    }
    return true;
}

std::vector<Value> Dictionary::keys() const {
    std::vector<Value> out;
    out.reserve(mIndex.size());
    for (const auto& e : mEntries)
        if (e.live) out.push_back(e.key);
    return out;
}

}  // namespace runtime
