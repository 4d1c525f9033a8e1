#pragma once
// Feeds a server message body to handlers without a server: the bytes are
// decoded by the class the command id names, from the same field tables the
// connection's codec reads, and handed to the handlers registered here. Only a
// test harness feeds it. Every count and length is checked against the bytes
// left before anything is allocated; a body that ends inside a field is refused.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket {
class Message;
}

namespace Module::mail {

class TestUnit {
    VELMORA_SINGLETON(TestUnit, Shared, getInstance, Account)
public:
    using Handler = std::function<void(const std::shared_ptr<Socket::Message>&)>;
    struct FieldDescribe {
        std::string name;
        std::string type;
        bool operator==(const FieldDescribe&) const = default;
    };

    TestUnit();
    ~TestUnit();

    // Appends; the same handler may be added twice. Cancelling the token takes it out.
    runtime::Subscription addCmdListener(int32_t id, Handler handler);
    // Decodes `bytes` as the server message of `id` and calls its handlers in
    // registration order. False, with a log line, for an id without a server
    // class or a malformed body; then no handler runs.
    bool sendMessage(const std::vector<uint8_t>& bytes, int32_t id);
    // Fills `target` from `bytes`; false for a malformed body (the fields read
    // so far stay). A body that ends between fields leaves the rest as the
    // constructor made them.
    bool mappingObject(Socket::Message& target, const std::vector<uint8_t>& bytes);
    // The target class's fields in wire order (sorted by name), with their
    // declared types ("int", "String", "common.BaseData::Int8", "Array", ...).
    static std::vector<FieldDescribe> getDescribeArr(const Socket::Message& target);

private:
    class Entry;
    std::unordered_map<int32_t, std::vector<std::shared_ptr<Entry>>> _cmdDic;
};

}  // namespace Module::mail
