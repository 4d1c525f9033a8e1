#pragma once
// The anchors of record classes: VELMORA_DEFINE_RECORDS(Cls, ...) in one .cpp,
// inside the classes' namespace, compiles each class's field table, factory,
// constructor, destructor and virtuals (see Record.h).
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

// Collects a record class's fields from its visitor, by the members' types.
class RecordFields {
public:
    explicit RecordFields(const Record& probe) : mProbe(&probe) {}

    template <class B>
    void base() {
        mBase = &B::describe();
    }
    template <class M, class... Default>
    void field(const char* name, M& m, const Default&...) {
        add(name, recordFieldKind<M>(), &m);
    }

    FieldTable table(const char* name, FieldTable::Factory make) {
        return FieldTable(name, make, mBase, std::move(mOwn));
    }

private:
    void add(const char* name, FieldKind kind, const void* member);

    const Record* mProbe;
    const FieldTable* mBase = nullptr;
    std::vector<FieldTable::Field> mOwn;
};

// One allocation per record (a table makes one per row).
template <class C>
std::shared_ptr<Record> makeRecord() {
    return std::make_shared<C>();
}

template <class C>
FieldTable describeRecord() {
    C probe;
    RecordFields v(probe);
    C::velmoraFields(v, probe);
    return v.table(C::velmoraClassName, &makeRecord<C>);
}

}  // namespace runtime::detail

#define VELMORA_DEFINE_RECORD_(Cls) \
    Cls::Cls() = default;           \
    VELMORA_FIELDS_DEFINE_(Cls, ::runtime::FieldTable, fields, ::runtime::detail::describeRecord)
#define VELMORA_DEFINE_RECORDS(...) VELMORA_PP_FOR_EACH(VELMORA_DEFINE_RECORD_, __VA_ARGS__)
