#pragma once
// The daily sign-in of one role on the local game server (3900, 3901): the
// cycle's days reached, the cycle and the days that may be claimed, first the
// data's (3900). The first request of a new day of the server's clock reaches
// the next day of the cycle, which may then be claimed; a day passed without a
// claim is gone. After the cycle's last day the next cycle starts at its first
// day (the next cycle number when the served table has rows for it). A claim
// pays the day's goods of the served "login_award.xml".
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Socket::dailyawardCmd {
class SCMD3900;
}

namespace server::game {

class StateReader;
class StateWriter;

// The goods of each day of each cycle of the served "login_award.xml", in the
// order the client shows them: gold, diamonds (or crystals without diamonds),
// the day's item.
struct SignInTable {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/login_award.xml";
    static constexpr int32_t CRYSTAL_ITEM = 531;
    // Throws std::runtime_error naming a table that is not XML; a missing table gives no goods.
    static SignInTable load(const std::string& dataFolder);
    using Goods = std::vector<std::pair<int32_t, int32_t>>;  // item, count
    // The first row of the day in the cycle, as the client chooses it; empty without one.
    const Goods& goodsOf(int32_t turn, int32_t day) const;
    bool hasTurn(int32_t turn) const;
    std::map<std::pair<int32_t, int32_t>, Goods> days;  // (cycle, day) -> goods
};

class SignIn {
public:
    static constexpr int32_t DAYS = 30;
    // A claim of a day that is not to be claimed.
    static constexpr int32_t CODE_REFUSED = 9940;
    static constexpr const char* TEXT_TAKEN = "该奖励已领取。";
    static constexpr const char* TEXT_NOT_YET = "尚未达到领取条件。";

    // Starts from the data's state (none: the first day of the first cycle, to
    // be claimed), as of the server's day `today`.
    SignIn(const Socket::dailyawardCmd::SCMD3900* start, int64_t today);

    // The state as of `today`.
    std::shared_ptr<Socket::dailyawardCmd::SCMD3900> info(int64_t today, const SignInTable& table);

    struct Claim {
        int32_t day = 0;      // the day claimed; 0 when refused
        std::string refused;  // why, for the player
        SignInTable::Goods goods;
    };
    // Claims `day` as of `today`; nothing changes when refused.
    Claim claim(int32_t day, int64_t today, const SignInTable& table);

    int32_t activeDay() const { return mActiveDay; }
    int32_t turn() const { return mTurn; }

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    void reach(int64_t today, const SignInTable& table);

    int32_t mTurn = 1;
    int32_t mActiveDay = 1;
    std::set<int32_t> mClaimable;
    int64_t mDay = 0;
};

}  // namespace server::game
