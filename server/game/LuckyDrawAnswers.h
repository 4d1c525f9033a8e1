// The lucky draw's answers: its state, a run paid from the purse, the award taken (LuckyDraw.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/LuckyDraw.h"
namespace Socket::welfareCmd {
class CCMD4016;
}  // namespace Socket::welfareCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The lucky draw's asks with a bare pool: its prizes, its state, taking a run's award.
    static constexpr int32_t LUCKY_PRIZES = 4014, LUCKY_STATE = 4015, LUCKY_TAKE = 4017;

private:
    // The role's lucky draw (LuckyDraw.h): its state, a run paid from the purse, the award taken into it.
    LuckyDraw& luckyDrawOf(const Session& session);
    void onLuckyState(Session& session, int32_t pool);
    void onLuckyRun(Session& session, const Socket::welfareCmd::CCMD4016& request);
    void onLuckyTake(Session& session, int32_t pool);
    std::map<std::string, std::unique_ptr<LuckyDraw>> mLuckyDraws;
    void installAnswersLuckyDraw();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
