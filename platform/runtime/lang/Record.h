#pragma once
// Typed records filled by field name from loosely typed rows (binary tables,
// XML tables). A record class declares its fields once, with VELMORA_RECORD,
// and names itself in one VELMORA_DEFINE_RECORDS line of a .cpp (RecordDefine.h),
// where its field table is compiled:
//
//   class ItemCfg : public runtime::Record {
//   public:
//       VELMORA_RECORD(ItemCfg,
//           (int32_t, id),
//           (std::string, name, "none"))
//   };
//   // ItemCfg.cpp, or the package's Records.cpp:
//   VELMORA_DEFINE_RECORDS(ItemCfg)
//
// Field types: bool, int32_t, uint32_t, double, std::string,
// std::optional<std::string>, runtime::Value (untyped) and
// std::shared_ptr<runtime::Array>. A default initialises the member; without
// one it starts 0, false, empty, null or undefined. VELMORA_RECORD_EXTENDS(Cls,
// Base, ...) adds fields to a record base class's.
//
// Assigning a Value to a field converts it as the runtime converts a dynamic
// value assigned to a typed field: int by ToInt32, uint by ToUint32, Number by
// ToNumber, Boolean by truth, String by its text (null stays null in an optional
// string, "" in a plain one), an untyped field unchanged, an Array field only
// from an array (or null).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/lang/Fields.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

class Record;

// The declared type of a field, for readers whose rule depends on it (an XML
// attribute makes a Boolean field true whatever its text).
enum class FieldKind : uint8_t { Boolean, Int, Uint, Number, String, OptionalString, Untyped, Array };

// The description of one record class: its factory and its fields.
class FieldTable {
public:
    struct Field {
        std::string_view name;
        FieldKind kind;
        uint32_t offset;  // from the object's Record base

        void* address(Record& r) const { return reinterpret_cast<char*>(&r) + offset; }

        // Assigns with the runtime's conversion; throws TypeError (and nothing
        // changes) when the value cannot take the type.
        void set(Record& record, const Value& value) const;
        Value get(const Record& record) const;
    };
    using Factory = std::shared_ptr<Record> (*)();

    // `base`: the table of the record base class; its fields come first.
    FieldTable(const char* name, Factory make, const FieldTable* base, std::vector<Field> own);
    FieldTable(FieldTable&&) = default;

    const char* name() const { return mName; }
    std::shared_ptr<Record> make() const { return mMake(); }
    const Field* find(std::string_view name) const;
    // Field names, base class first, each in declaration order.
    std::vector<std::string> names() const;
    // True for this table and the tables of classes derived from its class.
    bool describes(const FieldTable& derived) const;

private:
    const char* mName;
    Factory mMake;
    const FieldTable* mBase;
    std::vector<Field> mFields;  // base class's first
    FieldIndex mIndex;
};

class Record : public Object {
public:
    virtual const FieldTable& fields() const = 0;
    std::string className() const override;

    bool hasField(std::string_view name) const { return fields().find(name) != nullptr; }
    // Assigns with the runtime's conversion; false (and nothing changes) when the
    // record has no such field. Throws TypeError when the value cannot take the type.
    bool setField(std::string_view name, const Value& value);
    // Undefined when the record has no such field.
    Value getField(std::string_view name) const;
};

}  // namespace runtime

#define VELMORA_RECORD_MEMBER_(entry) VELMORA_RECORD_MEMBER_I_ entry
#define VELMORA_RECORD_MEMBER_I_(T_, N_, ...) T_ N_{__VA_ARGS__};

// A record class whose only base is runtime::Record.
#define VELMORA_RECORD(Cls, ...) \
    VELMORA_FIELDS_CLASS_(Cls, ::runtime::FieldTable, fields, VELMORA_RECORD_MEMBER_, , __VA_ARGS__)
// A record class derived from another record class `Base`: its fields join Base's.
#define VELMORA_RECORD_EXTENDS(Cls, Base, ...)                                                        \
    VELMORA_FIELDS_CLASS_(Cls, ::runtime::FieldTable, fields, VELMORA_RECORD_MEMBER_, \
                          v.template base<Base>();, __VA_ARGS__)
