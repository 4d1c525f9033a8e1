/*
 * Writes account state as a flat run of bytes and reads it back. Nothing marks a value's type, so
 * the reader has to ask for values in the order they were written. Texts, sets and messages are
 * led by their length or count. The reader moves one position forward over bytes it does not own,
 * and every read goes through take, which checks what is left.
 */
#include "server/game/AccountState.h"

#include <limits>

#include "net/Socket/MessageCodec.h"

namespace server::game {

void StateWriter::number(int64_t value) {
    // Highest byte first: 258 becomes six zero bytes, then 1 and 2. A negative number keeps its
    // bit pattern, so -1 is eight bytes of 255.
    for (int shift = 56; shift >= 0; shift -= 8) mBytes.push_back(uint8_t(uint64_t(value) >> shift));
}

void StateWriter::text(const std::string& value) {
    number(int64_t(value.size()));
    mBytes.insert(mBytes.end(), value.begin(), value.end());
}

void StateWriter::message(const Socket::Message* value) {
    // -1 is a size no message can have, so null stays distinct from an empty body, which is stored
    // as 0.
    if (!value) return number(-1);
    std::vector<uint8_t> body;
    // The server's coding is the one the client's decoder reads back.
    Socket::MessageCodec::encodeMessage(*value, body, Socket::MessageCodec::Writer::Server);
    number(int64_t(body.size()));
    mBytes.insert(mBytes.end(), body.begin(), body.end());
}

void StateWriter::numbers(const std::set<int32_t>& values) {
    number(int64_t(values.size()));
    for (int32_t v : values) number(v);
}

const uint8_t* StateReader::take(size_t n) {
    // mAt never passes mSize, so this subtraction cannot wrap, while mAt + n could for a huge n.
    if (mSize - mAt < n) throw std::runtime_error("stored state ends early");
    const uint8_t* at = mData + mAt;
    mAt += n;
    return at;
}

int64_t StateReader::number() {
    const uint8_t* at = take(8);
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | at[i];
    return int64_t(value);
}

int32_t StateReader::int32() {
    const int64_t value = number();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::runtime_error("stored number " + std::to_string(value) + " is out of range");
    return int32_t(value);
}

int64_t StateReader::number(int64_t low, int64_t high, const char* what) {
    const int64_t value = number();
    if (value < low || value > high)
        throw std::runtime_error(std::string("stored ") + what + " " + std::to_string(value) + " is outside " +
                                 std::to_string(low) + ".." + std::to_string(high));
    return value;
}

bool StateReader::flag(const char* what) { return number(0, 1, what) != 0; }

size_t StateReader::count() {
    const int64_t n = number();
    // Stops a damaged count before it drives a loop: with 20 bytes left, 21 is refused.
    if (n < 0 || uint64_t(n) > mSize - mAt) throw std::runtime_error("stored count " + std::to_string(n) + " is out of range");
    return size_t(n);
}

std::string StateReader::text() {
    const size_t n = count();
    const uint8_t* at = take(n);
    return std::string(reinterpret_cast<const char*>(at), n);
}

std::set<int32_t> StateReader::numbers() {
    std::set<int32_t> out;
    for (size_t n = count(); n > 0; --n) out.insert(int32());
    return out;
}

bool StateReader::readInto(Socket::Message& into) {
    const int64_t size = number();
    if (size == -1) return false;
    if (size < 0 || uint64_t(size) > mSize - mAt) throw std::runtime_error("stored message size is out of range");
    const uint8_t* at = take(size_t(size));
    auto result = Socket::MessageCodec::decode(into, at, size_t(size));
    // Decoding must use up exactly the stored size; stopping short is refused as well.
    if (result.malformed || result.consumed != size_t(size))
        throw std::runtime_error(std::string("stored ") + into.classInfo().name() + " does not decode" +
                                 (result.problem.empty() ? "" : ": " + result.problem));
    return true;
}

void StateReader::end() const {
    if (mAt != mSize) throw std::runtime_error("stored state has " + std::to_string(mSize - mAt) + " bytes too many");
}

}  // namespace server::game
