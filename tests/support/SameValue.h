#pragma once
// Whether two values hold the same data and share it the same way: numbers by
// value (NaN equals NaN, -0 differs from 0), texts by content, arrays, open
// objects, dictionaries (in order) and byte arrays member by member, and an
// object met twice in one stands for one object met twice in the other. What an
// AMF3 round trip must keep.
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/utils/ByteArray.h"

namespace testsupport {

namespace same_value_detail {

using runtime::Value;

inline const void* identity(const Value& v) {
    if (v.isArray()) return v.getArray().get();
    if (v.isMap()) return v.getMap().get();
    if (v.isObject()) return v.getObject().get();
    return nullptr;
}

struct Compare {
    std::unordered_map<const void*, const void*> pairs;    // first's object -> second's
    std::unordered_map<const void*, const void*> reverse;  // and back
    // Long texts are shared: a pair of storages found equal once is not compared again
    // (an array of many references to one long text would compare it every time).
    std::unordered_map<const std::string*, const std::string*> equalTexts;

    bool sameText(const std::string* x, const std::string* y) {
        if (x == y) return true;
        auto known = equalTexts.find(x);
        if (known != equalTexts.end() && known->second == y) return true;
        if (*x != *y) return false;
        equalTexts[x] = y;
        return true;
    }

    bool same(const Value& a, const Value& b) {
        if (a.isNumeric() || b.isNumeric()) {
            if (!a.isNumeric() || !b.isNumeric()) return false;
            const double x = a.toNumber(), y = b.toNumber();
            if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
            return x == y && std::signbit(x) == std::signbit(y);
        }
        if (a.type() != b.type()) return false;
        switch (a.type()) {
            case Value::Type::Undefined:
            case Value::Type::Null: return true;
            case Value::Type::Boolean: return a.toBoolean() == b.toBoolean();
            case Value::Type::String: return sameText(a.getString(), b.getString());
            default: break;
        }
        const void* pa = identity(a);
        const void* pb = identity(b);
        if (!pa || !pb) return pa == pb;
        auto known = pairs.find(pa);
        if (known != pairs.end()) return known->second == pb;
        if (reverse.count(pb)) return false;  // two objects of the first are one of the second
        pairs.emplace(pa, pb);
        reverse.emplace(pb, pa);
        if (a.isArray()) {
            const auto& x = *a.getArray();
            const auto& y = *b.getArray();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!same(x[i], y[i])) return false;
            return true;
        }
        if (a.isMap()) {
            const auto& x = *a.getMap();
            const auto& y = *b.getMap();
            if (x.size() != y.size()) return false;
            for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
                if (i->first != j->first || !same(i->second, j->second)) return false;
            return true;
        }
        if (auto bytes = a.as<runtime::ByteArray>()) {
            auto other = b.as<runtime::ByteArray>();
            return other && bytes->data() == other->data();
        }
        if (auto dict = a.as<runtime::Dictionary>()) {
            auto other = b.as<runtime::Dictionary>();
            if (!other || dict->size() != other->size()) return false;
            std::vector<std::pair<Value, Value>> x, y;
            dict->forEach([&](const Value& k, const Value& v) { x.emplace_back(k, v); });
            other->forEach([&](const Value& k, const Value& v) { y.emplace_back(k, v); });
            for (size_t i = 0; i < x.size(); ++i)
                if (!same(x[i].first, y[i].first) || !same(x[i].second, y[i].second)) return false;
            return true;
        }
        return false;  // no other objects travel
    }
};

}  // namespace same_value_detail

inline bool sameValue(const runtime::Value& a, const runtime::Value& b) {
    return same_value_detail::Compare{}.same(a, b);
}

}  // namespace testsupport
