#pragma once
// The runtime's Dictionary: keys of any kind. A number key and the decimal text
// of that number address the same entry (7 and "7"); object keys compare by
// identity. Entries iterate in insertion order, so results are repeatable.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace runtime {

class Dictionary : public Object {
public:
    std::string className() const override { return "Dictionary"; }

    bool has(const Value& key) const;
    // Undefined when absent.
    Value get(const Value& key) const;
    void set(const Value& key, Value value);
    bool remove(const Value& key);
    size_t size() const { return mIndex.size(); }
    // The live keys in insertion order.
    std::vector<Value> keys() const;
    // Calls fn(key, value) for every entry in insertion order.
    template <class F>
    void forEach(F&& fn) const {
        for (const auto& e : mEntries)
            if (e.live) fn(e.key, e.value);
    }

private:
    struct Entry {
        Value key;
        Value value;
        bool live;
    };
    static std::string slot(const Value& key);
    std::vector<Entry> mEntries;
    std::unordered_map<std::string, size_t> mIndex;
};

}  // namespace runtime
