/*
 * Turns loosely typed data objects into typed messages and messages into frames for the client.
 * messageFor finds the class of a message id and makes the message, then fillRecord walks the
 * class's fields in wire order, going through fillField and fillElement and back to itself for
 * records inside arrays. A value that does not fit throws with the path to it, so a data mistake
 * can be found by its place. Times written from the clock are worked out on the way, and the
 * AnswerClock passed along is marked when one was used.
 */
#include "server/game/MessageData.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "net/Socket/CommandMap.h"
#include "net/Socket/MessageCodec.h"
#include "platform/runtime/utils/ByteArray.h"

namespace server::game {

namespace {

using Socket::ElementKind;
using Socket::FieldKind;

[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// "now", "now+S", "now-S": the clock's seconds plus or minus S.
double clockTime(const std::string& text, AnswerClock* clock, const std::string& where) {
    // A caller that passes no clock takes fixed values only.
    if (!clock) refuse(where, "a time from the clock (" + text + ") is not taken here");
    double offset = 0;
    // Anything after "now" has to be a sign and 1 to 12 digits, so a word that merely begins with
    // "now" is refused. At most 12 digits also keeps the conversion exact in a double.
    if (text.size() > 3) {
        const char sign = text[3];
        const std::string digits = text.substr(4);
        if ((sign != '+' && sign != '-') || digits.empty() || digits.size() > 12 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            refuse(where, "a time from the clock is written now, now+S or now-S, not " + text);
        offset = std::stod(digits);
        if (offset > double(AnswerClock::MAX_CLOCK_OFFSET))
            refuse(where, "a time from the clock lies at most " + std::to_string(AnswerClock::MAX_CLOCK_OFFSET) +
                              " seconds away");
        if (sign == '-') offset = -offset;
    }
    // Tells the caller that the value depends on the time of filling. With the clock at 1000,
    // "now-60" gives 940.
    clock->used = true;
    return double(clock->now) + offset;
}

// Reads a whole number within lo and hi, both included. A text is taken only when it begins with
// "now"; the clock result then passes the same range check as a plain number.
int64_t integer(const runtime::Value& v, int64_t lo, int64_t hi, const std::string& where, AnswerClock* clock) {
    double d = 0;
    if (v.isString() && v.getString()->rfind("now", 0) == 0)
        d = clockTime(*v.getString(), clock, where);
    else if (!v.isNumeric())
        refuse(where, "a number is needed");
    else
        d = v.toNumber();
    // Must come before the cast: converting a NaN, an infinity or a value beyond the target type
    // to an integer is undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < double(lo) || d > double(hi))
        refuse(where, "needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int64_t>(d);
}

// Range of a bit-width field: what its width holds, signed or not.
std::pair<int64_t, int64_t> widthRange(FieldKind kind) {
    // The ranges of 8, 16 and 32 bits span the signed and the unsigned reading, since both fill
    // the same bits: for Int8, 255 and -1 are both FF. The narrower kinds are unsigned only.
    switch (kind) {
        case FieldKind::Int8: return {-128, 255};
        case FieldKind::Int16: return {-32768, 65535};
        case FieldKind::Int4: return {0, 15};
        case FieldKind::Int2: return {0, 3};
        case FieldKind::Int1: return {0, 1};
        default: return {std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()};
    }
}

// The member is a Nullable, so storing a value, even 0, also makes it non-null.
template <class T>
void setBits(void* member, int32_t v) {
    *static_cast<runtime::Nullable<T>*>(member) = T(v);
}

// Declared ahead because fillElement calls it for records while it reaches fillElement through
// fillField.
void fillRecord(Socket::Message& message, const runtime::Value& object, const std::string& where, int depth,
                AnswerClock* clock);

void fillElement(const Socket::ElementInfo& element, void* array, size_t i, const runtime::Value& v,
                 const std::string& where, int depth, AnswerClock* clock) {
    // Gives the place of element i, whose real type is the one named by element.kind; each cast
    // below has to match that kind.
    void* slot = element.fill(array, i);
    switch (element.kind) {
        case ElementKind::Int:
            *static_cast<int32_t*>(slot) = static_cast<int32_t>(integer(v, INT32_MIN, UINT32_MAX, where, clock));
            break;
        case ElementKind::Uint:
            *static_cast<uint32_t*>(slot) = static_cast<uint32_t>(integer(v, INT32_MIN, UINT32_MAX, where, clock));
            break;
        case ElementKind::String:
            if (!v.isString()) refuse(where, "a text is needed");
            *static_cast<std::string*>(slot) = *v.getString();
            break;
        case ElementKind::Int8:
            *static_cast<common::BaseData::Int8*>(slot) =
                common::BaseData::Int8(static_cast<int32_t>(integer(v, -128, 255, where, clock)));
            break;
        case ElementKind::Int16:
            *static_cast<common::BaseData::Int16*>(slot) =
                common::BaseData::Int16(static_cast<int32_t>(integer(v, -32768, 65535, where, clock)));
            break;
        case ElementKind::Int32:
            *static_cast<common::BaseData::Int32*>(slot) =
                common::BaseData::Int32(static_cast<int32_t>(integer(v, INT32_MIN, UINT32_MAX, where, clock)));
            break;
        case ElementKind::Record:
            // Only a record inside an array raises the depth, which fillRecord checks against its
            // limit.
            fillRecord(*static_cast<Socket::Message*>(slot), v, where, depth + 1, clock);
            break;
    }
}

void fillField(Socket::Message& message, const Socket::FieldInfo& field, const runtime::Value& v,
               const std::string& where, int depth, AnswerClock* clock) {
    void* member = field.member(message);
    switch (field.kind) {
        case FieldKind::Int:
            *static_cast<int32_t*>(member) = static_cast<int32_t>(integer(v, INT32_MIN, UINT32_MAX, where, clock));
            return;
        case FieldKind::Uint:
            *static_cast<uint32_t*>(member) = static_cast<uint32_t>(integer(v, INT32_MIN, UINT32_MAX, where, clock));
            return;
        case FieldKind::Number:
            // A Number field takes fractions and has no range check, so it does not go through
            // integer; only the clock form is shared.
            if (v.isString() && v.getString()->rfind("now", 0) == 0) {
                *static_cast<double*>(member) = clockTime(*v.getString(), clock, where);
                return;
            }
            if (!v.isNumeric()) refuse(where, "a number is needed");
            *static_cast<double*>(member) = v.toNumber();
            return;
        case FieldKind::String:
            if (!v.isString()) refuse(where, "a text is needed");
            if (v.getString()->size() > Socket::MessageCodec::MAX_STRING) refuse(where, "text too long for a frame");
            *static_cast<Socket::String*>(member) = *v.getString();
            return;
        case FieldKind::Array: {
            if (!v.isArray()) refuse(where, "an array is needed");
            size_t n = v.length();
            // Checked before the resize, so an oversized array is refused without room being made
            // for it.
            if (n > Socket::MessageCodec::MAX_ARRAY) refuse(where, "more elements than a frame carries");
            // Emptied first, so elements the message already held do not mix with the new ones.
            field.element->resize(member, 0);
            field.element->resize(member, n);
            for (size_t i = 0; i < n; ++i)
                fillElement(*field.element, member, i, v.at(i), where + "[" + std::to_string(i) + "]", depth, clock);
            return;
        }
        default: {
            // The bit-width kinds share one path: the range is checked by kind, then the second
            // switch picks the wrapper type to store.
            auto [lo, hi] = widthRange(field.kind);
            auto value = static_cast<int32_t>(integer(v, lo, hi, where, clock));
            switch (field.kind) {
                case FieldKind::Int8: setBits<common::BaseData::Int8>(member, value); break;
                case FieldKind::Int16: setBits<common::BaseData::Int16>(member, value); break;
                case FieldKind::Int32: setBits<common::BaseData::Int32>(member, value); break;
                case FieldKind::Int4: setBits<common::BaseData::Int4>(member, value); break;
                case FieldKind::Int2: setBits<common::BaseData::Int2>(member, value); break;
                case FieldKind::Int1: setBits<common::BaseData::Int1>(member, value); break;
                default: break;
            }
        }
    }
}

// What a left-out field sends: zero, an empty text, an empty array.
void clearField(Socket::Message& message, const Socket::FieldInfo& field) {
    void* member = field.member(message);
    switch (field.kind) {
        case FieldKind::String: *static_cast<Socket::String*>(member) = std::string(); break;
        case FieldKind::Array: field.element->resize(member, 0); break;
        case FieldKind::Int8:
        case FieldKind::Int16:
        case FieldKind::Int32:
        case FieldKind::Int4:
        case FieldKind::Int2:
        // Writes a real 0 through the normal path, so the field does not stay null. No clock is
        // needed, as the value is a plain number.
        case FieldKind::Int1: fillField(message, field, runtime::Value(0), field.name.data(), 0, nullptr); break;
        default: break;
    }
}

void fillRecord(Socket::Message& message, const runtime::Value& object, const std::string& where, int depth,
                AnswerClock* clock) {
    // The outermost record has depth 0, a record in one of its arrays depth 1, and so on; the
    // limit bounds the recursion.
    if (depth > MAX_RECORD_DEPTH) refuse(where, "records nest too deep");
    // An undefined object stands for a record with every field left out. A null one is not
    // undefined and is refused as not being an object.
    bool given = !object.isUndefined();
    if (given && !object.isMap()) refuse(where, "an object is needed");
    // A misspelt field would otherwise go out as zero without a word.
    if (given)
        for (const auto& [key, value] : *object.getMap())
            if (!message.classInfo().find(key))
                refuse(where, "no field " + key + " in " + message.classInfo().name());
    for (const Socket::FieldInfo* field : message.classInfo().wireOrder()) {
        std::string name(field->name);
        runtime::Value v = given ? object.get(name) : runtime::Value();
        // A field given as null is treated like one left out.
        if (v.isNullish())
            clearField(message, *field);
        else
            fillField(message, *field, v, where.empty() ? name : where + "." + name, depth, clock);
    }
}

}  // namespace

// Whole seconds with the fraction dropped; 32 unsigned bits last until the year 2106.
uint32_t wallSeconds() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Starts the path with the class name, so an error names the class, the field and the index, as in
// name.field[2].
void fillMessage(Socket::Message& message, const runtime::Value& object, AnswerClock* clock) {
    fillRecord(message, object, message.classInfo().name(), 0, clock);
}

std::shared_ptr<Socket::Message> messageFor(int32_t id, const runtime::Value& object, AnswerClock* clock) {
    const Socket::ClassInfo* info = Socket::CommandMap::getInstance().classOf(id);
    // An id without a class can still be sent, but only bare: with no object the result is null,
    // with one it throws.
    if (!info) {
        if (!object.isNullish())
            throw std::runtime_error("message " + std::to_string(id) + " has no class, so it carries no body");
        return nullptr;
    }
    auto message = info->make();
    fillMessage(*message, object, clock);
    return message;
}

// Encodes the message and, for ids the command map marks, compresses the body while the four bytes
// before it, length and id, stay readable.
std::vector<uint8_t> frameOf(int32_t id, const std::shared_ptr<const Socket::Message>& message) {
    std::vector<uint8_t> frame;
    Socket::MessageCodec::encodeFrame(static_cast<uint16_t>(id), Socket::MessageBody(message), frame,
                                      Socket::MessageCodec::Writer::Server);
    if (!Socket::CommandMap::getInstance().isNeedUnCompress(id)) return frame;
    runtime::ByteArray body(frame.data() + 4, frame.size() - 4);
    body.compress();
    std::vector<uint8_t> out;
    // Encoding an empty body supplies the header for this id; its length is still that of an empty
    // frame and is set below.
    Socket::MessageCodec::encodeFrame(static_cast<uint16_t>(id), Socket::MessageBody(), out);
    out.insert(out.end(), body.data().begin(), body.data().end());
    // The compressed body was appended by hand, after encodeFrame had seen only an empty one, so
    // its size is checked here. Compression can make a short body longer.
    if (out.size() - 4 > Socket::MessageCodec::MAX_BODY)
        throw std::runtime_error("message " + std::to_string(id) + " compressed is larger than a frame carries");
    // The length counts what follows its own two bytes, high byte first. A compressed body of 300
    // bytes makes a frame of 304 and a length of 302, written as 01 2E.
    size_t length = out.size() - 2;
    out[0] = static_cast<uint8_t>(length >> 8);
    out[1] = static_cast<uint8_t>(length);
    return out;
}

}  // namespace server::game
