// The purse and stamina answers: the currencies, the stamina purchase, the day's renewal, a walk's stamina.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
namespace Socket::economyCmd {
class SCMD2500;
class SCMD2502;
}  // namespace Socket::economyCmd
namespace Socket::minorFightCmd {
class CCMD20000;
}  // namespace Socket::minorFightCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t CURRENCIES = 2500;
    // The stamina purchase: its terms (2502) and the purchase (2503), without bodies.
    static constexpr int32_t STAMINA_TERMS = 2502;
    static constexpr int32_t STAMINA_BUY = 2503;

private:
    // The account's currencies for this run, first copied from the currencies answer
    // (the new role's, for a role created here); null without one.
    std::shared_ptr<Socket::economyCmd::SCMD2500> purseOf(const Session& session);
    std::shared_ptr<Socket::economyCmd::SCMD2502> staminaTerms(const Session& session);
    // The terms of a stamina purchase follow the role's purse and the purchases its VIP
    // standing (500) allows, the price and amount being the data's (2502); a purchase
    // the terms allow takes the diamonds, gives the stamina and shows the new purse.
    void onStaminaTerms(Session& session);
    void onStaminaBuy(Session& session);
    // Before each request of a role: on a new day its daily counters come back.
    void renewDay(Session& session);
    void onCurrencies(Session& session);
    // A walk takes the dungeon's stamina before the walk's answer and shows the new figure.
    // The stamina taken, or -1 when the stamina does not cover it: the walk is refused.
    int32_t chargeRun(Session& session, const Socket::minorFightCmd::CCMD20000& walk);
    std::map<std::string, std::shared_ptr<Socket::economyCmd::SCMD2500>> mPurses;
    std::map<std::string, int32_t> mStaminaBought;  // purchases today
    void installAnswersPurse();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
