#pragma once
// The bytes of one part of an account's state, as the account store keeps it
// between runs: whole numbers, texts and messages (in their wire coding), each
// count checked on reading, so a stored part that does not read back stops the
// start instead of leaving a half-made account.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Socket/Message.h"

namespace server::game {

class StateWriter {
public:
    void number(int64_t value);
    void text(const std::string& value);
    // A message (null too) in its wire coding.
    void message(const Socket::Message* value);
    template <class M>
    void message(const std::shared_ptr<M>& value) {
        message(static_cast<const Socket::Message*>(value.get()));
    }
    void numbers(const std::set<int32_t>& values);
    template <class K, class M>
    void messages(const std::map<K, std::shared_ptr<M>>& values) {
        number(int64_t(values.size()));
        for (const auto& [key, value] : values) {
            number(int64_t(key));
            message(value);
        }
    }
    template <class M>
    void messages(const std::vector<std::shared_ptr<M>>& values) {
        number(int64_t(values.size()));
        for (const auto& value : values) message(value);
    }
    const std::vector<uint8_t>& bytes() const { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
};

// Throws std::runtime_error for bytes that end early, a count beyond what they
// hold or a message that does not decode.
class StateReader {
public:
    StateReader(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    explicit StateReader(const std::vector<uint8_t>& bytes) : StateReader(bytes.data(), bytes.size()) {}

    int64_t number();
    int32_t int32();
    std::string text();
    // A count of elements that take at least one byte each.
    size_t count();
    // A record that is always there: a stored null throws.
    template <class M>
    std::shared_ptr<M> message() {
        auto out = messageOrNull<M>();
        if (!out) throw std::runtime_error(std::string("stored ") + M::velmoraClassName + " is null");
        return out;
    }
    // A record that may be absent (null).
    template <class M>
    std::shared_ptr<M> messageOrNull() {
        auto out = std::make_shared<M>();
        return readInto(*out) ? out : nullptr;
    }
    std::set<int32_t> numbers();
    // Null elements hold nothing and are left out.
    template <class M>
    std::map<int32_t, std::shared_ptr<M>> messageMap() {
        std::map<int32_t, std::shared_ptr<M>> out;
        for (size_t n = count(); n > 0; --n) {
            const int32_t key = int32();
            if (auto value = messageOrNull<M>()) out[key] = std::move(value);
        }
        return out;
    }
    template <class M>
    std::vector<std::shared_ptr<M>> messageList() {
        std::vector<std::shared_ptr<M>> out;
        for (size_t n = count(); n > 0; --n)
            if (auto value = messageOrNull<M>()) out.push_back(std::move(value));
        return out;
    }
    // A whole number within [low, high]; `what` names it in the error.
    int64_t number(int64_t low, int64_t high, const char* what);
    // A flag stored as 0 or 1.
    bool flag(const char* what);
    // Throws when bytes are left over.
    void end() const;
    bool atEnd() const { return mAt == mSize; }

private:
    // False for a stored null.
    bool readInto(Socket::Message& into);
    const uint8_t* take(size_t n);

    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

}  // namespace server::game
