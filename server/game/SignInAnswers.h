// The sign-in answers: the daily sign-in and the consecutive-login cards (SignIn.h, LoginCards.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/LoginCards.h"
#include "server/game/SignIn.h"
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The daily sign-in: its state (an Int8 0) and a day's claim (the day, an Int8).
    static constexpr int32_t SIGN_IN_STATE = 3900, SIGN_IN_CLAIM = 3901;
    static constexpr int32_t LOGIN_CARDS = 3902, LOGIN_CARD_DRAW = 3903, LUCK_METER = 1527;

private:
    // The role's daily sign-in (SignIn.h): its state, and a day's claim paid into the purse and the bag.
    SignIn& signInOf(const Session& session);
    void onSignInState(Session& session, int32_t);
    void onSignInClaim(Session& session, int32_t day);
    // The role's consecutive-login cards (LoginCards.h): the state, and a draw paid into the account.
    LoginCards& loginCardsOf(const Session& session);
    void onLoginCards(Session& session);
    void onLoginCardDraw(Session& session);
    std::map<std::string, std::unique_ptr<SignIn>> mSignIns;
    std::map<std::string, std::unique_ptr<LoginCards>> mLoginCards;
    void installAnswersSignIn();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
