/*
 * Checks message classes from tables by walking the field descriptions each class gives of itself,
 * so no message type is named here. One half renders a message as text and the other fills it with
 * sample values; both go through the fields in wire order and switch on the field kind to learn
 * the C++ type behind an untyped pointer. Records inside arrays lead back into the same functions.
 * The expect functions combine these with the codec and compare whole rows at a time.
 */
#include "tests/support/MessageTables.h"

#include <gtest/gtest.h>

#include <sstream>

#include "net/Socket/CommandMap.h"
#include "net/Socket/Message.h"
#include "net/Socket/MessageCodec.h"

namespace testsupport {

using Socket::ElementInfo;
using Socket::ElementKind;
using Socket::FieldInfo;
using Socket::FieldKind;
using Socket::Message;

namespace {

// Reads a field as T. The cast from void* is unchecked, so T must be the type that belongs to
// f.kind. The const_cast is there because member() wants a mutable message; the result is handed
// out as const again.
template <class T>
const T& memberAs(const Message& m, const FieldInfo& f) {
    return *static_cast<const T*>(f.member(const_cast<Message&>(m)));
}

// Keeps a null integer object apart from one holding 0: the first gives null, the second 0.
template <class T>
std::string nullableInt(const runtime::Nullable<T>& v) {
    return v.isNull() ? "null" : std::to_string(v->value);
}

// The quotes tell an empty text, shown as "", from a null one, shown as null. Quotes inside the
// text are not escaped.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Renders element i of an array whose element type is known only through e. Depth matters for
// records alone; the other kinds look the same either way.
std::string renderElement(const ElementInfo& e, const void* array, size_t i, Depth depth) {
    const void* at = e.at(array, i);
    switch (e.kind) {
        case ElementKind::Int: return std::to_string(*static_cast<const int32_t*>(at));
        case ElementKind::Uint: return std::to_string(*static_cast<const uint32_t*>(at));
        case ElementKind::String: return quoted(*static_cast<const std::string*>(at));
        case ElementKind::Int8: return std::to_string(static_cast<const common::BaseData::Int8*>(at)->value);
        case ElementKind::Int16: return std::to_string(static_cast<const common::BaseData::Int16*>(at)->value);
        case ElementKind::Int32: return std::to_string(static_cast<const common::BaseData::Int32*>(at)->value);
        case ElementKind::Record: {
            auto* record = static_cast<const Message*>(at);
            // Must come before the lines that use the record: a null element has no class info of
            // its own, so the name comes from the element description.
            if (!record) return e.record().name();
            if (depth == Depth::Shallow) return std::string("new ") + record->classInfo().name();
            // Goes back through renderValues, so nested records open up to any depth, as in {a=1
            // list=[{b=2}]}.
            return "{" + renderValues(*record, depth) + "}";
        }
    }
    return "?";
}

std::string renderField(const Message& m, const FieldInfo& f, Depth depth) {
    switch (f.kind) {
        case FieldKind::Int: return std::to_string(memberAs<int32_t>(m, f));
        case FieldKind::Uint: return std::to_string(memberAs<uint32_t>(m, f));
        case FieldKind::Number: {
            // A stream prints 3.0 as 3, where std::to_string would give 3.000000; the expected
            // texts rely on the short form.
            std::ostringstream out;
            out << memberAs<double>(m, f);
            return out.str();
        }
        case FieldKind::String: {
            auto& s = memberAs<Socket::String>(m, f);
            return s.isNull() ? "null" : quoted(*s);
        }
        case FieldKind::Int8: return nullableInt(memberAs<runtime::Nullable<Socket::Int8>>(m, f));
        case FieldKind::Int16: return nullableInt(memberAs<runtime::Nullable<Socket::Int16>>(m, f));
        case FieldKind::Int32: return nullableInt(memberAs<runtime::Nullable<Socket::Int32>>(m, f));
        case FieldKind::Int4: return nullableInt(memberAs<runtime::Nullable<Socket::Int4>>(m, f));
        case FieldKind::Int2: return nullableInt(memberAs<runtime::Nullable<Socket::Int2>>(m, f));
        case FieldKind::Int1: return nullableInt(memberAs<runtime::Nullable<Socket::Int1>>(m, f));
        case FieldKind::Array: {
            const void* array = f.member(const_cast<Message&>(m));
            std::string out = "[";
            // The comma goes before every element but the first, so an empty array gives [] and
            // two ints give [1,2].
            for (size_t i = 0, n = f.element->size(array); i < n; ++i)
                out += (i ? "," : "") + renderElement(*f.element, array, i, depth);
            return out + "]";
        }
    }
    return "?";
}

void fillElement(const ElementInfo& e, void* array, int32_t v) {
    // Emptied first so that the array ends up with exactly one element, whatever it held before.
    e.resize(array, 0);
    void* at = e.append(array);
    switch (e.kind) {
        case ElementKind::Int: *static_cast<int32_t*>(at) = v; break;
        case ElementKind::Uint: *static_cast<uint32_t*>(at) = static_cast<uint32_t>(v); break;
        // Turns 1 into "a" and 3 into "c"; values above 26 run past the letter z.
        case ElementKind::String:
            *static_cast<std::string*>(at) = std::string(1, static_cast<char>('a' + v - 1));
            break;
        case ElementKind::Int8: *static_cast<Socket::Int8*>(at) = Socket::Int8(v); break;
        case ElementKind::Int16: *static_cast<Socket::Int16*>(at) = Socket::Int16(v); break;
        case ElementKind::Int32: *static_cast<Socket::Int32*>(at) = Socket::Int32(v); break;
        // The value v is not used here: the record numbers its own fields from 1 again.
        case ElementKind::Record: fillSample(*static_cast<Message*>(at)); break;
    }
}

}  // namespace

// The separator depends on out being empty, so there is no space at either end; a class without
// fields gives an empty text.
std::string renderValues(const Message& message, Depth depth) {
    std::string out;
    for (const FieldInfo* f : message.classInfo().wireOrder())
        out += (out.empty() ? "" : " ") + std::string(f->name) + "=" + renderField(message, *f, depth);
    return out;
}

void fillSample(Message& message) {
    int32_t k = 0;
    for (const FieldInfo* f : message.classInfo().wireOrder()) {
        // Counts every field, whatever its kind, so the value shows the position: the third field
        // gets 3, or "c" for a text. Two fields swapped on the wire therefore change the bytes.
        int32_t v = ++k;
        void* at = f->member(message);
        switch (f->kind) {
            case FieldKind::Int: *static_cast<int32_t*>(at) = v; break;
            case FieldKind::Uint: *static_cast<uint32_t*>(at) = static_cast<uint32_t>(v); break;
            case FieldKind::Number: *static_cast<double*>(at) = v; break;
            case FieldKind::String:
                *static_cast<Socket::String*>(at) = std::string(1, static_cast<char>('a' + v - 1));
                break;
            case FieldKind::Int8: *static_cast<runtime::Nullable<Socket::Int8>*>(at) = Socket::Int8(v); break;
            case FieldKind::Int16: *static_cast<runtime::Nullable<Socket::Int16>*>(at) = Socket::Int16(v); break;
            case FieldKind::Int32: *static_cast<runtime::Nullable<Socket::Int32>*>(at) = Socket::Int32(v); break;
            case FieldKind::Int4: *static_cast<runtime::Nullable<Socket::Int4>*>(at) = Socket::Int4(v); break;
            case FieldKind::Int2: *static_cast<runtime::Nullable<Socket::Int2>*>(at) = Socket::Int2(v); break;
            case FieldKind::Int1: *static_cast<runtime::Nullable<Socket::Int1>*>(at) = Socket::Int1(v); break;
            case FieldKind::Array: fillElement(*f->element, at, v); break;
        }
    }
}

// EXPECT rather than ASSERT is used in these checks, so one failing row does not hide the rows
// after it; the class name in the output tells which row failed.
void expectFieldOrders(std::span<const OrderRow> rows) {
    for (auto& row : rows) {
        std::string names;
        for (auto& n : row.info.fieldNames()) names += (names.empty() ? "" : " ") + n;
        EXPECT_EQ(names, row.order) << row.info.name();
    }
}

void expectDecodes(std::span<const DecodeRow> rows) {
    for (auto& row : rows) {
        // Records have id 0 and no command of their own, so the map is asked only for real ids.
        // The addresses are compared: it must be the same class description, not just an equal
        // one.
        if (row.id > 0) {
            EXPECT_EQ(Socket::CommandMap::getInstance().classOf(row.id), &row.info) << row.id;
        }
        auto m = row.info.make();
        auto r = Socket::MessageCodec::decode(*m, row.fixture.data(), row.fixture.size());
        EXPECT_FALSE(r.malformed) << row.info.name() << ": " << r.problem;
        // Guards against a fixture with bytes left over, which the rendered values alone would not
        // show.
        EXPECT_EQ(r.consumed, row.fixture.size()) << row.info.name();
        EXPECT_EQ(r.shortRecords, 0u) << row.info.name();
        EXPECT_EQ(renderValues(*m), row.values) << row.info.name();
    }
}

void expectDefaults(std::span<const DefaultRow> rows) {
    // Shallow, so that a prototype record in an array shows as its class name and not as its
    // fields.
    for (auto& row : rows) EXPECT_EQ(renderValues(*row.info.make(), Depth::Shallow), row.values) << row.info.name();
}

void expectEncodes(std::span<const EncodeRow> rows) {
    for (auto& row : rows) {
        auto m = row.info.make();
        fillSample(*m);
        // A new buffer for each row, so that the bytes of one message are not compared along with
        // those of the next.
        MessageBytes out;
        Socket::MessageCodec::encodeMessage(*m, out);
        EXPECT_EQ(out, row.expected) << row.info.name();
    }
}

}  // namespace testsupport
