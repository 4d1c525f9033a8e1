// Plunder's answers: robs and revenge, their purchases, reports, the week's award, a fight's result (Plunder.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Plunder.h"
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The end of a plunder fight (its report id), answered with its result.
    static constexpr int32_t PLUNDER_RESULT = 1903;
    // The robs and targets (an Int8 kind), a rob's purchase, the week's award, reports read.
    static constexpr int32_t PLUNDER_INFO = 1900, PLUNDER_BUY = 1901, PLUNDER_WEEK = 1906, PLUNDER_READ = 1908;
    // Plunder's rob (an account id), revenge (a report id) and the report list a revenge is decided from.
    static constexpr int32_t PLUNDER_ROB = 1902, PLUNDER_REVENGE = 1905, PLUNDER_REPORTS = 1904;

private:
    // A revenge: the data's fight when granted and a rob is left, else refusal 117 (Plunder.h).
    void onRevenge(Session& session, int32_t reportId);
    void onRob(Session& session, int32_t accountId);
    PlunderRobs& plunderRobsOf(const Session& session);
    void onRobInfo(Session& session, int32_t kind);
    void onRobBuy(Session& session);
    void onPlunderReports(Session& session);
    void onPlunderWeek(Session& session);
    void onPlunderRead(Session& session, int32_t);
    // The data's fight of a rob or revenge (1902) as the role's robs grant it; its scene's entry then pushes the steps.
    void answerFight(Session& session, int32_t request, int32_t target, int32_t revengeOf);
    // The result of the fight answered last (PlunderRobs); a win's loot goes into the
    // purse, the role's experience and the bag. Another report id: refusal 117.
    void onPlunderResult(Session& session, int32_t reportId);
    Plunder mPlunder;
    std::map<std::string, std::unique_ptr<PlunderRobs>> mPlunderRobs;
    void installAnswersPlunder();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
