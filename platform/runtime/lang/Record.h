#pragma once
// Typed records filled by field name from loosely typed rows (binary tables,
// XML tables, server records). A record class declares its fields once, in a
// static FieldTable of name + member pointer; assigning a Value to a field
// converts it as the runtime converts a dynamic value assigned to a typed
// field: int by ToInt32, uint by ToUint32, Number by ToNumber, Boolean by truth,
// String by its text (null stays null in an optional string, "" in a plain one),
// an untyped field (Value) unchanged, an Array field only from an array (or null).
//
//   class ItemCfg : public runtime::Record {
//   public:
//       int32_t id = 0;
//       std::string name;
//       const runtime::FieldTable& fields() const override { return table(); }
//       static const runtime::FieldTable& table() {
//           static const runtime::FieldTable t = runtime::FieldTable()
//               .field("id", &ItemCfg::id).field("name", &ItemCfg::name);
//           return t;
//       }
//   };
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

class Record;

// The declared type of a field, for readers whose rule depends on it (an XML
// attribute makes a Boolean field true whatever its text).
enum class FieldKind { Boolean, Int, Uint, Number, String, OptionalString, Untyped, Array };

class FieldTable {
public:
    using Setter = std::function<void(Record&, const Value&)>;
    using Getter = std::function<Value(const Record&)>;
    struct Field {
        std::string name;
        FieldKind kind;
        Setter set;
        Getter get;
    };

    // `base`: the table of the base record class; its fields come first.
    explicit FieldTable(const FieldTable* base = nullptr) : mBase(base) {}

    template <class T, class M>
    FieldTable& field(std::string name, M T::*member) {
        static_assert(std::is_base_of_v<Record, T>, "a field table describes a runtime::Record");
        Field f;
        f.name = std::move(name);
        f.kind = kindOf<M>();
        f.set = [member, n = f.name](Record& r, const Value& v) { static_cast<T&>(r).*member = coerce<M>(v, n); };
        f.get = [member](const Record& r) { return toValue(static_cast<const T&>(r).*member); };
        mFields.push_back(std::move(f));
        return *this;
    }

    const Field* find(std::string_view name) const {
        for (const Field& f : mFields)
            if (f.name == name) return &f;
        return mBase ? mBase->find(name) : nullptr;
    }

    // Field names, base class first, each in declaration order.
    std::vector<std::string> names() const {
        std::vector<std::string> out = mBase ? mBase->names() : std::vector<std::string>();
        for (const Field& f : mFields) out.push_back(f.name);
        return out;
    }

    template <class M>
    static constexpr FieldKind kindOf() {
        if constexpr (std::is_same_v<M, bool>) return FieldKind::Boolean;
        else if constexpr (std::is_same_v<M, int32_t>) return FieldKind::Int;
        else if constexpr (std::is_same_v<M, uint32_t>) return FieldKind::Uint;
        else if constexpr (std::is_same_v<M, double>) return FieldKind::Number;
        else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
        else if constexpr (std::is_same_v<M, std::optional<std::string>>) return FieldKind::OptionalString;
        else if constexpr (std::is_same_v<M, Value>) return FieldKind::Untyped;
        else return FieldKind::Array;
    }

    template <class M>
    static M coerce(const Value& v, const std::string& field) {
        if constexpr (std::is_same_v<M, bool>) {
            return v.toBoolean();
        } else if constexpr (std::is_same_v<M, int32_t>) {
            return v.toInt();
        } else if constexpr (std::is_same_v<M, uint32_t>) {
            return v.toUint();
        } else if constexpr (std::is_same_v<M, double>) {
            return v.toNumber();
        } else if constexpr (std::is_same_v<M, std::string>) {
            return v.isNullish() ? std::string() : v.toString();
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            return v.isNullish() ? std::nullopt : std::optional<std::string>(v.toString());
        } else if constexpr (std::is_same_v<M, Value>) {
            return v;
        } else if constexpr (std::is_same_v<M, std::shared_ptr<Array>>) {
            if (v.isNullish()) return nullptr;
            if (!v.isArray())
                throw TypeError("Error #1034: Type Coercion failed: cannot convert " + v.toString() +
                                    " to Array (field " + field + ").",
                                1034);
            return v.getArray();
        } else {
            static_assert(sizeof(M) == 0, "unsupported record field type");
        }
    }

private:
    template <class M>
    static Value toValue(const M& m) {
        if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            return m ? Value(*m) : Value(nullptr);
        } else if constexpr (std::is_same_v<M, std::shared_ptr<Array>>) {
            return m ? Value(m) : Value(nullptr);
        } else {
            return Value(m);
        }
    }

    const FieldTable* mBase;
    std::vector<Field> mFields;
};

class Record : public Object {
public:
    virtual const FieldTable& fields() const = 0;

    bool hasField(std::string_view name) const { return fields().find(name) != nullptr; }
    // Assigns with the runtime's conversion; false (and nothing changes) when the
    // record has no such field. Throws TypeError when the value cannot take the type.
    bool setField(std::string_view name, const Value& value) {
        const FieldTable::Field* f = fields().find(name);
        if (!f) return false;
        f->set(*this, value);
        return true;
    }
    // Undefined when the record has no such field.
    Value getField(std::string_view name) const {
        const FieldTable::Field* f = fields().find(name);
        return f ? f->get(*this) : Value();
    }
};

}  // namespace runtime
