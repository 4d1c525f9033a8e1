#pragma once
// The fixed table that tells the codec which class a server frame of a command
// id is decoded into, and which ids carry a zlib-compressed body. Each message
// package enters its own rows (see CommandMap.cpp).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Socket {

class ClassInfo;
class Message;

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

private:
    std::unordered_map<int32_t, const ClassInfo*> mClasses;
    std::unordered_set<int32_t> mCompressed;
    std::unordered_set<int32_t> mSpending;
};

// Rows of the message packages; each lives with its package.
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

}  // namespace Socket
