// The emblems' answers: strengthening, and the changes the bag's answers show.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Emblems.h"
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t EMBLEM_STRONG = 1221;
    static constexpr int32_t ERROR_EMBLEM_REFUSED = 9910;  // an emblem step the bag, cap or gold does not allow
    // A wear, take-off, sale or mark of an emblem that the role's bag or heroes do not allow.
    static constexpr int32_t ERROR_EMBLEM_ITEM_REFUSED = 9913;

private:
    Emblems& emblemsOf(const Session& session);
    void onEmblemStrong(Session& session, int32_t worldId);
    bool ownsHero(const Session& session, uint32_t heroId);
    void sendEmblemChange(Session& session, int32_t request, const std::string& what, const Emblems::Change& change);
    std::map<std::string, std::unique_ptr<Emblems>> mEmblems;
    void installAnswersEmblems();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
