#pragma once
// The anchors of record classes: VELMORA_DEFINE_RECORDS(Cls, ...) in one .cpp
// compiles each class's field table, factory and virtuals (see Record.h).
#include <memory>
#include <type_traits>

#include "platform/runtime/lang/Record.h"

namespace runtime::detail {

template <class T>
constexpr FieldKind recordFieldKind() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, uint32_t>) return FieldKind::Uint;
    else if constexpr (std::is_same_v<T, double>) return FieldKind::Number;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) return FieldKind::OptionalString;
    else if constexpr (std::is_same_v<T, Value>) return FieldKind::Untyped;
    else if constexpr (std::is_same_v<T, std::shared_ptr<Array>>) return FieldKind::Array;
    else static_assert(sizeof(T) == 0, "unsupported record field type");
}

// Collects a record class's fields from its visitor.
struct RecordFields {
    const FieldTable* baseTable = nullptr;
    std::vector<FieldTable::Field> own;

    void base(const FieldTable& table) { baseTable = &table; }
    template <class T, auto M>
    void field(std::string_view name) {
        own.push_back(FieldTable::Field{name, recordFieldKind<T>(), &memberAddress<Record, M>});
    }
};

template <class C>
std::shared_ptr<Record> makeRecord() {
    return std::make_shared<C>();
}

template <class C>
FieldTable describeRecord() {
    RecordFields v;
    C::velmoraFields(v);
    return FieldTable(C::velmoraClassName, &makeRecord<C>, v.baseTable, std::move(v.own));
}

}  // namespace runtime::detail

#define VELMORA_DEFINE_RECORD_(Cls) \
    VELMORA_FIELDS_DEFINE_(Cls, ::runtime::FieldTable, fields, ::runtime::detail::describeRecord)
#define VELMORA_DEFINE_RECORDS(...) VELMORA_PP_FOR_EACH(VELMORA_DEFINE_RECORD_, __VA_ARGS__)
