#pragma once
// Server messages written as data: a JSON object whose members are a message's
// fields by their protocol names, turned into the message object and into the
// frame the client reads. Fields left out go out as zero, an empty text or an
// empty array (never the client's defaults, which are the client's business).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/Message.h"
#include "platform/runtime/lang/Value.h"

namespace server::game {

// Records nest at most this deep in a data file.
constexpr int MAX_RECORD_DEPTH = 8;

// A number field of a message as an int, 0 when the message leaves it out.
int32_t valueOf(const auto& field) { return field ? static_cast<int32_t>(field->value) : 0; }

// Times written relative to the server's clock: a whole-number field given as
// the text "now", "now+S" or "now-S" (S seconds, at most MAX_CLOCK_OFFSET) is the
// clock's second count plus or minus S when the answer is made, so an offer's
// end or a cool-down stays ahead of the player whatever day the data was written.
struct AnswerClock {
    static constexpr int64_t MAX_CLOCK_OFFSET = 10LL * 365 * 24 * 3600;
    uint32_t now = 0;
    // Set once a field took its value from the clock.
    bool used = false;
};

// The system clock in whole seconds since 1970.
uint32_t wallSeconds();

// Fills `message` from `object`; throws std::runtime_error naming the field when
// a member names no field, has the wrong kind of value, a number does not fit the field, an
// array is longer than a frame carries or records nest too deep. Without a clock,
// a time relative to it is refused.
void fillMessage(Socket::Message& message, const runtime::Value& object, AnswerClock* clock = nullptr);

// The message of server command `id` made from `object` (undefined: every field
// left out), or null for an id without a class, which carries no body. Throws
// std::runtime_error for a body given to such an id and for what fillMessage refuses.
std::shared_ptr<Socket::Message> messageFor(int32_t id, const runtime::Value& object, AnswerClock* clock = nullptr);

// The frame of server command `id` carrying `message` (null: no body), with the
// body compressed for the ids the client inflates. Throws runtime::RangeError for
// a body larger than a frame carries.
std::vector<uint8_t> frameOf(int32_t id, const std::shared_ptr<const Socket::Message>& message);
// The frame of a server message class, under the id the class declares.
template <class M>
std::vector<uint8_t> frameOf(const std::shared_ptr<M>& message) {
    static_assert(M::velmoraFromServer, "the server sends server messages (VELMORA_COMMAND)");
    return frameOf(M::CMD, message);
}

}  // namespace server::game
