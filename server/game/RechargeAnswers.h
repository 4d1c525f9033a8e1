// The recharge answers: award boxes, the first and running recharge rewards, pay codes (RechargeRewards.h,
// AwardBoxes.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/AwardBoxes.h"
#include "server/game/RechargeRewards.h"
namespace Socket::welfareCmd {
class CCMD4103;
class CCMD4204;
}  // namespace Socket::welfareCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t ERROR_CHEST_REFUSED = 9917;   // an activity chest not there, not reached or claimed
    static constexpr int32_t ERROR_RECHARGE_REFUSED = 9921;  // a recharge tier not there, not reached or claimed
    static constexpr int32_t AWARD_BOXES = 4100, TAKE_BOX = 4101;

private:
    static constexpr int32_t FIRST_RECHARGE = 4203;
    // The role's recharge total: its VIP standing's (500).
    int64_t rechargeTotalOf(const Session& session);
    AwardBoxes& awardBoxesOf(const Session& session);
    void onAwardBoxes(Session& session);
    // An award box taken (its id, or 0 for all): confirmed with the id asked.
    void onTakeBox(Session& session, int32_t id);
    RechargeRewards& rechargeOf(const Session& session);
    void onFirstRecharge(Session& session);
    // The recharge tiers' progress (4102, a bare type) is each role's for the run, first copied
    // from the data's answers; a claim (4103) of a waiting level takes it off and sends the type's progress.
    void onRunningReward(Session& session, int32_t type);
    void onRunningClaim(Session& session, const Socket::welfareCmd::CCMD4103& request);
    // A payment order: a code of its own for the amount asked (no payment happens here).
    void onPayCode(Session& session, const Socket::welfareCmd::CCMD4204& request);
    std::map<std::string, std::unique_ptr<RechargeRewards>> mRecharge;
    std::map<std::string, std::unique_ptr<AwardBoxes>> mAwardBoxes;
    void installAnswersRecharge();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
