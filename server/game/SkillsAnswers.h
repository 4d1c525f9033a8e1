// The skill offers' answers: the offers, their refreshes and learning (SkillOffers.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
namespace Socket::yinglingCmd {
class SCMD1530;
}  // namespace Socket::yinglingCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The skill offers' requests, and a refresh or learning they do not allow.
    static constexpr int32_t SKILL_OFFERS = 1530, SKILL_ULTIMATE_REFRESH = 1531, SKILL_LEADER_REFRESH = 1532;
    static constexpr int32_t SKILL_ULTIMATE_LEARN = 1533, SKILL_LEADER_LEARN = 1534;
    static constexpr int32_t ERROR_SKILL_REFUSED = 9952;

private:
    // The skill offers (SkillOffers.h): the state 1530, refreshes 1531 and 1532 (a bare
    // 8-bit flag), learning 1533 and 1534 (a bare hero id).
    std::shared_ptr<Socket::yinglingCmd::SCMD1530> skillOffersOf(const Session& session);
    void onSkillOffers(Session& session);
    void onUltimateRefresh(Session& session, int32_t flag);
    void onLeaderRefresh(Session& session, int32_t flag);
    void onUltimateLearn(Session& session, int32_t hero);
    void onLeaderLearn(Session& session, int32_t hero);
    void refreshSkill(Session& session, SkillOffers::Kind kind);
    void learnSkill(Session& session, SkillOffers::Kind kind, int32_t hero);
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1530>> mSkillOffers;
    void installAnswersSkills();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
