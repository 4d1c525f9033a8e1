#pragma once
// The fixed table that tells the codec which class a server frame of a command
// id is decoded into, and which ids carry a zlib-compressed body. Each message
// package enters its own rows (see CommandMap.cpp), and the client requests it
// sends without a message class, with the bare body they carry.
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

// Rows of the message packages; each lives with its package.
namespace activeReward {
void registerCommands(CommandMap& map);
}
namespace chengjiu {
void registerCommands(CommandMap& map);
}
namespace continueLoginReward {
void registerCommands(CommandMap& map);
}
namespace guildBossCmd {
void registerCommands(CommandMap& map);
}
namespace guildCmd {
void registerCommands(CommandMap& map);
}
namespace rankCmd {
void registerCommands(CommandMap& map);
}
namespace welfareCmd {
void registerCommands(CommandMap& map);
}
namespace loginCmd {
void registerCommands(CommandMap& map);
}
namespace sysCmd {
void registerCommands(CommandMap& map);
}
namespace itemCmd {
void registerCommands(CommandMap& map);
}
namespace economyCmd {
void registerCommands(CommandMap& map);
}
namespace vipCmd {
void registerCommands(CommandMap& map);
}
namespace tradeCmd {
void registerCommands(CommandMap& map);
}
namespace chatCmd {
void registerCommands(CommandMap& map);
}
namespace friendCmd {
void registerCommands(CommandMap& map);
}
namespace mailCmd {
void registerCommands(CommandMap& map);
}
namespace smshop {
void registerCommands(CommandMap& map);
}
namespace investPlan {
void registerCommands(CommandMap& map);
}
namespace dailyawardCmd {
void registerCommands(CommandMap& map);
}
namespace chongbangCmd {
void registerCommands(CommandMap& map);
}
namespace title {
void registerCommands(CommandMap& map);
}
namespace falseBattleCmd {
void registerCommands(CommandMap& map);
}
namespace copyCmd {
void registerCommands(CommandMap& map);
}
namespace fightCmd {
void registerCommands(CommandMap& map);
}
namespace yinglingCmd {
void registerCommands(CommandMap& map);
}
namespace ylexchange {
void registerCommands(CommandMap& map);
}
namespace vocationAwake {
void registerCommands(CommandMap& map);
}
namespace minorFightCmd {
void registerCommands(CommandMap& map);
}
namespace storyCmd {
void registerCommands(CommandMap& map);
}
namespace bosstest {
void registerCommands(CommandMap& map);
}
namespace bossAttackCmd {
void registerCommands(CommandMap& map);
}
namespace airbossCmd {
void registerCommands(CommandMap& map);
}
namespace gemcopyCmd {
void registerCommands(CommandMap& map);
}
namespace hzcopyCmd {
void registerCommands(CommandMap& map);
}
namespace ylhouse {
void registerCommands(CommandMap& map);
}
namespace pvpCmd {
void registerCommands(CommandMap& map);
}
namespace arena {
void registerCommands(CommandMap& map);
}
namespace villageCmd {
void registerCommands(CommandMap& map);
}
namespace taskCmd {
void registerCommands(CommandMap& map);
}
namespace lianji {
void registerCommands(CommandMap& map);
}
namespace tujian {
void registerCommands(CommandMap& map);
}
namespace fairyCmd {
void registerCommands(CommandMap& map);
}
namespace caveCmd {
void registerCommands(CommandMap& map);
}

}  // namespace Socket
