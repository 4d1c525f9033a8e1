#pragma once
// What a client passes to sendMessage: a message object, a bare value (an int,
// uint, text or bit-width integer) or nothing (an empty body). The controllers'
// view of the connection (ISocket) and the connection itself take the same body;
// message classes belong to the network layer, which alone makes bodies of them.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "services/common/BaseData/BaseInt.h"

namespace Socket {
class Message;
}

namespace MVCBase {

class MessageBody {
public:
    using Message = ::Socket::Message;
    using Int8 = common::BaseData::Int8;
    using Int16 = common::BaseData::Int16;
    using Int32 = common::BaseData::Int32;
    using Variant = std::variant<std::monostate, int32_t, uint32_t, std::string, Int8, Int16, Int32,
                                 std::shared_ptr<const Message>>;

    MessageBody() = default;
    MessageBody(std::nullptr_t) {}
    MessageBody(int32_t v) : mValue(v) {}
    MessageBody(uint32_t v) : mValue(v) {}
    MessageBody(std::string v) : mValue(std::move(v)) {}
    MessageBody(const char* v) : mValue(std::string(v)) {}
    MessageBody(Int8 v) : mValue(v) {}
    MessageBody(Int16 v) : mValue(v) {}
    MessageBody(Int32 v) : mValue(v) {}
    template <class M, class = std::enable_if_t<std::is_base_of_v<Message, M>>>
    MessageBody(std::shared_ptr<M> m) : mValue(holding(std::shared_ptr<const Message>(std::move(m)))) {}

    bool empty() const { return std::holds_alternative<std::monostate>(mValue); }
    const Variant& value() const { return mValue; }
    // The message object, or null for a bare value or nothing.
    const Message* message() const {
        auto* p = std::get_if<std::shared_ptr<const Message>>(&mValue);
        return p ? p->get() : nullptr;
    }

private:
    static Variant holding(std::shared_ptr<const Message> m) {
        if (!m) return Variant();
        return Variant(std::in_place_type<std::shared_ptr<const Message>>, std::move(m));
    }
    Variant mValue;
};

}  // namespace MVCBase
