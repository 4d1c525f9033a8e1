// Array counts against the bytes a frame has left, over every array of every
// class the command map decodes server frames into (found by walking the
// declarations, so a new message is checked without a new row).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/MessageCodec.h"

using namespace Socket;

namespace {

using Bytes = std::vector<uint8_t>;

// One array of a server message: the array fields from the message down, each
// but the last holding one element that leads to the next.
struct ArrayPath {
    int32_t id;
    const ClassInfo* message;
    std::vector<const FieldInfo*> fields;

    std::string name() const {
        std::string out = std::to_string(id) + " " + message->name();
        for (const FieldInfo* f : fields) out += "." + std::string(f->name);
        return out;
    }
};

void collectArrays(int32_t id, const ClassInfo& top, const ClassInfo& info, std::vector<const FieldInfo*>& path,
                   std::vector<ArrayPath>& out) {
    if (path.size() > 8) return;  // records do not nest this deep; a cycle would
    for (const FieldInfo* f : info.wireOrder()) {
        if (f->kind != FieldKind::Array) continue;
        path.push_back(f);
        out.push_back(ArrayPath{id, &top, path});
        if (f->element->kind == ElementKind::Record) collectArrays(id, top, f->element->record(), path, out);
        path.pop_back();
    }
}

const std::vector<ArrayPath>& serverArrays() {
    static const std::vector<ArrayPath> all = [] {
        std::vector<ArrayPath> out;
        const CommandMap map;
        for (int32_t id = 0; id < 65536; ++id) {
            const ClassInfo* info = map.classOf(id);
            if (!info) continue;
            std::vector<const FieldInfo*> path;
            collectArrays(id, *info, *info, path, out);
        }
        return out;
    }();
    return all;
}

// Zero bytes for the fields of `info` before `stop`, as the reader takes them:
// numbers 0, texts and arrays empty.
void zerosBefore(const ClassInfo& info, const FieldInfo* stop, Bytes& out) {
    uint32_t bitPos = 8;
    for (const FieldInfo* f : info.wireOrder()) {
        if (f == stop) return;
        uint32_t bits = f->kind == FieldKind::Int4 ? 4 : f->kind == FieldKind::Int2 ? 2 : f->kind == FieldKind::Int1 ? 1 : 0;
        if (bits) {
            if (bitPos + bits > 8) {
                out.push_back(0);
                bitPos = 0;
            }
            bitPos += bits;
            continue;
        }
        bitPos = 8;
        size_t width = f->kind == FieldKind::Int8 ? 1
                       : (f->kind == FieldKind::Int16 || f->kind == FieldKind::String || f->kind == FieldKind::Array) ? 2
                                                                                                                     : 4;
        out.insert(out.end(), width, 0);
    }
}

size_t elementWidth(const ElementInfo& e) {
    switch (e.kind) {
        case ElementKind::Int:
        case ElementKind::Uint: return 4;
        case ElementKind::String: return 2;
        case ElementKind::Int8:
        case ElementKind::Int16:
        case ElementKind::Int32: return 8;  // `size` and `value`
        case ElementKind::Record: return e.record().minWireSize();
    }
    return 0;
}

// A body of `size` bytes (a full frame's by default): the path's arrays each
// declare one element, the last `count`, and zero bytes fill the rest.
Bytes bodyFor(const ArrayPath& p, int16_t count, size_t size = MessageCodec::MAX_BODY) {
    Bytes body;
    const ClassInfo* info = p.message;
    for (size_t i = 0; i < p.fields.size(); ++i) {
        zerosBefore(*info, p.fields[i], body);
        const bool last = i + 1 == p.fields.size();
        const auto n = static_cast<uint16_t>(last ? count : 1);
        body.push_back(static_cast<uint8_t>(n >> 8));
        body.push_back(static_cast<uint8_t>(n));
        if (!last) info = &p.fields[i]->element->record();
    }
    body.resize(size, 0);
    return body;
}

// Bytes of bodyFor() before the elements of the path's last array.
size_t prefixSize(const ArrayPath& p) {
    Bytes prefix;
    const ClassInfo* info = p.message;
    for (size_t i = 0; i < p.fields.size(); ++i) {
        zerosBefore(*info, p.fields[i], prefix);
        prefix.insert(prefix.end(), 2, 0);
        if (i + 1 < p.fields.size()) info = &p.fields[i]->element->record();
    }
    return prefix.size();
}

// The least bytes the elements a decoded object holds would take on the wire,
// summed over all its arrays, nested ones and template elements included.
size_t heldBytes(Message& m) {
    size_t total = 0;
    for (const FieldInfo* f : m.classInfo().wireOrder()) {
        if (f->kind != FieldKind::Array) continue;
        const void* array = f->member(m);
        const size_t n = f->element->size(array);
        total += n * elementWidth(*f->element);
        if (f->element->kind != ElementKind::Record) continue;
        for (size_t i = 0; i < n; ++i)
            if (auto* el = static_cast<const Message*>(f->element->at(array, i)))
                total += heldBytes(const_cast<Message&>(*el));
    }
    return total;
}

// The array the path ends in, in a decoded object (null when a step is missing).
const void* arrayAt(Message& m, const ArrayPath& p) {
    Message* at = &m;
    for (size_t i = 0; i < p.fields.size(); ++i) {
        void* array = p.fields[i]->member(*at);
        if (i + 1 == p.fields.size()) return array;
        if (p.fields[i]->element->size(array) == 0) return nullptr;
        at = const_cast<Message*>(static_cast<const Message*>(p.fields[i]->element->at(array, 0)));
        if (!at) return nullptr;
    }
    return nullptr;
}

// Template elements that short records get back, and the one element that may
// end with the body.
constexpr size_t kSlack = 1024;

}  // namespace

TEST(ArrayCounts, EveryServerClassWithAnArrayIsWalked) {
    // The walk must find the arrays of the message that once took a gigabyte.
    std::vector<std::string> names;
    for (const ArrayPath& p : serverArrays()) names.push_back(p.name());
    EXPECT_GT(names.size(), 200u);
    EXPECT_NE(std::find(names.begin(), names.end(), "1100 SCMD1100.f_bHelpInfo.d_mercList"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "5006 SCMD5006.a_list.c_awards"), names.end());
}

// The largest count with a frame's worth of bytes after it: whatever the array,
// the object decoded holds no more elements than the body could carry.
TEST(ArrayCounts, NoDeclaredCountAllocatesMoreThanTheFrameHolds) {
    for (const ArrayPath& p : serverArrays()) {
        SCOPED_TRACE(p.name());
        const Bytes body = bodyFor(p, INT16_MAX);
        MessageCodec::DecodeResult r;
        auto made = MessageCodec::decodeNew(*p.message, body.data(), body.size(), r);
        EXPECT_LE(heldBytes(*made), body.size() + kSlack) << (r.malformed ? r.problem : "read");
        auto constructed = p.message->make();
        MessageCodec::decode(*constructed, body.data(), body.size());
        EXPECT_LE(heldBytes(*constructed), body.size() + kSlack);
    }
}

// The check is no stricter than the bytes: in a body that ends after the most
// whole elements a frame can hold, they are all read, and one more is refused.
TEST(ArrayCounts, TheLargestCountThatFitsIsReadAndOneMoreIsRefused) {
    size_t checked = 0;
    for (const ArrayPath& p : serverArrays()) {
        SCOPED_TRACE(p.name());
        const ElementInfo& e = *p.fields.back()->element;
        const size_t width = elementWidth(e);
        if (width == 0) {
            ADD_FAILURE() << "an array of records without fields: its count alone would allocate";
            continue;
        }
        const size_t before = prefixSize(p);
        const size_t fits = (MessageCodec::MAX_BODY - before) / width;
        if (fits >= static_cast<size_t>(INT16_MAX)) continue;  // a frame holds every count
        ++checked;
        const size_t size = before + fits * width;
        Bytes body = bodyFor(p, static_cast<int16_t>(fits), size);
        MessageCodec::DecodeResult r;
        auto made = MessageCodec::decodeNew(*p.message, body.data(), body.size(), r);
        EXPECT_FALSE(r.malformed) << r.problem;
        const void* array = arrayAt(*made, p);
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(e.size(array), fits);

        body = bodyFor(p, static_cast<int16_t>(fits + 1), size);
        MessageCodec::decodeNew(*p.message, body.data(), body.size(), r);
        EXPECT_TRUE(r.malformed);
        EXPECT_NE(r.problem.find("array count " + std::to_string(fits + 1) + " beyond the rest of the body"),
                  std::string::npos)
            << r.problem;
    }
    EXPECT_GT(checked, 100u);
}
