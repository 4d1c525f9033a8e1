#pragma once
// The fixed table that tells the codec which class a server frame of a command
// id is decoded into, and which ids carry a zlib-compressed body. The message
// classes enter themselves under the id they declare (VELMORA_COMMAND); each
// package's Commands.cpp adds the client requests it sends without a message
// class, with the bare body they carry, and marks the spending ones.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace MVCBase {
class MessageBody;
}

namespace Socket {

class ClassInfo;
class Message;
class RequestClasses;

// The body of a client request without a message class: nothing, or one bare
// value of this type.
enum class RequestBody : uint8_t { Empty, Int, Int8, Int16, Int32, String };

class CommandMap {
public:
    // The process-wide table, built on first use.
    static CommandMap& getInstance();

    // A table with the client's rows, or an empty one (tests, tools).
    explicit CommandMap(bool withCatalogue = true);

    // A new instance of the id's class (its constructor runs, so arrays hold their
    // template elements), or null when the id has no class. Never shared.
    std::shared_ptr<Message> getCMDObject(int32_t id) const;
    bool isNeedUnCompress(int32_t id) const { return mCompressed.count(id) != 0; }
    const ClassInfo* classOf(int32_t id) const;
    size_t size() const { return mClasses.size(); }

    void add(int32_t id, const ClassInfo& info) { mClasses[id] = &info; }
    void addCompressed(int32_t id) { mCompressed.insert(id); }
    // Client requests that spend money or goods: the connection never sends
    // them a second time (no resend after a reconnection).
    bool isSpending(int32_t id) const { return mSpending.count(id) != 0; }
    void markSpending(int32_t id) { mSpending.insert(id); }

    void addRequest(int32_t id, RequestBody body) { mRequests[id] = body; }
    // The body a bare request's row declares, or nothing for an id without one.
    std::optional<RequestBody> requestBody(int32_t id) const;
    // Whether `body` (a value handed to sendMessage) is what the id's row
    // declares; an id without a row fits anything.
    bool fitsRequest(int32_t id, const MVCBase::MessageBody& body) const;

private:
    std::unordered_map<int32_t, const ClassInfo*> mClasses;
    std::unordered_set<int32_t> mCompressed;
    std::unordered_set<int32_t> mSpending;
    std::unordered_map<int32_t, RequestBody> mRequests;
};

// Enters the classes of every message package that carry a command id: server
// messages in `servers`, client requests in `requests` (either may be null).
// Generated from the folders of net/Socket/: each package's Messages.cpp
// defines its registerMessages (VELMORA_DEFINE_MESSAGES).
void registerMessagePackages(CommandMap* servers, RequestClasses* requests);

// Adds the rows of every message package (generated from the folders of
// net/Socket/: each package's Commands.cpp has its registerCommands).
void registerCommandPackages(CommandMap& map);

}  // namespace Socket
