// The investment plans' answers: the state, a purchase, a claim (Investments.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Investments.h"
namespace Socket::investPlan {
class CCMD4700;
class CCMD4701;
class CCMD4702;
}  // namespace Socket::investPlan
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t ERROR_INVEST_REFUSED =
        9961;  // a plan bought already or short of diamonds; a reward not due

private:
    Investments& investmentsOf(const Session& session);
    // The investment state (4700) is the role's (`Investments`); a buy (4701) takes the plan's price,
    // a claim (4702) pays the reward once; both answer with the state, a refusal with 9002.
    void onInvestState(Session& session, const Socket::investPlan::CCMD4700& request);
    void onInvestBuy(Session& session, const Socket::investPlan::CCMD4701& request);
    void onInvestClaim(Session& session, const Socket::investPlan::CCMD4702& request);
    std::map<std::string, std::unique_ptr<Investments>> mInvestments;
    void installAnswersInvestments();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
