#pragma once
// The local game server's guild of one role for the run: the membership record
// (1100), the role's guild (1110), the guilds to join (1120), the shop (1151),
// the chat lines (1130, newest first) and the donation notices (1155), first copied from the data's answers (the
// new role's where it has its own). Joining is accepted at once, founding
// makes a guild, donations and purchases take their devote, notices and
// renames change the guild, leaving ends the membership; each answers with
// the records that changed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::guildCmd {
class CCMD1120;
class CCMD1134;
class CCMD1135;
class CCMD1152;
class SCMD1100;
class SCMD1110;
class SCMD1120;
class SCMD1130;
class SCMD1151;
class SCMD1155;
}  // namespace Socket::guildCmd

namespace server::game {

class StateReader;
class StateWriter;

// Donation gains and goods prices, from the served guild tables.
struct GuildTables {
    static constexpr const char* BUILD_TABLE = "res/Assets/Config/LoadJIT/guild_build_cost.xml";
    static constexpr const char* NORMAL_SHOP_TABLE = "res/Assets/Config/LoadJIT/guild_normal_shop.xml";
    static constexpr const char* SPECIAL_SHOP_TABLE = "res/Assets/Config/LoadJIT/guild_special_shop.xml";
    // Throws std::runtime_error naming a table that is not XML; a missing table gives no rows.
    static GuildTables load(const std::string& dataFolder);

    std::map<int32_t, int32_t> donations;  // kind -> devote gained
    std::map<int32_t, int32_t> prices;     // goods id -> devote it costs
};

class Guild {
public:
    using Frames = std::vector<std::vector<uint8_t>>;
    // The server error code (9002) of a guild request that cannot be done.
    static constexpr int32_t REFUSED = 9906;
    // A request of a member from a role without a guild: the client drops the guild it shows.
    static constexpr int32_t NOT_A_MEMBER = 612;
    // What a join application's line says once answered (1133).
    static constexpr int32_t APPLICATION_WAITING = 0, APPLICATION_ACCEPTED = 1, APPLICATION_REJECTED = 2,
                             APPLICATION_CLOSED = 3;
    // At most this many account ids in one answer to applications.
    static constexpr size_t MAX_APPLICANTS = 100;
    // Founded guilds get ids from here on.
    static constexpr int32_t FIRST_FOUNDED_ID = 900;
    static constexpr int32_t LEADER = 5;
    static constexpr int32_t MEMBER = 1;
    static constexpr size_t MAX_NOTICES = 20;
    // The longest chat line taken, in bytes (the client's field holds 60 characters).
    static constexpr size_t MAX_LINE_BYTES = 240;
    // Chat lines kept, newest first (the client shows the first 50).
    static constexpr size_t MAX_CHAT_LINES = 50;
    // Posts above this may remove members.
    static constexpr int32_t ACTING_POST = 3;

    struct Seed {
        std::shared_ptr<Socket::guildCmd::SCMD1100> membership;
        std::shared_ptr<Socket::guildCmd::SCMD1110> guild;
        std::shared_ptr<Socket::guildCmd::SCMD1120> guilds;
        std::shared_ptr<Socket::guildCmd::SCMD1151> shop;
        std::shared_ptr<Socket::guildCmd::SCMD1155> notices;
        std::shared_ptr<Socket::guildCmd::SCMD1130> chat;
    };
    // What a chat line shows of the member who said it.
    struct Speaker {
        int32_t accountId = 0;
        int32_t head = 0;
        int32_t level = 0;
    };

    Guild(const Seed& seed, const GuildTables& tables, std::string roleName);

    Frames membership() const;
    // The role's guild; nothing without one.
    Frames guildInfo() const;
    Frames search(const Socket::guildCmd::CCMD1120& request) const;
    Frames join(int32_t guildId, std::string& note);
    Frames found(const Socket::guildCmd::CCMD1134& request, std::string& note);
    Frames leave(const Socket::guildCmd::CCMD1135& request, std::string& note);
    Frames donate(int32_t kind, uint32_t now, std::string& note);
    Frames shop() const;
    Frames buy(const Socket::guildCmd::CCMD1152& request, std::string& note);
    Frames notices(int32_t count) const;
    Frames setNotice(const std::string& text, std::string& note);
    Frames rename(const std::string& name, std::string& note);
    // A line said in the guild chat, kept in front of the chat lines and pushed back as a new line (1131).
    Frames say(const std::string& text, const Speaker& speaker, uint32_t now, std::string& note);
    // The chat lines of the role's guild (1130); none without a guild.
    Frames chat() const;
    // Accepts (or rejects) the waiting join applications of these accounts: each
    // answered line's outcome (1133), then, when one joined, the guild's record.
    // An applicant of a full guild is closed without joining.
    Frames answerApplications(const std::vector<int32_t>& accounts, bool accept, std::string& note);

    bool member() const;

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    Frames refused(const std::string& why, std::string& note) const;
    Frames notMember(std::string& note) const;

    std::shared_ptr<Socket::guildCmd::SCMD1100> mMembership;
    std::shared_ptr<Socket::guildCmd::SCMD1110> mGuild;
    std::shared_ptr<Socket::guildCmd::SCMD1120> mGuilds;
    std::shared_ptr<Socket::guildCmd::SCMD1151> mShop;
    std::shared_ptr<Socket::guildCmd::SCMD1155> mNotices;
    std::shared_ptr<Socket::guildCmd::SCMD1130> mChat;
    const GuildTables& mTables;
    std::string mRoleName;
};

}  // namespace server::game
