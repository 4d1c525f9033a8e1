#pragma once
// The body coding of the server protocol. Writing follows the value rule: a
// message's fields in wire order, each by its declared type, big-endian. Reading
// fills a fresh object field by field and stops quietly, leaving the rest at the
// constructor's values, when the body ends before a field; a body that ends
// inside a field, or a count or length larger than what remains, is malformed
// and nothing more is read. Nothing is allocated for a count or length before
// it has been checked against the bytes that remain.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/Message.h"
#include "net/Socket/MessageBody.h"

namespace Socket {

class MessageCodec {
public:
    // Largest body a frame can carry (its 16-bit length counts the id too).
    static constexpr size_t MAX_BODY = 65533;
    static constexpr size_t MAX_STRING = 65535;
    static constexpr size_t MAX_ARRAY = 32767;

    // Appends the coding of `body` to `out`. Throws runtime::RangeError for a text
    // longer than MAX_STRING bytes or an array longer than MAX_ARRAY elements;
    // `out` may then hold part of the coding.
    //
    // The two sides write one thing differently: the client writes an Int8, Int16
    // or Int32 array element as its value in its width, while the client reads
    // such an element as the object's two fields, `size` then `value`, 4 bytes
    // each. A server (the local server, test peers) writes with Writer::Server so
    // that the client reads back what was sent.
    enum class Writer { Client, Server };
    static void encode(const MessageBody& body, std::vector<uint8_t>& out, Writer writer = Writer::Client);
    static void encodeMessage(const Message& message, std::vector<uint8_t>& out, Writer writer = Writer::Client);
    // Replaces `out` with the whole frame: length (2 + body), command id, body.
    // Throws runtime::RangeError (#2006) for a body larger than MAX_BODY, as encode
    // does for its own limits.
    static void encodeFrame(uint16_t id, const MessageBody& body, std::vector<uint8_t>& out,
                            Writer writer = Writer::Client);

    struct DecodeResult {
        bool malformed = false;    // ended inside a field, or a size beyond the body
        size_t consumed = 0;       // bytes read
        size_t shortRecords = 0;   // records that ran out of body before a field
        std::string problem;       // what was malformed, for the log
    };
    // Fills `into` from `data`.
    static DecodeResult decode(Message& into, const uint8_t* data, size_t size);
    // A new object of the class filled from `data`: what decode() makes of a fresh
    // one, without first making the template elements that the body's arrays
    // replace (the arrays a short body does not reach get them). After a malformed
    // body the object's arrays may lack them.
    static std::shared_ptr<Message> decodeNew(const ClassInfo& info, const uint8_t* data, size_t size,
                                              DecodeResult& result);

    // Bit-width fields left null when a client message is written go out as 0 in
    // their width; this reports each one (class and field) so the slip shows in
    // the log. Null by default.
    using UnsetFieldReporter = void (*)(const char* className, std::string_view field);
    static void setUnsetFieldReporter(UnsetFieldReporter reporter);
};

}  // namespace Socket
