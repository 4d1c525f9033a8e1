// The rankings' answers: the call ranks and their rewards, the person, guild, hero and power rankings, the titles.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/CallRanks.h"
#include "server/game/Rankings.h"
namespace Socket::rankCmd {
class CCMD1306;
class CCMD1310;
class SCMD1302;
class SCMD1303;
class SCMD1304;
class SCMD1305;
}  // namespace Socket::rankCmd
namespace Socket::title {
class CCMD4800;
class CCMD4803;
class SCMD4803;
}  // namespace Socket::title
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
    // The summon event's rankings and their rewards (CallRanks.h).
    void onCallRank(Session& session, const Socket::rankCmd::CCMD1306& request);
    void onCallReward(Session& session, const Socket::rankCmd::CCMD1310& request);
    RankedRole rankedRole(Session& session);
    // The rankings as the session's role sees them (Rankings.h); null where the data serves none.
    bool hasRole(Session& session);
    void forEachRole(Session& session, const std::function<void(Session&)>& each);
    std::shared_ptr<Socket::rankCmd::SCMD1302> personRanking(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1303> guildRanking(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1304> heroRanking(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1305> powerRanking(Session& session);
    // The hero (1304) and fight-point (1305) rankings with the role at its true place (Rankings).
    void onPersonRanking(Session& session, int32_t page);
    void onGuildRanking(Session& session, int32_t page);
    void onHeroRanking(Session& session, int32_t page);
    void onPowerRanking(Session& session, int32_t page);
    std::shared_ptr<Socket::title::SCMD4803> titleHolders(Session& session);
    void onTitleHolders(Session& session, const Socket::title::CCMD4803& request);
    void onOwnTitles(Session& session, const Socket::title::CCMD4800& request);
    CallRanks mCallRanks;
    void installAnswersRankings();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
