/*
 * Implements the dynamic value: a variant whose conversions, lookups and comparisons follow the
 * type it currently holds. toInt and toUint go through toNumber unless the value already has the
 * wanted type, and arrays become numbers through their text. That text comes from ArrayJoin, which
 * toString reaches through arrayText and which limits output, visits and depth. Arrays, maps and
 * objects are held by shared pointer, so copies of a Value refer to the same container.
 */
#include "platform/runtime/lang/Value.h"

#include <cmath>
#include <limits>

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"

namespace runtime {

namespace {

// Joins an array's elements by "," as the runtime does, within MAX_TEXT_BYTES of
// output and as many elements visited (a chain of one-element arrays writes
// nothing but still costs), so shared or cyclic arrays cannot run away.
class ArrayJoin {
public:
    // Bounds the recursion of append, so an array that contains itself ends in a cut text rather
    // than exhausting the call stack.
    static constexpr size_t kMaxDepth = 256;

    // False once the budget is spent.
    bool append(const Value& v, size_t depth) {
        if (!v.isArray()) {
            // Text is added straight from the value, without the copy toString would make.
            if (const std::string* s = v.getString()) return add(*s);
            return add(v.toString());
        }
        auto items = v.getArray();
        if (!items) return true;
        if (depth >= kMaxDepth) return stop();
        for (size_t i = 0; i < items->size(); ++i) {
            // Counted before anything is written, so null elements and empty nested arrays use up
            // the budget too.
            if (++mVisited > Value::MAX_TEXT_BYTES) return stop();
            if (i && !add(",")) return false;
            const Value& item = (*items)[i];
            // A null or undefined element writes nothing but keeps its comma: [1, null, 3] gives
            // "1,,3".
            if (!item.isNullish() && !append(item, depth + 1)) return false;
        }
        return true;
    }

    // Moves the text out, so a join is good for one use.
    std::string finish() {
        if (mCut) {
            // Never end inside a UTF-8 sequence.
            size_t last = mOut.size();
            while (last > 0 && (static_cast<unsigned char>(mOut[last - 1]) & 0xC0) == 0x80) --last;
            if (last > 0) {
                unsigned char lead = static_cast<unsigned char>(mOut[last - 1]);
                // The length the lead byte calls for. If the cut left E2 82 of a three-byte
                // character, need is 3 but only 2 bytes remain, so both are dropped.
                size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (mOut.size() - (last - 1) < need) mOut.resize(last - 1);
            }
            trace("Error: the text of an array was cut at " + std::to_string(mOut.size()) +
                  " bytes (too long, too many elements or nested too deep)");
        }
        return std::move(mOut);
    }

private:
    bool add(const std::string& s) {
        // Cannot wrap below zero, because no call appends more than the room left.
        size_t room = Value::MAX_TEXT_BYTES - mOut.size();
        if (s.size() <= room) {
            mOut += s;
            return true;
        }
        mOut.append(s, 0, room);
        return stop();
    }
    // The false it returns passes up through every level of append and ends the whole join.
    bool stop() {
        mCut = true;
        return false;
    }

    std::string mOut;
    size_t mVisited = 0;
    bool mCut = false;
};

}  // namespace

Value::Value(std::string s) {
    // Ties the index constant to the variant's order: moving the alternatives without updating it
    // stops the build.
    static_assert(std::is_same_v<std::variant_alternative_t<kSharedTextIndex, decltype(mData)>, SharedText>);
    // Long text sits behind a shared pointer, so copying the variant copies a pointer, not the
    // characters. The text is const, so no holder can change it for the others.
    if (s.size() > SHARED_TEXT_BYTES)
        mData = std::make_shared<const std::string>(std::move(s));
    else
        mData = std::move(s);
}


std::string Value::arrayText() const {
    ArrayJoin join;
    join.append(*this, 0);
    return join.finish();
}

// Picks the narrowest type that holds the number, trying int first: 5 is an int, 3000000000 a
// uint, -3000000000 a double. Beyond 2^53 a double may round the integer.
Value::Value(int64_t i) {
    if (i >= INT32_MIN && i <= INT32_MAX)
        mData = static_cast<int32_t>(i);
    else if (i >= 0 && i <= UINT32_MAX)
        mData = static_cast<uint32_t>(i);
    else
        mData = static_cast<double>(i);
}

bool Value::toBoolean() const {
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return false;
        case Type::Boolean: return std::get<bool>(mData);
        case Type::Int: return std::get<int32_t>(mData) != 0;
        case Type::Uint: return std::get<uint32_t>(mData) != 0;
        case Type::Number: {
            double d = std::get<double>(mData);
            // NaN needs its own test because it compares unequal to 0.
            return !(d == 0 || std::isnan(d));
        }
        // Only the empty string is false; "0" and "false" are true.
        case Type::String: return !getString()->empty();
        case Type::Object: return std::get<ObjectRef>(mData) != nullptr;
        // Arrays and maps are true even when empty.
        default: return true;
    }
}

double Value::toNumber() const {
    switch (type()) {
        case Type::Undefined: return std::numeric_limits<double>::quiet_NaN();
        case Type::Null: return 0;
        case Type::Boolean: return std::get<bool>(mData) ? 1 : 0;
        case Type::Int: return std::get<int32_t>(mData);
        case Type::Uint: return std::get<uint32_t>(mData);
        case Type::Number: return std::get<double>(mData);
        case Type::String: return stringToNumber(*getString());
        case Type::Array: {
            // The runtime converts through the joined text: [] is 0, [5] is 5.
            return stringToNumber(toString());
        }
        // An empty object reference counts as null and gives 0, in line with toBoolean and
        // toString.
        case Type::Object: return std::get<ObjectRef>(mData) ? std::numeric_limits<double>::quiet_NaN() : 0;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

int32_t Value::toInt() const {
    if (type() == Type::Int) return std::get<int32_t>(mData);
    // Every int and uint is exact as a double, so the detour loses nothing: the uint 4294967295
    // wraps to -1.
    return toInt32(toNumber());
}

uint32_t Value::toUint() const {
    if (type() == Type::Uint) return std::get<uint32_t>(mData);
    return toUint32(toNumber());
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Boolean: return std::get<bool>(mData) ? "true" : "false";
        case Type::Int: return std::to_string(std::get<int32_t>(mData));
        case Type::Uint: return std::to_string(std::get<uint32_t>(mData));
        case Type::Number: return numberToString(std::get<double>(mData));
        case Type::String: return *getString();
        case Type::Array: return arrayText();
        case Type::Map: return "[object Object]";
        case Type::Object: {
            const auto& o = std::get<ObjectRef>(mData);
            return o ? "[object " + o->className() + "]" : "null";
        }
    }
    return "";
}

// Null both for a value of another type and for an array value whose pointer is null, so callers
// test the result rather than the type alone.
std::shared_ptr<Array> Value::getArray() const {
    auto* p = std::get_if<std::shared_ptr<Array>>(&mData);
    return p ? *p : nullptr;
}

std::shared_ptr<Map> Value::getMap() const {
    auto* p = std::get_if<std::shared_ptr<Map>>(&mData);
    return p ? *p : nullptr;
}

std::shared_ptr<Object> Value::getObject() const {
    auto* p = std::get_if<ObjectRef>(&mData);
    return p ? *p : nullptr;
}

// Undefined may mean no map, no such key or a stored undefined; has tells the last from the
// others.
Value Value::get(const std::string& name) const {
    auto* m = std::get_if<std::shared_ptr<Map>>(&mData);
    if (!m || !*m) return Value();
    auto it = (*m)->find(name);
    return it == (*m)->end() ? Value() : it->second;
}

bool Value::has(const std::string& name) const {
    auto* m = std::get_if<std::shared_ptr<Map>>(&mData);
    return m && *m && (*m)->count(name);
}

void Value::set(const std::string& name, Value v) {
    // Writing to an undefined or null value turns it into a new map. The pointer below is fetched
    // afterwards, since this replaces the variant's content.
    if (isUndefined() || isNull()) mData = std::make_shared<Map>();
    auto* m = std::get_if<std::shared_ptr<Map>>(&mData);
    // Any other type ignores the write. An existing map is changed in place, so every Value
    // sharing it sees the new entry.
    if (m && *m) (**m)[name] = std::move(v);
}

Value Value::at(size_t index) const {
    auto* a = std::get_if<std::shared_ptr<Array>>(&mData);
    // An index past the end gives undefined and does not grow the array.
    if (!a || !*a || index >= (*a)->size()) return Value();
    return (**a)[index];
}

size_t Value::length() const {
    auto* a = std::get_if<std::shared_ptr<Array>>(&mData);
    return (a && *a) ? (*a)->size() : 0;
}

bool Value::strictEquals(const Value& other) const {
    // Numeric types compare by value across types, so int 5 equals Number 5.0, while NaN does not
    // equal itself. This must come before the type test, which would tell them apart.
    if (isNumeric() && other.isNumeric()) return toNumber() == other.toNumber();
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return true;
        case Type::Boolean: return std::get<bool>(mData) == std::get<bool>(other.mData);
        case Type::String: return *getString() == *other.getString();
        // Containers compare by identity: two separate arrays with equal elements are not equal.
        case Type::Array: return std::get<std::shared_ptr<Array>>(mData) == std::get<std::shared_ptr<Array>>(other.mData);
        case Type::Map: return std::get<std::shared_ptr<Map>>(mData) == std::get<std::shared_ptr<Map>>(other.mData);
        case Type::Object: return std::get<ObjectRef>(mData) == std::get<ObjectRef>(other.mData);
        default: return false;
    }
}

// Gives the runtime's name of the type, which differs from the enumerator in places: undefined is
// "void" and a map is "Object". An object answers with its own className.
std::string typeName(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined: return "void";
        case Value::Type::Null: return "null";
        case Value::Type::Boolean: return "Boolean";
        case Value::Type::Int: return "int";
        case Value::Type::Uint: return "uint";
        case Value::Type::Number: return "Number";
        case Value::Type::String: return "String";
        case Value::Type::Array: return "Array";
        case Value::Type::Map: return "Object";
        case Value::Type::Object: {
            auto object = value.getObject();
            return object ? object->className() : "null";
        }
    }
    return "Object";
}

}  // namespace runtime
