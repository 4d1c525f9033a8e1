#pragma once
// The local game server's guild of one role for the run: the membership record
// (1100), the role's guild (1110), the guilds to join (1120), the shop (1151),
// the chat lines (1130, newest first) and the donation notices (1155), first copied from the data's answers (the
// new role's where it has its own). Joining is accepted at once, founding
// makes a guild, donations and purchases take their devote, notices and
// renames change the guild, leaving ends the membership; each answers with
// the records that changed. The guild's head count and the role's devote are
// those of the member list, as it changes.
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
class SCMD1120Info;
class SCMD1131;
}  // namespace Socket::guildCmd
namespace Socket::rankCmd {
class SCMD1301;
class SCMD1303;
}

namespace server::game {

class StateReader;
class StateWriter;

// Donation gains and goods prices, from the served guild tables.
struct GuildTables {
    static constexpr const char* BUILD_TABLE = "res/Assets/Config/LoadJIT/guild_build_cost.xml";
    static constexpr const char* NORMAL_SHOP_TABLE = "res/Assets/Config/LoadJIT/guild_normal_shop.xml";
    static constexpr const char* SPECIAL_SHOP_TABLE = "res/Assets/Config/LoadJIT/guild_special_shop.xml";
    static constexpr const char* SYSTEM_VALUES = "res/Assets/Config/LoadJIT/sys.xml";
    // The system values of the founding prices (gold, diamonds) and of the rename price (diamonds).
    static constexpr int32_t FOUNDING_GOLD_VALUE = 16, FOUNDING_DIAMONDS_VALUE = 17, RENAME_DIAMONDS_VALUE = 193;
    // Throws std::runtime_error naming a table that is not XML; a missing table gives no rows.
    static GuildTables load(const std::string& dataFolder);

    std::map<int32_t, int32_t> donations;  // kind -> devote gained
    std::map<int32_t, int32_t> donationGold, donationDiamonds;  // kind -> what it costs
    std::map<int32_t, int32_t> prices;     // goods id -> devote it costs
    // Founding a guild of kind 1 costs gold, of kind 2 diamonds; renaming costs diamonds.
    int32_t foundingGold = 0, foundingDiamonds = 0, renameDiamonds = 0;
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
    // Kinds of chat line: said, a join application.
    static constexpr int32_t LINE_SAID = 0, LINE_APPLICATION = 1;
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
        // The member list (1301) of the guild the membership names.
        std::shared_ptr<Socket::rankCmd::SCMD1301> members;
    };
    // What a chat line shows of the member who said it.
    struct Speaker {
        int32_t accountId = 0;
        int32_t head = 0;
        int32_t level = 0;
    };

    // The role, as its lines and member row show it.
    Guild(const Seed& seed, const GuildTables& tables, std::string roleName, const Speaker& self);

    Frames membership() const;
    // The role's guild; nothing without one.
    Frames guildInfo() const;
    // Joining a served guild: accepted at once.
    Frames join(int32_t guildId, uint32_t now, std::string& note);
    // `id`: the new guild's, unique among the guilds of every role.
    Frames found(const Socket::guildCmd::CCMD1134& request, int32_t id, uint32_t now, std::string& note);
    // `done`: the role left, or the member named was removed (else the frames are the refusal).
    Frames leave(const Socket::guildCmd::CCMD1135& request, std::string& note, bool& done);
    // What the role's purse holds; a donation takes its price from it.
    struct Purse {
        uint32_t gold = 0;
        uint32_t diamonds = 0;
    };
    // `hall`: the guild whose record and donation notices take the donation (this one, or the founder's of the
    // guild founded here that this role is a member of). A purse short of the kind's price refuses it.
    Frames donate(int32_t kind, uint32_t now, std::string& note, Guild& hall, Purse& purse);
    Frames shop() const;
    // `bought`: the goods were paid for (the caller gives them).
    Frames buy(const Socket::guildCmd::CCMD1152& request, std::string& note, bool& bought);
    Frames notices(int32_t count) const;
    Frames setNotice(const std::string& text, std::string& note);
    Frames rename(const std::string& name, std::string& note);
    // A line said in the guild chat, kept in front of `hall`'s chat lines and pushed back as a new line (1131).
    // `said`: the line was taken (else the frames are the refusal).
    Frames say(const std::string& text, const Speaker& speaker, uint32_t now, std::string& note, Guild& hall,
               bool& said);
    // The chat lines of the role's guild (1130); none without a guild.
    Frames chat() const;
    // Accepts (or rejects) the waiting join applications of these accounts: each
    // answered line's outcome (1133), then, when one joined, the guild's record.
    // An applicant of a full guild is closed without joining.
    // `joined` gets the accounts that joined.
    Frames answerApplications(const std::vector<int32_t>& accounts, bool accept, uint32_t now, std::string& note,
                              std::vector<int32_t>& joined);
    // Another role's application to the guild this role founded and leads: a waiting line in front of
    // the chat, pushed to this role as a new line (1131); refused when one of that role waits already.
    // `taken`: the line was added (else the frames are the refusal).
    Frames receiveApplication(const Speaker& applicant, const std::string& name, uint32_t now, std::string& note,
                              bool& taken);
    // Joined the guild of that record at the post (its founder, another role here, accepted the role).
    void enter(const Socket::guildCmd::SCMD1110& record, int32_t post);
    // A member gone from the member list (left or removed).
    void dropMember(int32_t accountId);
    // The member list of the role's guild (1301), with `askerId`'s place.
    Frames members(int32_t askerId) const;

    int32_t guildId() const;
    // The name of the role's guild (empty without one).
    std::string name() const;
    // The highest guild id this role founded (its guild list keeps them); 0 for none.
    int32_t lastFoundedId() const;
    // The guild this role founded and still leads, as the guild list shows it; null otherwise.
    std::shared_ptr<Socket::guildCmd::SCMD1120Info> founded() const;
    const Socket::guildCmd::SCMD1110& record() const { return *mGuild; }
    // The search (1120) also lists these guilds founded by other roles.
    Frames search(const Socket::guildCmd::CCMD1120& request,
                  const std::vector<std::shared_ptr<Socket::guildCmd::SCMD1120Info>>& others) const;

    // The guilds to join and the role's own record take the honour, place and (but for the role's
    // own, counted from its member list) member count of each guild the ranking lists.
    void standings(const Socket::rankCmd::SCMD1303& ranking);

    bool member() const;
    // A new day: the day's donation may be made again.
    void newDay();

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    Frames refused(const std::string& why, std::string& note) const;
    Frames notMember(std::string& note) const;
    // A line in front of the chat lines (the oldest beyond MAX_CHAT_LINES dropped).
    std::shared_ptr<Socket::guildCmd::SCMD1131> addLine(const Speaker& speaker, const std::string& name, int32_t post,
                                                        int32_t type, const std::string& text, uint32_t now);
    // A fresh member list of a guild just joined that the data lists no members of: its leader (when
    // another) and the role.
    void startMembers(int32_t leaderId, const std::string& leaderName, uint32_t now);
    void addMember(int32_t accountId, const std::string& name, int32_t level, int32_t post, uint32_t seen);
    void recordDevote(int32_t accountId, int32_t devote);
    // The head count (here and in the guild list) and the role's own devote are those of the member list.
    void tally();

    std::shared_ptr<Socket::guildCmd::SCMD1100> mMembership;
    std::shared_ptr<Socket::guildCmd::SCMD1110> mGuild;
    std::shared_ptr<Socket::guildCmd::SCMD1120> mGuilds;
    std::shared_ptr<Socket::guildCmd::SCMD1151> mShop;
    std::shared_ptr<Socket::guildCmd::SCMD1155> mNotices;
    std::shared_ptr<Socket::guildCmd::SCMD1130> mChat;
    std::shared_ptr<Socket::rankCmd::SCMD1301> mMembers;
    // The data's member list of the data's guild (null without one).
    std::shared_ptr<Socket::rankCmd::SCMD1301> mServedMembers;
    int32_t mServedGuildId = 0;
    const GuildTables& mTables;
    std::string mRoleName;
    Speaker mSelf;
};

}  // namespace server::game
