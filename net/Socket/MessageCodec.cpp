/*
 * Turns message objects into big-endian bytes and back, driven by each class's field table in wire
 * order. Writing goes from encodeFrame through encode to encodeMessage, which putArray calls again
 * for record elements. Reading goes from decode or decodeNew through readMessage to readRecord,
 * which recurses through readArray, with one Reader holding the position and one Counters the
 * tally for all levels. Broken input travels as a Malformed exception that readMessage turns into
 * result fields, while a body ending between fields just stops the record. The unset-field
 * reporter and the template-skipping flag are globals shared by all calls.
 */
#include "net/Socket/MessageCodec.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "net/Socket/MessageDefine.h"
#include "platform/runtime/lang/Error.h"

namespace Socket {

namespace {

// Shared by all encoding calls; putBitField tests it for null before each use, so setting nullptr
// turns reporting off.
MessageCodec::UnsetFieldReporter gUnsetReporter = nullptr;

// ---- writing ------------------------------------------------------------------

void put8(std::vector<uint8_t>& out, uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
// High byte first whatever the host's byte order: 0x1234 goes out as 12 34. Bits above the low 16
// are dropped, so callers check their ranges first.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    out.insert(out.end(), b, b + 2);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                    static_cast<uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

void putString(std::vector<uint8_t>& out, std::string_view s) {
    // The length prefix has 16 bits. Without this check a text of 65536 bytes would be announced
    // as length 0 and its bytes read as the following fields.
    if (s.size() > MessageCodec::MAX_STRING)
        throw runtime::RangeError("Error #2006: The supplied index is out of bounds. (text of " +
                                      std::to_string(s.size()) + " bytes)",
                                  2006);
    put16(out, static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// A Number travels as a 32-bit float, so precision is lost: 0.1 comes back as the nearest float
// widened to double, not as 0.1.
void putNumber(std::vector<uint8_t>& out, double v) {
    float f;
    // NaN is written as 0. Values beyond the float range become infinity explicitly, because
    // converting such a double to float is undefined in C++.
    if (std::isnan(v)) f = 0.0f;
    else if (std::fabs(v) > std::numeric_limits<float>::max()) f = v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    else f = static_cast<float>(v);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    put32(out, bits);
}

// Keeps the low `width` bits without a range check: in 8 bits -1 goes out as FF, and 300 as 2C
// (44). Any width other than 8 or 16 is written as 32 bits.
void putInWidth(std::vector<uint8_t>& out, int32_t value, int width) {
    auto u = static_cast<uint32_t>(value);
    if (width == 8) put8(out, u);
    else if (width == 16) put16(out, u);
    else put32(out, u);
}

template <class T>
void putBitField(std::vector<uint8_t>& out, const void* addr, int width, const Message& m, const FieldInfo& f) {
    const auto& n = *static_cast<const runtime::Nullable<T>*>(addr);
    // A null still takes up its full width, since the reader finds fields by position alone and a
    // missing byte would shift all that follow.
    if (n.isNull()) {
        if (gUnsetReporter) gUnsetReporter(m.classInfo().name(), f.name);
        putInWidth(out, 0, width);
        return;
    }
    putInWidth(out, n->value, width);
}

template <class T>
void putNarrow(std::vector<uint8_t>& out, const void* addr) {
    // No coding of its own: an object of another class goes out as its fields
    // in name order, `size` then `value`.
    const auto& n = *static_cast<const runtime::Nullable<T>*>(addr);
    // Unlike putBitField, a null here adds no bytes and is not reported.
    if (n.isNull()) return;
    put32(out, static_cast<uint32_t>(n->size));
    put32(out, static_cast<uint32_t>(n->value));
}

void putBitElement(std::vector<uint8_t>& out, const common::BaseData::BaseInt& el, int width, MessageCodec::Writer writer) {
    // For an Int8 element of value 5 the client form is the single byte 05; the server form is 8
    // bytes, the last four being 00 00 00 05.
    if (writer == MessageCodec::Writer::Client) return putInWidth(out, el.value, width);
    put32(out, static_cast<uint32_t>(el.size));
    put32(out, static_cast<uint32_t>(el.value));
}

void putArray(std::vector<uint8_t>& out, const void* addr, const ElementInfo& e, MessageCodec::Writer writer) {
    size_t n = e.size(addr);
    // The limit is 32767 rather than 65535 because readArray takes the count as a signed 16-bit
    // number; 32768 would come back negative and be read as an empty array.
    if (n > MessageCodec::MAX_ARRAY)
        throw runtime::RangeError("Error #2006: The supplied index is out of bounds. (array of " + std::to_string(n) +
                                      " elements)",
                                  2006);
    put16(out, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        const void* el = e.at(addr, i);
        switch (e.kind) {
            case ElementKind::Int: put32(out, static_cast<uint32_t>(*static_cast<const int32_t*>(el))); break;
            case ElementKind::Uint: put32(out, *static_cast<const uint32_t*>(el)); break;
            case ElementKind::String: putString(out, *static_cast<const std::string*>(el)); break;
            case ElementKind::Int8: putBitElement(out, *static_cast<const Int8*>(el), 8, writer); break;
            case ElementKind::Int16: putBitElement(out, *static_cast<const Int16*>(el), 16, writer); break;
            case ElementKind::Int32: putBitElement(out, *static_cast<const Int32*>(el), 32, writer); break;
            // Record elements carry no length or marker of their own, so a null one still counts
            // in the array's count but contributes no bytes.
            case ElementKind::Record:
                // An element standing for the class itself has no fields to write.
                if (el) MessageCodec::encodeMessage(*static_cast<const Message*>(el), out, writer);
                break;
        }
    }
}

// ---- reading ------------------------------------------------------------------

struct Malformed {
    // Text for DecodeResult::problem; readMessage catches the exception, so it does not leave the
    // codec.
    std::string what;
};

// A cursor over the caller's bytes, which it neither owns nor copies. `pos` moves only after
// need() has passed, so it never exceeds `size` and remaining() cannot wrap around.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    size_t remaining() const { return size - pos; }
    void need(size_t n, const char* what) const {
        if (remaining() < n) throw Malformed{what};
    }
    uint32_t u8(const char* what) {
        need(1, what);
        return data[pos++];
    }
    uint32_t u16(const char* what) {
        need(2, what);
        uint32_t v = (uint32_t(data[pos]) << 8) | data[pos + 1];
        pos += 2;
        return v;
    }
    uint32_t u32(const char* what) {
        need(4, what);
        uint32_t v = (uint32_t(data[pos]) << 24) | (uint32_t(data[pos + 1]) << 16) | (uint32_t(data[pos + 2]) << 8) |
                     data[pos + 3];
        pos += 4;
        return v;
    }
    std::string string() {
        uint32_t n = u16("body ends inside a text length");
        // The two length bytes are already consumed when this throws, so `pos` then stands just
        // after them. The check comes before the string is built, so a false length allocates
        // nothing.
        need(n, "text longer than the rest of the body");
        std::string s(reinterpret_cast<const char*>(data + pos), n);
        pos += n;
        return s;
    }
};

struct Counters {
    // Nested records count separately: if the last array element runs out of bytes and its parent
    // has further fields to read, both add one.
    size_t shortRecords = 0;
};

// `bare`: the object was made without the template elements of its arrays.
void readRecord(Message& m, const ClassInfo& info, Reader& r, Counters& c, bool bare);

// Objects made while one lives leave out the template elements of their arrays.
struct SkipTemplates {
    // The destructor sets the flag to false rather than to its earlier value, so guards must not
    // be nested. Each one should cover just the making of an object, not the reading of it.
    SkipTemplates() { detail::skipArrayTemplates = true; }
    ~SkipTemplates() { detail::skipArrayTemplates = false; }
};

// Makes element i of a record array without the templates of its own arrays,
// which reading it replaces.
Message& freshElement(const ElementInfo& e, void* array, size_t i) {
    // The guard ends on return, before readRecord fills the element, so the flag is off again when
    // nested arrays are read or restored.
    SkipTemplates skip;
    return *static_cast<Message*>(e.fill(array, i));
}

// The templates a constructor gives the arrays from `from` on, which a record made
// bare lacks when the body ends before them.
void restoreTemplates(Message& m, const std::vector<const FieldInfo*>& order, size_t from) {
    // Arrays before `from` were already read from the body and must keep what they got; adding a
    // template there would put a false element into real data.
    for (size_t i = from; i < order.size(); ++i) {
        const FieldInfo& f = *order[i];
        if (f.kind != FieldKind::Array || f.arrayTemplate == ArrayTemplate::None) continue;
        void* array = f.member(m);
        if (f.arrayTemplate == ArrayTemplate::Proto && f.element->kind == ElementKind::Record) {
            f.element->append(array);  // a fresh object, with its own templates
            continue;
        }
        f.element->resize(array, 1);  // the class itself (a null element) or a zero value
    }
}

// Bytes one whole element takes at the least. An integer object is read as a
// record of two ints, `size` then `value`.
size_t minElementSize(const ElementInfo& e) {
    // These sizes must match what readArray consumes for each kind, since countFits relies on
    // them. A string needs at least its 2-byte length; the bit-width objects take 8 bytes whatever
    // their declared width.
    switch (e.kind) {
        case ElementKind::Int:
        case ElementKind::Uint: return 4;
        case ElementKind::String: return 2;
        case ElementKind::Int8:
        case ElementKind::Int16:
        case ElementKind::Int32: return 8;
        case ElementKind::Record: return e.record().minWireSize();
    }
    return 1;
}

// Whether `count` elements can come from `remaining` bytes. Elements read as
// records (and only they) may end with the body, but only the last one can:
// after it no byte is left for the others. So every element before the last
// needs its whole width and the last at least one byte, and no count allocates
// more elements than the body could hold.
bool countFits(const ElementInfo& e, size_t count, size_t width, size_t remaining) {
    // Also avoids dividing by zero below.
    if (width == 0) return true;  // elements without fields: the count alone is read
    bool records = e.kind != ElementKind::Int && e.kind != ElementKind::Uint && e.kind != ElementKind::String;
    if (!records) return count <= remaining / width;
    // With width 8 and 17 bytes left, 16 / 8 = 2 allows three elements (8 + 8 + 1). With 16 bytes
    // left, 15 / 8 = 1 allows only two. `count` must be at least 1, which readArray ensures, or
    // the subtraction would wrap.
    return remaining > 0 && count - 1 <= (remaining - 1) / width;
}

// A bit-width object read as a record of its two fields, `size` then `value`.
void readIntObject(common::BaseData::BaseInt& el, Reader& r, Counters& c) {
    // Ending exactly before `size` or before `value` is a short record and keeps the constructor's
    // values for the rest; ending within the four bytes of either is malformed.
    if (r.remaining() == 0) {
        ++c.shortRecords;
        return;
    }
    el.size = static_cast<int32_t>(r.u32("body ends inside an array element"));
    if (r.remaining() == 0) {
        ++c.shortRecords;
        return;
    }
    el.value = static_cast<int32_t>(r.u32("body ends inside an array element"));
}

void readArray(void* addr, const ElementInfo& e, Reader& r, Counters& c) {
    // Signed on purpose of the check below: FFFF becomes -1 and yields no elements, like a count
    // of 0.
    auto count = static_cast<int16_t>(r.u16("body ends inside an array count"));
    // Done after the count is read, so a body that ends inside the count leaves the array
    // untouched, and before the test for zero, so an empty array on the wire does not keep its
    // template.
    e.popBack(addr);  // the template element
    if (count <= 0) return;
    auto n = static_cast<size_t>(count);
    const size_t width = minElementSize(e);
    if (!countFits(e, n, width, r.remaining()))
        throw Malformed{"array count " + std::to_string(n) + " beyond the rest of the body (" +
                        std::to_string(r.remaining()) + " bytes, " + std::to_string(width) + " per element)"};
    // Elements that remain after popBack stay in front, and the new ones are placed behind them,
    // which matters when decode() fills an object that already holds data.
    size_t first = e.size(addr);
    // Record slots start out null and are filled one by one; if an element turns out malformed,
    // the slots after it stay null.
    e.resize(addr, first + n);
    for (size_t i = 0; i < n; ++i) {
        if (e.kind == ElementKind::Record) {
            readRecord(freshElement(e, addr, first + i), e.record(), r, c, true);
            continue;
        }
        void* el = e.fill(addr, first + i);
        switch (e.kind) {
            case ElementKind::Int: *static_cast<int32_t*>(el) = static_cast<int32_t>(r.u32("body ends inside an array element")); break;
            case ElementKind::Uint: *static_cast<uint32_t*>(el) = r.u32("body ends inside an array element"); break;
            case ElementKind::String: *static_cast<std::string*>(el) = r.string(); break;
            case ElementKind::Int8: readIntObject(*static_cast<Int8*>(el), r, c); break;
            case ElementKind::Int16: readIntObject(*static_cast<Int16*>(el), r, c); break;
            case ElementKind::Int32: readIntObject(*static_cast<Int32*>(el), r, c); break;
            case ElementKind::Record: break;
        }
    }
}

void readRecord(Message& m, const ClassInfo& info, Reader& r, Counters& c, bool bare) {
    // The bit state belongs to one record: a nested record starts with a fresh byte and never
    // takes up bits left over by its parent.
    bool haveBits = false;
    uint32_t bitByte = 0;
    uint32_t bitPos = 0;
    const auto& order = info.wireOrder();
    for (size_t index = 0; index < order.size(); ++index) {
        const FieldInfo* f = order[index];
        // Zero marks every kind that is not packed into bits, and is used as "not a bit field"
        // below.
        int width = f->kind == FieldKind::Int4 ? 4 : f->kind == FieldKind::Int2 ? 2 : f->kind == FieldKind::Int1 ? 1 : 0;
        // A narrow field whose bits already sit in the byte under way is read even
        // when no further byte is left, so the last byte's fields are not lost.
        bool fromCurrentByte = width && haveBits && bitPos + static_cast<uint32_t>(width) <= 8;
        // Running out of bytes here is not an error: this field and the later ones keep their
        // present values, and a bare object gets its missing templates back.
        if (r.remaining() == 0 && !fromCurrentByte) {
            ++c.shortRecords;
            if (bare) restoreTemplates(m, order, index);
            return;
        }
        // A wider field or an array ends the current byte. Its unread bits are dropped, and the
        // next narrow field fetches a new byte.
        if (!width) haveBits = false;
        void* addr = f->member(m);
        switch (f->kind) {
            case FieldKind::Int: *static_cast<int32_t*>(addr) = static_cast<int32_t>(r.u32("body ends inside an int")); break;
            case FieldKind::Uint: *static_cast<uint32_t*>(addr) = r.u32("body ends inside a uint"); break;
            case FieldKind::Number: {
                uint32_t bits = r.u32("body ends inside a Number");
                float v;
                std::memcpy(&v, &bits, 4);
                *static_cast<double*>(addr) = v;
                break;
            }
            case FieldKind::String: *static_cast<String*>(addr) = r.string(); break;
            // The cast to a signed type of the same width restores the sign that putInWidth cut
            // off: FF gives -1, and in the 16-bit case 8000 gives -32768.
            case FieldKind::Int8:
                *static_cast<runtime::Nullable<Int8>*>(addr) = Int8(static_cast<int8_t>(r.u8("body ends inside an Int8")));
                break;
            case FieldKind::Int16:
                *static_cast<runtime::Nullable<Int16>*>(addr) = Int16(static_cast<int16_t>(r.u16("body ends inside an Int16")));
                break;
            case FieldKind::Int32:
                *static_cast<runtime::Nullable<Int32>*>(addr) = Int32(static_cast<int32_t>(r.u32("body ends inside an Int32")));
                break;
            case FieldKind::Int4:
            case FieldKind::Int2:
            case FieldKind::Int1: {
                auto w = static_cast<uint32_t>(width);
                // A field never straddles two bytes. After an Int4 and an Int2, another Int4 (6 +
                // 4 > 8) starts a new byte and the two remaining bits are skipped.
                if (!haveBits || bitPos + w > 8) {
                    bitByte = r.u8("body ends before a bit field");
                    bitPos = 0;
                    haveBits = true;
                }
                // Fields are taken from the high bits down, unsigned. The byte A7 read as Int4,
                // Int2, Int2 gives 10, 1 and 3; the mask removes the bits already used, which the
                // shift pushed above bit 7.
                auto v = static_cast<int32_t>(((bitByte << bitPos) & 255u) >> (8 - w));
                bitPos += w;
                if (f->kind == FieldKind::Int4) *static_cast<runtime::Nullable<Int4>*>(addr) = Int4(v);
                else if (f->kind == FieldKind::Int2) *static_cast<runtime::Nullable<Int2>*>(addr) = Int2(v);
                else *static_cast<runtime::Nullable<Int1>*>(addr) = Int1(v);
                break;
            }
            case FieldKind::Array: readArray(addr, *f->element, r, c); break;
        }
    }
}

}  // namespace

void MessageCodec::setUnsetFieldReporter(UnsetFieldReporter reporter) { gUnsetReporter = reporter; }

void MessageCodec::encodeFrame(uint16_t id, const MessageBody& body, std::vector<uint8_t>& out, Writer writer) {
    constexpr size_t kHeader = 4;
    // Room for the header is reserved first and filled in at the end, because the body's size is
    // known only once it is encoded. If encoding throws, `out` holds zeros there and must not be
    // sent.
    out.clear();
    out.resize(kHeader);
    encode(body, out, writer);
    size_t size = out.size() - kHeader;
    if (size > MAX_BODY)
        throw runtime::RangeError("message " + std::to_string(id) + " has a body of " + std::to_string(size) +
                                      " bytes, more than a frame carries",
                                  2006);
    // The length counts the id but not itself: a 5-byte body with id 0x0102 starts 00 07 01 02. At
    // MAX_BODY this is 65535, the most two bytes can hold.
    size_t length = size + 2;
    out[0] = static_cast<uint8_t>(length >> 8);
    out[1] = static_cast<uint8_t>(length);
    out[2] = static_cast<uint8_t>(id >> 8);
    out[3] = static_cast<uint8_t>(id);
}

void MessageCodec::encodeMessage(const Message& message, std::vector<uint8_t>& out, Writer writer) {
    auto& m = const_cast<Message&>(message);  // member addresses are only read
    // The bytes hold no field names or tags, so both sides must agree on this order and on each
    // field's kind.
    for (const FieldInfo* f : message.classInfo().wireOrder()) {
        const void* addr = f->member(m);
        switch (f->kind) {
            case FieldKind::Int: put32(out, static_cast<uint32_t>(*static_cast<const int32_t*>(addr))); break;
            case FieldKind::Uint: put32(out, *static_cast<const uint32_t*>(addr)); break;
            case FieldKind::Number: putNumber(out, *static_cast<const double*>(addr)); break;
            case FieldKind::String: {
                const auto& s = *static_cast<const String*>(addr);
                // A null text goes out as one space (00 01 20), distinct from an empty one (00
                // 00), and the reader gets a space back, not null.
                putString(out, s.isNull() ? std::string_view(" ") : std::string_view(*s));
                break;
            }
            case FieldKind::Int8: putBitField<Int8>(out, addr, 8, message, *f); break;
            case FieldKind::Int16: putBitField<Int16>(out, addr, 16, message, *f); break;
            case FieldKind::Int32: putBitField<Int32>(out, addr, 32, message, *f); break;
            case FieldKind::Int4: putNarrow<Int4>(out, addr); break;
            case FieldKind::Int2: putNarrow<Int2>(out, addr); break;
            case FieldKind::Int1: putNarrow<Int1>(out, addr); break;
            case FieldKind::Array: putArray(out, addr, *f->element, writer); break;
        }
    }
}

void MessageCodec::encode(const MessageBody& body, std::vector<uint8_t>& out, Writer writer) {
    const auto& v = body.value();
    // The case numbers are positions in the variant. If its alternatives are reordered, the cases
    // must follow, or std::get throws std::bad_variant_access. Index 0 is a body without bytes.
    switch (v.index()) {
        case 0: break;
        case 1: put32(out, static_cast<uint32_t>(std::get<int32_t>(v))); break;
        case 2: put32(out, std::get<uint32_t>(v)); break;
        case 3: putString(out, std::get<std::string>(v)); break;
        case 4: putInWidth(out, std::get<Int8>(v).value, 8); break;
        case 5: putInWidth(out, std::get<Int16>(v).value, 16); break;
        case 6: putInWidth(out, std::get<Int32>(v).value, 32); break;
        case 7: encodeMessage(*std::get<std::shared_ptr<const Message>>(v), out, writer); break;
    }
}

namespace {

void readMessage(Message& into, const uint8_t* data, size_t size, bool bare, MessageCodec::DecodeResult& result) {
    Reader r{data, size};
    Counters c;
    // Only Malformed is caught here; other exceptions, such as a failed allocation, reach the
    // caller. Fields read before the failure stay in `into`.
    try {
        readRecord(into, into.classInfo(), r, c, bare);
    } catch (const Malformed& m) {
        result.malformed = true;
        result.problem = m.what;
    }
    // Set in both outcomes. Bytes left over after the last field are not an error, so callers who
    // care must compare this with `size`.
    result.consumed = r.pos;
    result.shortRecords = c.shortRecords;
}

}  // namespace

MessageCodec::DecodeResult MessageCodec::decode(Message& into, const uint8_t* data, size_t size) {
    DecodeResult result;
    // Not bare: the caller made the object, so its arrays already hold whatever its constructor
    // gave them and nothing needs restoring.
    readMessage(into, data, size, false, result);
    return result;
}

std::shared_ptr<Message> MessageCodec::decodeNew(const ClassInfo& info, const uint8_t* data, size_t size,
                                                 DecodeResult& result) {
    std::shared_ptr<Message> message;
    {
        // The block ends the guard before reading starts. restoreTemplates appends elements that
        // need templates of their own, so the flag must be off by then.
        SkipTemplates skip;
        message = info.make();
    }
    result = DecodeResult();
    readMessage(*message, data, size, true, result);
    // The object is returned even after a malformed body, partly filled, so callers have to look
    // at `result` and not at the pointer.
    return message;
}

}  // namespace Socket
