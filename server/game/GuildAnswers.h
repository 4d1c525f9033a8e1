// The guild's answers: membership, search, join, founding, leaving, donations, shop, notices, rename, chat,
// applications, members (Guild.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Guild.h"
namespace Socket::guildCmd {
class CCMD1120;
class CCMD1121;
class CCMD1134;
class CCMD1135;
class CCMD1150;
class CCMD1151;
class CCMD1152;
class CCMD1154;
class CCMD1155;
class CCMD1165;
}  // namespace Socket::guildCmd
namespace Socket::rankCmd {
class CCMD1301;
}  // namespace Socket::rankCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The guild's asks without a request class: the membership and the role's guild.
    static constexpr int32_t GUILD_STATE = 1100;
    static constexpr int32_t GUILD_INFO = 1110;
    static constexpr int32_t GUILD_SAY = 1136;
    static constexpr int32_t GUILD_CHAT = 1130;
    // Join applications answered: a list of account ids each.
    static constexpr int32_t GUILD_ACCEPT = 1122, GUILD_REJECT = 1125;

private:
    Guild& guildOf(const Session& session);
    // The role of the account as its guild lines and member row show it.
    Guild::Speaker speakerOf(const std::string& account) const;
    // The guild founded by a role of this server with that id (its founder's); null for any other.
    Guild* hostOf(int32_t guildId);
    // Where the chat lines, donation notices and record of `own`'s guild are kept: the founder's guild for a
    // member of a guild founded here, else `own`. `changing`: the founder's account is marked changed.
    Guild& hallOf(Guild& own, bool changing);
    // The account whose guild record `host` is (empty for none).
    std::string founderOf(const Guild& host) const;
    // The frames to every other role of this server in the guild `guildId` that is online.
    void toOtherMembers(int32_t guildId, const std::string& account, const Guild::Frames& frames);
    // The guild's member list (1301): a founded guild's from its founder, the role's own, else the data's.
    void onGuildMembers(Session& session, const Socket::rankCmd::CCMD1301& request);
    // Sends the frames of a guild answer, logging its note.
    void answerGuild(Session& session, const Guild::Frames& frames, const std::string& note);
    void onGuildSay(Session& session, const std::string& text);
    // Join applications accepted (1122) or rejected (1125), by account id.
    void onGuildAccept(Session& session, const std::vector<int32_t>& accounts);
    void onGuildReject(Session& session, const std::vector<int32_t>& accounts);
    void onGuildChat(Session& session, int32_t);
    // The role's guild list and record take the guild ranking's figures.
    void rankGuilds(Session& session);
    // The role's guild for the run (Guild.h).
    void onGuildState(Session& session);
    void onGuildInfo(Session& session);
    void onGuildSearch(Session& session, const Socket::guildCmd::CCMD1120& request);
    void onGuildJoin(Session& session, const Socket::guildCmd::CCMD1121& request);
    void onGuildFound(Session& session, const Socket::guildCmd::CCMD1134& request);
    void onGuildLeave(Session& session, const Socket::guildCmd::CCMD1135& request);
    void onGuildDonate(Session& session, const Socket::guildCmd::CCMD1150& request);
    void onGuildShop(Session& session, const Socket::guildCmd::CCMD1151& request);
    void onGuildBuy(Session& session, const Socket::guildCmd::CCMD1152& request);
    void onGuildNotice(Session& session, const Socket::guildCmd::CCMD1154& request);
    void onGuildNotices(Session& session, const Socket::guildCmd::CCMD1155& request);
    void onGuildRename(Session& session, const Socket::guildCmd::CCMD1165& request);
    std::map<std::string, std::unique_ptr<Guild>> mGuilds;
    void installAnswersGuild();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
