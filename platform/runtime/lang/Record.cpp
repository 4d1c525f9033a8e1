/*
 * Moves dynamic Values in and out of a record's C++ members by field name. Record::setField and
 * getField look the name up in the table that the virtual fields() returns, and the Field found
 * there turns its stored offset into a member address and converts according to its kind.
 * RecordFields::add gathers the fields from a probe object, then the FieldTable constructor joins
 * them to the base class's fields and builds the name index.
 */
#include "platform/runtime/lang/Record.h"

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace runtime {

namespace {

std::vector<std::string_view> namesOf(const std::vector<FieldTable::Field>& fields) {
    std::vector<std::string_view> names;
    names.reserve(fields.size());
    for (const FieldTable::Field& f : fields) names.push_back(f.name);
    return names;
}

}  // namespace

// The casts from void* are unchecked, so kind must match the member's real type; recordFieldKind
// derives it from that type. A Number 12.7 goes into an Int field as 12, and -1 into a Uint field
// as 4294967295.
void FieldTable::Field::set(Record& record, const Value& v) const {
    void* p = address(record);
    switch (kind) {
        case FieldKind::Boolean: *static_cast<bool*>(p) = v.toBoolean(); break;
        case FieldKind::Int: *static_cast<int32_t*>(p) = v.toInt(); break;
        case FieldKind::Uint: *static_cast<uint32_t*>(p) = v.toUint(); break;
        case FieldKind::Number: *static_cast<double*>(p) = v.toNumber(); break;
        // toString gives the words "null" and "undefined" for those values, so without this test
        // they would be stored as real text.
        case FieldKind::String: *static_cast<std::string*>(p) = v.isNullish() ? std::string() : v.toString(); break;
        case FieldKind::OptionalString:
            *static_cast<std::optional<std::string>*>(p) =
                v.isNullish() ? std::nullopt : std::optional<std::string>(v.toString());
            break;
        case FieldKind::Untyped: *static_cast<Value*>(p) = v; break;
        case FieldKind::Array:
            // Checked before the write, so a throw leaves the old array in place. An accepted
            // array is shared with the value, not copied.
            if (!v.isNullish() && !v.isArray())
                throw TypeError("Error #1034: Type Coercion failed: cannot convert " + v.toString() +
                                    " to Array (field " + std::string(name) + ").",
                                1034);
            *static_cast<std::shared_ptr<Array>*>(p) = v.isNullish() ? nullptr : v.getArray();
            break;
    }
}

Value FieldTable::Field::get(const Record& record) const {
    const void* p = address(const_cast<Record&>(record));  // only read
    switch (kind) {
        case FieldKind::Boolean: return Value(*static_cast<const bool*>(p));
        case FieldKind::Int: return Value(*static_cast<const int32_t*>(p));
        case FieldKind::Uint: return Value(*static_cast<const uint32_t*>(p));
        case FieldKind::Number: return Value(*static_cast<const double*>(p));
        case FieldKind::String: return Value(*static_cast<const std::string*>(p));
        case FieldKind::OptionalString: {
            const auto& s = *static_cast<const std::optional<std::string>*>(p);
            // A field assigned undefined therefore reads back as null.
            return s ? Value(*s) : Value(nullptr);
        }
        case FieldKind::Untyped: return *static_cast<const Value*>(p);
        case FieldKind::Array: {
            const auto& a = *static_cast<const std::shared_ptr<Array>*>(p);
            return a ? Value(a) : Value(nullptr);
        }
    }
    return Value();
}

FieldTable::FieldTable(const char* name, Factory make, const FieldTable* base, std::vector<Field> own)
    : mName(name), mMake(make), mBase(base) {
    // Offsets are counted from the Record base, so the base class's entries hold unchanged in a
    // derived object.
    if (base) mFields = base->mFields;
    mFields.insert(mFields.end(), own.begin(), own.end());
    // find uses the index's answer as a subscript into mFields, so the index is built last and the
    // order of mFields must not change afterwards.
    mIndex = FieldIndex(namesOf(mFields));
}

const FieldTable::Field* FieldTable::find(std::string_view name) const {
    size_t i = mIndex.find(name);
    return i == FieldIndex::npos ? nullptr : &mFields[i];
}

std::vector<std::string> FieldTable::names() const {
    std::vector<std::string> out;
    out.reserve(mFields.size());
    for (const Field& f : mFields) out.emplace_back(f.name);
    return out;
}

bool FieldTable::describes(const FieldTable& derived) const {
    // Tables are compared by address, which relies on one table per record class. The walk goes
    // from derived towards its bases, so a base's table describes a derived one but not the
    // reverse.
    for (const FieldTable* t = &derived; t; t = t->mBase)
        if (t == this) return true;
    return false;
}

void detail::RecordFields::add(const char* name, FieldKind kind, const void* member) {
    // The offset is measured on the probe and reused for every object of the class.
    mOwn.push_back(FieldTable::Field{name, kind, fieldOffset(mProbe, member)});
}

std::string Record::className() const { return fields().name(); }

bool Record::setField(std::string_view name, const Value& value) {
    const FieldTable::Field* f = fields().find(name);
    if (!f) return false;
    f->set(*this, value);
    return true;
}

Value Record::getField(std::string_view name) const {
    const FieldTable::Field* f = fields().find(name);
    return f ? f->get(*this) : Value();
}

}  // namespace runtime
