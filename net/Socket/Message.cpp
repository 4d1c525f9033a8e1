/*
 * Builds the tables by which message fields are found, ordered and measured. MessageFields::add
 * records each field with its offset from a probe object, and ClassInfo joins these to the base
 * class's fields, sorts them by name and adds up the least wire size. The element tables at the
 * end give untyped access to arrays of plain values.
 */
#include "net/Socket/Message.h"

#include "net/Socket/MessageDefine.h"

namespace Socket {

ClassInfo::ClassInfo(const char* name, Factory make, const ClassInfo* base, std::vector<FieldInfo> own)
    : mName(name), mMake(make) {
    if (base) mFields = base->mFields;
    mFields.insert(mFields.end(), own.begin(), own.end());
    std::vector<std::string_view> names;
    names.reserve(mFields.size());
    for (const FieldInfo& f : mFields) names.push_back(f.name);
    mIndex = runtime::FieldIndex(names);
    // The wire order is the order by name. Equal names cannot occur in one class.
    mOrder.reserve(mFields.size());
    // These pointers lead into mFields, so it must not grow after this point. Moving a ClassInfo
    // keeps them valid, because a moved vector hands over its storage.
    for (const runtime::FieldIndex::Entry& e : mIndex.byName()) mOrder.push_back(&mFields[e.position]);
    // As the reader takes them: a bit field starts a new byte when none is under
    // way or its bits do not fit in the rest of it; any other field ends the byte.
    uint32_t bitPos = 8;
    // In wire order, Int4, Int4, Int1 take 2 bytes: the first two share one and the last opens
    // another. Int4, Int8, Int4 take 3, since the Int8 ends the shared byte.
    for (const FieldInfo* f : mOrder) {
        uint32_t bits = f->kind == FieldKind::Int4 ? 4 : f->kind == FieldKind::Int2 ? 2 : f->kind == FieldKind::Int1 ? 1 : 0;
        if (bits) {
            if (bitPos + bits > 8) {
                ++mMinWireSize;
                bitPos = 0;
            }
            bitPos += bits;
            continue;
        }
        bitPos = 8;
        switch (f->kind) {
            case FieldKind::Int8: mMinWireSize += 1; break;
            case FieldKind::Int16:
            case FieldKind::String:
            case FieldKind::Array: mMinWireSize += 2; break;
            default: mMinWireSize += 4; break;  // int, uint, Number, Int32
        }
    }
}

const FieldInfo* ClassInfo::find(std::string_view name) const {
    size_t i = mIndex.find(name);
    return i == runtime::FieldIndex::npos ? nullptr : &mFields[i];
}

std::string Message::className() const { return classInfo().name(); }

std::vector<std::string> ClassInfo::fieldNames() const {
    std::vector<std::string> names;
    names.reserve(mOrder.size());
    for (const FieldInfo* f : mOrder) names.emplace_back(f->name);
    return names;
}

namespace detail {

bool skipArrayTemplates = false;

void MessageFields::add(const char* name, FieldKind kind, const void* member, const ElementInfo* element,
                        ArrayTemplate arrayTemplate) {
    mOwn.push_back(FieldInfo{name, kind, runtime::fieldOffset(mProbe, member), element, arrayTemplate});
}

namespace {

// The array arrives as void*, so T must match the vector's real element type. Fill and At do not
// check the index; append resizes before it fills for that reason.
template <class T, ElementKind K>
constexpr ElementInfo plainElements() {
    using V = std::vector<T>;
    return ElementInfo{
        K,
        nullptr,
        [](const void* a) { return static_cast<const V*>(a)->size(); },
        [](ElementInfo::Op op, void* a, size_t n) -> void* {
            auto& v = *static_cast<V*>(a);
            switch (op) {
                case ElementInfo::Op::Resize: v.resize(n); return nullptr;
                case ElementInfo::Op::Fill: v[n] = T(); break;
                case ElementInfo::Op::At: break;
            }
            return &v[n];
        },
    };
}

}  // namespace

// constinit has these tables ready before any dynamic initialization, so static objects elsewhere
// can point to them in any order.
constinit const ElementInfo intElements = plainElements<int32_t, ElementKind::Int>();
constinit const ElementInfo uintElements = plainElements<uint32_t, ElementKind::Uint>();
constinit const ElementInfo stringElements = plainElements<std::string, ElementKind::String>();
constinit const ElementInfo int8Elements = plainElements<Int8, ElementKind::Int8>();
constinit const ElementInfo int16Elements = plainElements<Int16, ElementKind::Int16>();
constinit const ElementInfo int32Elements = plainElements<Int32, ElementKind::Int32>();

}  // namespace detail
}  // namespace Socket
