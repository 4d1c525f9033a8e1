#pragma once
// The consecutive-login cards of one role on the local game server (3902,
// 3903): the turn, the draws it may take now and the cards of the turn taken,
// first the data's (3902; a role made here: turn 1 with one draw). A request on
// a new day of the server's clock brings one draw more; a turn whose cards are all taken gives
// way to the next turn of the served "loginReward.xml" on the next day (after
// its last turn, the first again). A draw wins one card not taken yet, which
// the server picks, and pays the card's reward.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Socket::continueLoginReward {
class SCMD3902;
}

namespace server::game {

class StateReader;
class StateWriter;

// The cards of each turn of the served "loginReward.xml".
struct LoginCardTable {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/loginReward.xml";
    struct Card {
        int32_t reward = 0;            // the card's place in its turn, 1 to 6
        int32_t item = 0, count = 0;   // an item reward (item 1 or more)
        int32_t hero = 0, heroes = 0;  // else a hero reward (hero 1 or more)
    };
    // Throws std::runtime_error naming a table that is not XML; a missing table gives no cards.
    static LoginCardTable load(const std::string& dataFolder);
    const std::vector<Card>* turn(int32_t turn) const;
    // The turn after `turn` that has cards; the first turn after the last.
    int32_t nextTurn(int32_t turn) const;
    std::map<int32_t, std::vector<Card>> turns;
};

class LoginCards {
public:
    // The client's codes: no draw left (its text 1614), the draw failed (1615).
    static constexpr int32_t CODE_NO_DRAW = 903, CODE_FAILED = 904;
    static constexpr const char* TEXT_NO_DRAW = "今日抽取次数已用完。";
    static constexpr const char* TEXT_FAILED = "抽取失败，请稍后再试。";

    // Starts from the data's state (none: turn 1 with one draw), as of the server's day `today`.
    LoginCards(const Socket::continueLoginReward::SCMD3902* start, int64_t today);

    // The state as of `today`.
    std::shared_ptr<Socket::continueLoginReward::SCMD3902> info(int64_t today, const LoginCardTable& table);

    struct Draw {
        int32_t code = 0;  // 0: drawn
        const char* refused = "";
        LoginCardTable::Card card;
    };
    // Draws a card as of `today`; `seed` (the role's id) picks it among the cards not taken. Nothing changes when
    // refused.
    Draw draw(int64_t today, uint32_t seed, const LoginCardTable& table);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    void reach(int64_t today, const LoginCardTable& table);

    int32_t mTurn = 1;
    int32_t mLeft = 1;
    std::set<int32_t> mTaken;
    int64_t mDay = 0;
};

}  // namespace server::game
