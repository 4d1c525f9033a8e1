// The summons' answers: a summon, the luck meter, the free summons' moments and uses.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/FreeSummons.h"
#include "server/game/Summons.h"
namespace Socket::yinglingCmd {
class CCMD1514;
class SCMD1527;
}  // namespace Socket::yinglingCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // A summon's entry that is a hero (not a material).
    static constexpr int32_t SUMMONED_HERO = 1;
    // The free summons' moments and uses left (requests without a body).
    static constexpr int32_t FREE_SUMMON_TIMES = 1526;
    static constexpr int32_t FREE_SUMMON_COUNTS = 1528;

private:
    Summons& summonsOf(const Session& session);
    // The summon luck meter (1527): the data's full value, filled by the role's summons
    // (from the data's value for a listed role, from none for a role made here).
    std::shared_ptr<Socket::yinglingCmd::SCMD1527> luckOf(const Session& session);
    void onLuckMeter(Session& session);
    // A summon (Summons.h): the price off the purse, the heroes and items it brings
    // into the roster and the bag, answered with the purse, the new stats, the
    // roster, the bag change and the result.
    void onSummon(Session& session, const Socket::yinglingCmd::CCMD1514& request);
    // The account's free summons (FreeSummons.h): first the data's 1526 and 1528, a role made here's all ready.
    FreeSummons& freeSummonsOf(const Session& session);
    void onFreeSummonTimes(Session& session);
    void onFreeSummonCounts(Session& session);
    std::map<std::string, std::unique_ptr<Summons>> mSummons;
    std::map<std::string, std::unique_ptr<FreeSummons>> mFreeSummons;
    void installAnswersSummons();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
