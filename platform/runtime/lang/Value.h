#pragma once
// Loosely typed value for the runtime's untyped data (Object, *, open records):
// undefined, null, Boolean, int, uint, Number, String, Array, an open object
// (name -> value), or a reference to any runtime::Object. Arrays and open objects
// are shared by reference, as in the runtime; so is the text of a long string,
// which never changes, so copies of a value never copy it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/lang/Object.h"

namespace runtime {

class Value;
using Array = std::vector<Value>;
using Map = std::map<std::string, Value>;  // ordered: iteration order is observable

// A value type carried by reference inside a Value (e.g. a Point as event data).
template <class T>
class Boxed : public Object {
public:
    explicit Boxed(T v) : value(std::move(v)) {}
    T value;
};

class Value {
public:
    enum class Type { Undefined, Null, Boolean, Int, Uint, Number, String, Array, Map, Object };
    struct UndefinedTag {};
    struct NullTag {};

    // Strings longer than this are held once and shared by every copy of the value.
    static constexpr size_t SHARED_TEXT_BYTES = 64;
    // Text made from an array (toString, and every coercion built on it) stops at
    // this many bytes, or after as many elements, with a trace line: shared arrays
    // can stand for far more text than memory holds.
    static constexpr size_t MAX_TEXT_BYTES = 64u * 1024u;

    Value() : mData(UndefinedTag{}) {}
    Value(std::nullptr_t) : mData(NullTag{}) {}
    Value(bool b) : mData(b) {}
    Value(int32_t i) : mData(i) {}
    Value(uint32_t u) : mData(u) {}
    Value(double d) : mData(d) {}
    Value(const char* s) : Value(std::string(s)) {}
    Value(char* s) : Value(static_cast<const char*>(s)) {}
    // A raw pointer would silently become a Boolean: an object reference is made
    // from its shared_ptr (obj->shared_from_this() for an object at hand).
    template <class T>
    Value(T*) = delete;
    Value(std::string s);
    Value(std::shared_ptr<Array> a) : mData(std::move(a)) {}
    Value(std::shared_ptr<Map> m) : mData(std::move(m)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : mData(std::shared_ptr<Object>(std::move(o))) {}
    // Other integer widths go through the runtime's int/uint/Number rules.
    Value(int64_t i);
    Value(long long i) : Value(static_cast<int64_t>(i)) {}

    [[nodiscard]] static Value undefined() { return Value(); }
    [[nodiscard]] static Value null() { return Value(nullptr); }
    [[nodiscard]] static Value array(Array items = {}) { return Value(std::make_shared<Array>(std::move(items))); }
    [[nodiscard]] static Value object(Map fields = {}) { return Value(std::make_shared<Map>(std::move(fields))); }
    template <class T>
    [[nodiscard]] static Value box(T v) { return Value(std::make_shared<Boxed<T>>(std::move(v))); }

    [[nodiscard]] Type type() const {
        size_t i = mData.index();
        return i == kSharedTextIndex ? Type::String : static_cast<Type>(i);
    }
    [[nodiscard]] bool isUndefined() const { return type() == Type::Undefined; }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    // null or undefined
    [[nodiscard]] bool isNullish() const {
        return isUndefined() || isNull() || (isObject() && !std::get<ObjectRef>(mData));
    }
    [[nodiscard]] bool isBoolean() const { return type() == Type::Boolean; }
    [[nodiscard]] bool isNumeric() const {
        return type() == Type::Int || type() == Type::Uint || type() == Type::Number;
    }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isMap() const { return type() == Type::Map; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // The runtime's coercions.
    [[nodiscard]] bool toBoolean() const;
    [[nodiscard]] double toNumber() const;
    [[nodiscard]] int32_t toInt() const;
    [[nodiscard]] uint32_t toUint() const;
    [[nodiscard]] std::string toString() const;

    // Typed access; an empty/null result when the value holds something else.
    [[nodiscard]] const std::string* getString() const {
        if (auto* s = std::get_if<std::string>(&mData)) return s;
        auto* shared = std::get_if<SharedText>(&mData);
        return shared ? shared->get() : nullptr;
    }
    [[nodiscard]] std::shared_ptr<Array> getArray() const;
    [[nodiscard]] std::shared_ptr<Map> getMap() const;
    [[nodiscard]] std::shared_ptr<Object> getObject() const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(getObject()); }
    template <class T>
    [[nodiscard]] const T* unbox() const {
        auto* ref = std::get_if<ObjectRef>(&mData);
        auto* b = ref ? dynamic_cast<Boxed<T>*>(ref->get()) : nullptr;
        return b ? &b->value : nullptr;
    }

    // Field of an open object (undefined when absent or not an object).
    [[nodiscard]] Value get(const std::string& name) const;
    [[nodiscard]] bool has(const std::string& name) const;
    // Sets a field; turns an undefined/null value into a new open object first.
    void set(const std::string& name, Value v);
    // Element of an array (undefined when out of range or not an array).
    [[nodiscard]] Value at(size_t index) const;
    [[nodiscard]] size_t length() const;  // array length, 0 otherwise

    // Strict equality (===): same type and value; references compare by identity;
    // int, uint and Number compare by numeric value.
    [[nodiscard]] bool strictEquals(const Value& other) const;
    [[nodiscard]] bool operator==(const Value& other) const { return strictEquals(other); }

private:
    using ObjectRef = std::shared_ptr<Object>;
    using SharedText = std::shared_ptr<const std::string>;
    static constexpr size_t kSharedTextIndex = 10;
    std::string arrayText() const;
    std::variant<UndefinedTag, NullTag, bool, int32_t, uint32_t, double, std::string,
                 std::shared_ptr<Array>, std::shared_ptr<Map>, ObjectRef, SharedText>
        mData;
};

// The class name the runtime's getQualifiedClassName gives for the value ("String",
// "Array", "null", an object's className()).
[[nodiscard]] std::string typeName(const Value& value);

}  // namespace runtime
