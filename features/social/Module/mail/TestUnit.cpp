/*
 * Decodes raw message bodies and passes the result to handlers kept per command id. sendMessage
 * looks up the class for the id, decodes a new message, checks it with usable and then calls the
 * handlers. mappingObject shares that check but fills an object the caller already has, and calls
 * no handler. getDescribeArr decodes nothing and lists a class's fields from its class info.
 */
#include "features/social/Module/mail/TestUnit.h"

#include <utility>

#include "core/GameBase/Log/controller/Log.h"
#include "net/Socket/CommandMap.h"
#include "net/Socket/Message.h"
#include "net/Socket/MessageCodec.h"

namespace Module::mail {

using GameBase::Log::controller::Log;
using Socket::FieldKind;
using Socket::MessageCodec;

// One registered handler, shared by the list in _cmdDic and the caller's subscription. Cancelling
// only marks it; the entry leaves the list at the next well-formed message for its id.
class TestUnit::Entry : public runtime::Registration {
public:
    explicit Entry(Handler h) : handler(std::move(h)) {}
    void cancel() override { markCancelled(); }
    Handler handler;
};

namespace {

const char* typeName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "int";
        case FieldKind::Uint: return "uint";
        case FieldKind::Number: return "Number";
        case FieldKind::String: return "String";
        case FieldKind::Int8: return "common.BaseData::Int8";
        case FieldKind::Int16: return "common.BaseData::Int16";
        case FieldKind::Int32: return "common.BaseData::Int32";
        case FieldKind::Int4: return "common.BaseData::Int4";
        case FieldKind::Int2: return "common.BaseData::Int2";
        case FieldKind::Int1: return "common.BaseData::Int1";
        case FieldKind::Array: return "Array";
    }
    // Reached only by a value outside the listed kinds. With no default case, a compiler can warn
    // when a new kind has no name here.
    return "";
}

// Logs what was wrong with a body; true when it was whole enough to use.
bool usable(const MessageCodec::DecodeResult& result, const char* className) {
    if (result.malformed) {
        Log::Add(std::string("TestUnit: refused ") + className + ": " + result.problem, Log::ERROR);
        return false;
    }
    // Short records are tolerated: the log notes the missing data, but the message still counts as
    // usable and reaches the handlers.
    if (result.shortRecords != 0) Log::Add("[WARNING] 消息数据欠缺", Log::DEBUG);
    return true;
}

}  // namespace

TestUnit::TestUnit() = default;
TestUnit::~TestUnit() = default;

runtime::Subscription TestUnit::addCmdListener(int32_t id, Handler handler) {
    auto entry = std::make_shared<Entry>(std::move(handler));
    _cmdDic[id].push_back(entry);
    return runtime::Subscription(entry);
}

bool TestUnit::sendMessage(const std::vector<uint8_t>& bytes, int32_t id) {
    const Socket::ClassInfo* info = Socket::CommandMap::getInstance().classOf(id);
    if (!info) {
        Log::Add("TestUnit: no server message for command " + std::to_string(id), Log::ERROR);
        return false;
    }
    MessageCodec::DecodeResult result;
    auto message = MessageCodec::decodeNew(*info, bytes.data(), bytes.size(), result);
    if (!message || !usable(result, info->name())) return false;
    auto found = _cmdDic.find(id);
    // True reports a good decode, not a delivery, so an id nobody listens to also succeeds.
    if (found == _cmdDic.end()) return true;
    // Cancelled entries are swept here, before the handlers run, because erasing during the loop
    // would upset the iteration.
    std::erase_if(found->second, [](const auto& e) { return e->cancelled(); });
    // A handler may add or cancel others: the ones present now run, unless cancelled meanwhile.
    const auto entries = found->second;
    // The loop runs over a copy because a handler that registers for the same id may make the
    // stored vector reallocate. An entry added that way first runs with the next message.
    for (const auto& entry : entries)
        if (!entry->cancelled()) entry->handler(message);
    return true;
}

bool TestUnit::mappingObject(Socket::Message& target, const std::vector<uint8_t>& bytes) {
    return usable(MessageCodec::decode(target, bytes.data(), bytes.size()), target.classInfo().name());
}

std::vector<TestUnit::FieldDescribe> TestUnit::getDescribeArr(const Socket::Message& target) {
    std::vector<FieldDescribe> fields;
    for (const Socket::FieldInfo* field : target.classInfo().wireOrder())
        fields.push_back({std::string(field->name), typeName(field->kind)});
    return fields;
}

}  // namespace Module::mail
