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

private:
    std::unordered_map<int32_t, const ClassInfo*> mClasses;
    std::unordered_set<int32_t> mCompressed;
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

}  // namespace Socket
