#include "platform/runtime/lang/Value.h"

#include <cmath>
#include <limits>

#include "platform/runtime/lang/Convert.h"

namespace runtime {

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
            return !(d == 0 || std::isnan(d));
        }
        case Type::String: return !std::get<std::string>(mData).empty();
        case Type::Object: return std::get<ObjectRef>(mData) != nullptr;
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
        case Type::String: return stringToNumber(std::get<std::string>(mData));
        case Type::Array: {
            // The runtime converts through the joined text: [] is 0, [5] is 5.
            return stringToNumber(toString());
        }
        case Type::Object: return std::get<ObjectRef>(mData) ? std::numeric_limits<double>::quiet_NaN() : 0;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

int32_t Value::toInt() const {
    if (type() == Type::Int) return std::get<int32_t>(mData);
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
        case Type::String: return std::get<std::string>(mData);
        case Type::Array: {
            std::string out;
            const auto& a = *std::get<std::shared_ptr<Array>>(mData);
            for (size_t i = 0; i < a.size(); ++i) {
                if (i) out += ',';
                if (!a[i].isNullish()) out += a[i].toString();
            }
            return out;
        }
        case Type::Map: return "[object Object]";
        case Type::Object: {
            const auto& o = std::get<ObjectRef>(mData);
            return o ? "[object " + o->className() + "]" : "null";
        }
    }
    return "";
}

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
    if (isUndefined() || isNull()) mData = std::make_shared<Map>();
    auto* m = std::get_if<std::shared_ptr<Map>>(&mData);
    if (m && *m) (**m)[name] = std::move(v);
}

Value Value::at(size_t index) const {
    auto* a = std::get_if<std::shared_ptr<Array>>(&mData);
    if (!a || !*a || index >= (*a)->size()) return Value();
    return (**a)[index];
}

size_t Value::length() const {
    auto* a = std::get_if<std::shared_ptr<Array>>(&mData);
    return (a && *a) ? (*a)->size() : 0;
}

bool Value::strictEquals(const Value& other) const {
    if (isNumeric() && other.isNumeric()) return toNumber() == other.toNumber();
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return true;
        case Type::Boolean: return std::get<bool>(mData) == std::get<bool>(other.mData);
        case Type::String: return std::get<std::string>(mData) == std::get<std::string>(other.mData);
        case Type::Array: return std::get<std::shared_ptr<Array>>(mData) == std::get<std::shared_ptr<Array>>(other.mData);
        case Type::Map: return std::get<std::shared_ptr<Map>>(mData) == std::get<std::shared_ptr<Map>>(other.mData);
        case Type::Object: return std::get<ObjectRef>(mData) == std::get<ObjectRef>(other.mData);
        default: return false;
    }
}

}  // namespace runtime
