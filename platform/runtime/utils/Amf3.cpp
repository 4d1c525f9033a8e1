#include "platform/runtime/utils/Amf3.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"

namespace runtime {

namespace {

enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

[[noreturn]] void bad(const std::string& why) { throw RangeError("AMF3 data is invalid: " + why, 2006); }

class Reader {
public:
    Reader(ByteArray& b, const Amf3Limits& l) : mB(b), mL(l) {}

    Value value(uint64_t& nodes) {
        uint8_t marker = mB.readUnsignedByte();
        switch (marker) {
            case kUndefined: return count(nodes, 1), Value();
            case kNull: return count(nodes, 1), Value(nullptr);
            case kFalse: return count(nodes, 1), Value(false);
            case kTrue: return count(nodes, 1), Value(true);
            case kInteger: {
                uint32_t u = u29();
                int32_t i = (u & 0x10000000u) ? static_cast<int32_t>(u) - 0x20000000 : static_cast<int32_t>(u);
                count(nodes, 1);
                return Value(i);
            }
            case kDouble: return count(nodes, 1), Value(mB.readDouble());
            case kString: return count(nodes, 1), text();
            case kXmlDoc:
            case kXml:
            case kDate:
            case kByteArray: return simpleObject(marker, nodes);
            case kArray: return array(nodes);
            case kObject: return object(nodes);
            case kVectorInt:
            case kVectorUint:
            case kVectorDouble:
            case kVectorObject: return vector(marker, nodes);
            case kDictionary: return dictionary(nodes);
            default: throw TypeError("AMF3 data is invalid: unknown type marker " + std::to_string(marker), 1034);
        }
    }

private:
    struct ObjectEntry {
        Value value;
        bool complete = false;
        uint64_t nodes = 0;
        size_t depth = 0;         // where it was opened
        size_t height = 0;        // levels it spans, its shared parts expanded
        size_t outerDeepest = 0;  // the enclosing object's deepest level when it was opened
    };
    struct Traits {
        bool dynamic = false;
        std::vector<std::string> sealed;
    };

    void count(uint64_t& nodes, uint64_t n) {
        nodes += n;
        if (nodes > mL.maxNodes) bad("too many values (shared references expanded)");
    }

    // Bytes of text and byte arrays that the result holds, every copy counted.
    void held(size_t n) {
        mBytes += n;
        if (mBytes > mL.maxBytes) bad("too many bytes of text and byte arrays");
    }

    uint32_t u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = mB.readUnsignedByte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        return (v << 8) | mB.readUnsignedByte();
    }

    // A length or count from the data, checked against what remains (each item
    // takes at least `minBytes`).
    size_t sized(uint32_t n, size_t minBytes) {
        if (static_cast<uint64_t>(n) * minBytes > mB.bytesAvailable()) bad("count larger than the data");
        return n;
    }

    // The string table's entry of a string, new or referenced (a new one is counted).
    const Value& entry() {
        static const Value empty{std::string()};
        uint32_t h = u29();
        if (!(h & 1)) {
            size_t idx = h >> 1;
            if (idx >= mStrings.size()) bad("string reference out of range");
            return mStrings[idx];
        }
        size_t len = sized(h >> 1, 1);
        if (len == 0) return empty;
        held(len);
        std::string s(reinterpret_cast<const char*>(mB.data().data() + mB.position()), len);
        mB.setPosition(mB.position() + len);
        if (mStrings.size() + mImplicitNames >= mL.maxReferences) bad("too many strings");
        mStrings.emplace_back(std::move(s));
        return mStrings.back();
    }

    // A string value: a long one shares the table's text, a short one is a copy.
    Value text() {
        const Value& v = entry();
        size_t len = v.getString()->size();
        if (len <= Value::SHARED_TEXT_BYTES) held(len);
        return v;
    }

    // A string used as a name (member, class): always a copy.
    std::string string() {
        const std::string& s = *entry().getString();
        held(s.size());
        return s;
    }

    // Looks up an object reference; a reference to an object still being read is a cycle.
    // The object counts as nested here too: a writer puts it in full at whichever
    // of its places it meets first, so the depth limit holds for every place.
    Value reference(uint32_t h, uint64_t& nodes) {
        size_t idx = h >> 1;
        if (idx >= mObjects.size()) bad("object reference out of range");
        const ObjectEntry& e = mObjects[idx];
        if (!e.complete) bad("cyclic reference");
        if (mDepth + e.height > mL.maxDepth) bad("nesting too deep");
        mDeepest = std::max(mDeepest, mDepth + e.height);
        count(nodes, e.nodes);
        // A short text (XML) is copied into every place that refers to it.
        if (const std::string* s = e.value.getString(); s && s->size() <= Value::SHARED_TEXT_BYTES) held(s->size());
        return e.value;
    }

    size_t open() {
        if (mObjects.size() >= mL.maxReferences) bad("too many objects");
        if (++mDepth > mL.maxDepth) bad("nesting too deep");
        ObjectEntry& e = mObjects.emplace_back();
        e.depth = mDepth;
        e.outerDeepest = mDeepest;
        mDeepest = mDepth;
        return mObjects.size() - 1;
    }

    Value close(size_t idx, Value v, uint64_t own, uint64_t& nodes) {
        --mDepth;
        ObjectEntry& e = mObjects[idx];
        e.value = v;
        e.complete = true;
        e.nodes = own;
        e.height = mDeepest - e.depth + 1;
        mDeepest = std::max(e.outerDeepest, mDeepest);
        count(nodes, own);
        return v;
    }

    // A member name that the result holds without the data naming it (an index
    // of an array with named members): budgeted as a name of the data would be.
    void implicitName(const std::string& name) {
        held(name.size());
        if (mStrings.size() + ++mImplicitNames > mL.maxReferences) bad("too many strings");
    }

    Value simpleObject(uint8_t marker, uint64_t& nodes) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, nodes);
        size_t idx = open();
        Value v;
        if (marker == kDate) {
            v = Value(mB.readDouble());
        } else {
            size_t len = sized(h >> 1, 1);
            held(len);
            const uint8_t* p = mB.data().data() + mB.position();
            if (marker == kByteArray)
                v = Value(std::make_shared<ByteArray>(p, len));
            else
                v = Value(std::string(reinterpret_cast<const char*>(p), len));
            mB.setPosition(mB.position() + len);
        }
        return close(idx, v, 1, nodes);
    }

    Value array(uint64_t& nodes) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, nodes);
        size_t dense = sized(h >> 1, 1);
        size_t idx = open();
        uint64_t own = 1;
        std::shared_ptr<Map> named;
        for (;;) {
            std::string key = string();
            if (key.empty()) break;
            if (!named) named = std::make_shared<Map>();
            (*named)[key] = value(own);
        }
        auto items = std::make_shared<Array>();
        items->reserve(std::min<size_t>(dense, 1024));
        for (size_t i = 0; i < dense; ++i) items->push_back(value(own));
        if (!named) return close(idx, Value(items), own, nodes);
        for (size_t i = 0; i < items->size(); ++i) {
            std::string key = std::to_string(i);
            implicitName(key);
            (*named)[std::move(key)] = (*items)[i];
        }
        return close(idx, Value(named), own, nodes);
    }

    Value object(uint64_t& nodes) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, nodes);
        std::shared_ptr<const Traits> traits;
        if (!(h & 2)) {
            size_t ti = h >> 2;
            if (ti >= mTraits.size()) bad("traits reference out of range");
            traits = mTraits[ti];
        } else if (h & 4) {
            throw TypeError("AMF3 data is invalid: externalizable object of class \"" + string() + "\"", 1034);
        } else {
            auto fresh = std::make_shared<Traits>();
            fresh->dynamic = (h & 8) != 0;
            size_t sealedCount = sized(h >> 4, 1);
            // Typed objects are read as open objects; readers of plain data refuse them.
            if (!string().empty() && mL.anonymousOnly) throw TypeError("AMF3 data is invalid: typed object", 1034);
            for (size_t i = 0; i < sealedCount; ++i) {
                // An empty name ends a member list: no writer can give it back.
                if (fresh->sealed.emplace_back(string()).empty()) bad("empty member name");
            }
            if (mTraits.size() >= mL.maxReferences) bad("too many traits");
            mTraits.push_back(fresh);
            traits = std::move(fresh);
        }
        size_t idx = open();
        uint64_t own = 1;
        auto members = std::make_shared<Map>();
        for (const std::string& name : traits->sealed) {
            held(name.size());  // each object keeps its own copy of the name
            (*members)[name] = value(own);
        }
        if (traits->dynamic) {
            for (;;) {
                std::string key = string();
                if (key.empty()) break;
                (*members)[key] = value(own);
            }
        }
        return close(idx, Value(members), own, nodes);
    }

    Value vector(uint8_t marker, uint64_t& nodes) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, nodes);
        size_t width = marker == kVectorDouble ? 8 : marker == kVectorObject ? 1 : 4;
        size_t n = sized(h >> 1, width);
        mB.readUnsignedByte();  // fixed-length flag
        if (marker == kVectorObject) string();  // element type name
        size_t idx = open();
        uint64_t own = 1;
        auto items = std::make_shared<Array>();
        items->reserve(std::min<size_t>(n, 1024));
        for (size_t i = 0; i < n; ++i) {
            if (marker == kVectorInt) items->push_back(Value(mB.readInt()));
            else if (marker == kVectorUint) items->push_back(Value(mB.readUnsignedInt()));
            else if (marker == kVectorDouble) items->push_back(Value(mB.readDouble()));
            else { items->push_back(value(own)); continue; }
            count(own, 1);
        }
        return close(idx, Value(items), own, nodes);
    }

    Value dictionary(uint64_t& nodes) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, nodes);
        size_t n = sized(h >> 1, 2);
        mB.readUnsignedByte();  // weak keys flag
        size_t idx = open();
        uint64_t own = 1;
        auto dict = std::make_shared<Dictionary>();
        for (size_t i = 0; i < n; ++i) {
            Value k = value(own);
            if (const std::string* name = k.getString()) held(name->size());  // the key's slot is a copy
            Value v = value(own);
            dict->set(k, std::move(v));
        }
        return close(idx, Value(dict), own, nodes);
    }

    ByteArray& mB;
    const Amf3Limits& mL;
    std::vector<Value> mStrings;
    std::vector<ObjectEntry> mObjects;
    std::vector<std::shared_ptr<const Traits>> mTraits;
    uint64_t mBytes = 0;
    size_t mDepth = 0;
    size_t mDeepest = 0;  // the deepest level reached inside the object being read
    size_t mImplicitNames = 0;
};

// What the reader accepts by default: nothing deeper is written.
constexpr size_t kMaxWriteDepth = Amf3Limits{}.maxDepth;

class Writer {
public:
    explicit Writer(ByteArray& b) : mB(b) {}

    void value(const Value& v) {
        switch (v.type()) {
            case Value::Type::Undefined: mB.writeByte(kUndefined); return;
            case Value::Type::Null: mB.writeByte(kNull); return;
            case Value::Type::Boolean: mB.writeByte(v.toBoolean() ? kTrue : kFalse); return;
            case Value::Type::Int:
            case Value::Type::Uint:
            case Value::Type::Number: number(v.toNumber()); return;
            case Value::Type::String:
                mB.writeByte(kString);
                string(*v.getString());
                return;
            case Value::Type::Array: array(v); return;
            case Value::Type::Map: map(v); return;
            case Value::Type::Object: object(v); return;
        }
    }

private:
    void u29(uint32_t v) {
        if (v >= 0x20000000u) throw RangeError("AMF3: value too large for an integer field", 2006);
        if (v < 0x80) {
            mB.writeByte(static_cast<int32_t>(v));
        } else if (v < 0x4000) {
            mB.writeByte(static_cast<int32_t>((v >> 7) | 0x80));
            mB.writeByte(static_cast<int32_t>(v & 0x7F));
        } else if (v < 0x200000) {
            mB.writeByte(static_cast<int32_t>((v >> 14) | 0x80));
            mB.writeByte(static_cast<int32_t>(((v >> 7) & 0x7F) | 0x80));
            mB.writeByte(static_cast<int32_t>(v & 0x7F));
        } else {
            mB.writeByte(static_cast<int32_t>((v >> 22) | 0x80));
            mB.writeByte(static_cast<int32_t>(((v >> 15) & 0x7F) | 0x80));
            mB.writeByte(static_cast<int32_t>(((v >> 8) & 0x7F) | 0x80));
            mB.writeByte(static_cast<int32_t>(v & 0xFF));
        }
    }

    uint32_t length(size_t n) {
        if (n >= 0x10000000u) throw RangeError("AMF3: too many items", 2006);
        return static_cast<uint32_t>(n << 1) | 1u;
    }

    void number(double d) {
        bool integral = std::isfinite(d) && d == std::floor(d) && d >= -268435456.0 && d <= 268435455.0 &&
                        !(d == 0 && std::signbit(d));
        if (integral) {
            mB.writeByte(kInteger);
            u29(static_cast<uint32_t>(static_cast<int32_t>(d)) & 0x1FFFFFFFu);
        } else {
            mB.writeByte(kDouble);
            mB.writeDouble(d);
        }
    }

    void string(const std::string& s) {
        if (s.empty()) {
            mB.writeByte(0x01);
            return;
        }
        // A long text shared by many values is found by its address, not compared
        // byte by byte per reference.
        auto same = mStringAt.find(&s);
        if (same != mStringAt.end()) {
            u29(static_cast<uint32_t>(same->second << 1));
            return;
        }
        auto it = mStrings.find(s);
        if (it != mStrings.end()) {
            if (s.size() > Value::SHARED_TEXT_BYTES) mStringAt.emplace(&s, it->second);
            u29(static_cast<uint32_t>(it->second << 1));
            return;
        }
        if (s.size() > Value::SHARED_TEXT_BYTES) mStringAt.emplace(&s, mStrings.size());
        mStrings.emplace(s, mStrings.size());
        u29(length(s.size()));
        mB.writeUTFBytes(s);
    }

    // Writes a reference and returns true when `p` was written before; else records it.
    // A reference into a value still being written (a cycle) would never read back.
    bool seen(const void* p) {
        auto it = mObjects.find(p);
        if (it != mObjects.end()) {
            if (mOpen.count(p)) throw RangeError("AMF3: a value that contains itself cannot be written", 2006);
            u29(static_cast<uint32_t>(it->second << 1));
            return true;
        }
        mObjects.emplace(p, mObjects.size());
        return false;
    }

    // Marks an object as being written for the life of the scope.
    struct Writing {
        Writing(Writer& w, const void* p) : w(w), p(p) { w.mOpen.insert(p); }
        ~Writing() { w.mOpen.erase(p); }
        Writer& w;
        const void* p;
    };

    struct Depth {
        explicit Depth(size_t& d) : d(d) {
            if (++d > kMaxWriteDepth) {
                --d;
                throw RangeError("AMF3: nesting too deep to write", 2006);
            }
        }
        ~Depth() { --d; }
        size_t& d;
    };

    void array(const Value& v) {
        auto a = v.getArray();
        mB.writeByte(kArray);
        if (seen(a.get())) return;
        Depth guard(mDepth);
        Writing writing(*this, a.get());
        u29(length(a->size()));
        mB.writeByte(0x01);  // no named members
        for (const Value& item : *a) value(item);
    }

    void map(const Value& v) {
        auto m = v.getMap();
        mB.writeByte(kObject);
        if (seen(m.get())) return;
        Depth guard(mDepth);
        Writing writing(*this, m.get());
        if (mAnonymousTraits < 0) {
            mAnonymousTraits = mTraitsCount++;
            mB.writeByte(0x0B);  // traits inline, dynamic, no sealed members
            string("");          // anonymous class
        } else {
            u29(static_cast<uint32_t>(mAnonymousTraits << 2) | 1u);
        }
        for (const auto& [name, item] : *m) {
            if (name.empty()) continue;  // the empty name ends the member list
            string(name);
            value(item);
        }
        mB.writeByte(0x01);
    }

    void object(const Value& v) {
        auto o = v.getObject();
        if (auto bytes = std::dynamic_pointer_cast<ByteArray>(o)) {
            mB.writeByte(kByteArray);
            if (seen(bytes.get())) return;
            Depth guard(mDepth);  // the reader counts it as a level of its own
            u29(length(bytes->length()));
            mB.writeRaw(bytes->data().data(), bytes->length());
            return;
        }
        if (auto dict = std::dynamic_pointer_cast<Dictionary>(o)) {
            mB.writeByte(kDictionary);
            if (seen(dict.get())) return;
            Depth guard(mDepth);
            Writing writing(*this, dict.get());
            u29(length(dict->size()));
            mB.writeByte(0x00);  // strong keys
            dict->forEach([this](const Value& k, const Value& item) {
                value(k);
                value(item);
            });
            return;
        }
        // Objects without a serial form travel as null, as functions do in the runtime.
        mB.writeByte(kNull);
    }

    ByteArray& mB;
    std::map<std::string, size_t> mStrings;
    std::unordered_map<const std::string*, size_t> mStringAt;  // shared texts (they outlive the write)
    std::unordered_map<const void*, size_t> mObjects;
    std::unordered_set<const void*> mOpen;  // objects being written now
    int mAnonymousTraits = -1;
    int mTraitsCount = 0;
    size_t mDepth = 0;
};

}  // namespace

namespace {
// AMF3 is big-endian whatever byte order the array is set to.
struct BigEndianScope {
    explicit BigEndianScope(ByteArray& b) : b(b), previous(b.endian()) { b.setEndian(ByteArray::ENDIAN_BIG); }
    ~BigEndianScope() { b.setEndian(previous); }
    ByteArray& b;
    std::string previous;
};
}  // namespace

Value readObject(ByteArray& bytes, const Amf3Limits& limits) {
    size_t start = bytes.position();
    BigEndianScope order(bytes);
    try {
        Reader r(bytes, limits);
        uint64_t nodes = 0;
        return r.value(nodes);
    } catch (...) {
        bytes.setPosition(start);
        throw;
    }
}

void writeObject(ByteArray& bytes, const Value& value) {
    BigEndianScope order(bytes);
    Writer w(bytes);
    w.value(value);
}

}  // namespace runtime
