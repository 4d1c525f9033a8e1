#pragma once
// Plunder's revenges as the stand-in grants them: only a defence report the
// role holds (PlunderRobs below: the list 1904 and the reports still to be
// pushed) that the player lost, and each once per account; anything else is
// refused with code 117.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Socket::pvpCmd {
class SCMD1904Node;
}

namespace server::game {

class StateReader;
class StateWriter;

class Plunder {
public:
    static constexpr int32_t CODE_REFUSED = 117;
    enum class Revenge { Granted, Unknown, NotDefence, Held, AvengedBefore };

    // Decides the revenge of `reportId` among `reports`; a granted one is kept.
    Revenge revenge(const std::string& account, int32_t reportId,
                    const std::vector<const Socket::pvpCmd::SCMD1904Node*>& reports);
    // The refusal's text for the player.
    static const char* refusal(Revenge answer);

    // An account's part of this, as the account store keeps it (AccountState.h).
    void save(const std::string& account, StateWriter& out) const;
    void load(const std::string& account, StateReader& in);
    void forget(const std::string& account) { mAvenged.erase(account); }

private:
    std::map<std::string, std::set<int32_t>> mAvenged;
};

}  // namespace server::game

namespace Socket::pvpCmd {
class SCMD1900;
class SCMD1900Node;
class SCMD1903;
class SCMD1904;
class SCMD1906;
}  // namespace Socket::pvpCmd

namespace server::game {

class SampleWorld;

// One role's robs, first the data's: the robs left and bought (1900), the
// reports (1904, with the data's pushed reports joining them at the first
// result), the streak and its award (1903), the week's trophies (1906). A rob
// (1902, or a granted revenge) uses a free rob; without one it is refused. A
// bought rob (1901) costs its crystals (diamonds make up the rest) and adds a
// free one, up to the day's purchases. A fight's result is had once: its
// outcome is the data's, its loot the target's, and it adds an attack report.
class PlunderRobs {
public:
    static constexpr int32_t CODE_REFUSED = Plunder::CODE_REFUSED;

    PlunderRobs(const Socket::pvpCmd::SCMD1900* info, const Socket::pvpCmd::SCMD1904* reports,
                std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>> pushed,
                const Socket::pvpCmd::SCMD1903* result, const Socket::pvpCmd::SCMD1906* week);

    // kind 2 brings the targets in a new order.
    std::shared_ptr<Socket::pvpCmd::SCMD1900> info(int32_t kind);
    std::shared_ptr<Socket::pvpCmd::SCMD1904> reports() const;
    std::shared_ptr<Socket::pvpCmd::SCMD1906> week() const;
    // The data's reports not yet pushed.
    const std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>>& unsent() const { return mPushed; }
    // Every report is read (1908).
    void markRead();
    // The day's robs come back; the targets, reports and trophies stay.
    void newDay();
    // A role made here: a new day's robs, no streak, and none of the data's defence reports to come.
    void startFresh();
    // The targets (by id) and the reports' rivals (by name) who are players of `world` show them as
    // it does: name, head, level and guild.
    void align(const SampleWorld& world);

    struct Bought {
        int32_t code = 0;  // 0: bought
        std::string refusal;
        int64_t crystals = 0, diamonds = 0;  // what it costs
        int32_t left = 0, total = 0;         // the purchases left and allowed
    };
    Bought buy(int64_t crystalsHeld, int64_t diamondsHeld);

    struct Fight {
        int32_t code = 0;  // 0: it is fought
        std::string refusal;
        int32_t reportId = 0;
    };
    bool canFight() const;
    // A rob of `accountId` (0: the attacker of a revenge, whose report leaves the list).
    Fight rob(int32_t accountId, int32_t revengeOf = 0);

    struct Result {
        std::shared_ptr<Socket::pvpCmd::SCMD1903> result;                   // null: no such fight
        std::shared_ptr<Socket::pvpCmd::SCMD1904Node> report;               // the attack report it adds
        std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>> pushed;  // the data's, once
    };
    Result settle(int32_t reportId);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::shared_ptr<Socket::pvpCmd::SCMD1900> mInfo;  // the data's, its counts the role's
    int32_t mFreeDaily = 0;
    std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>> mReports;
    std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>> mPushed;  // not yet sent
    std::shared_ptr<Socket::pvpCmd::SCMD1903> mResult;                   // the data's outcome and award
    std::shared_ptr<Socket::pvpCmd::SCMD1906> mWeek;
    int32_t mStreak = 0;
    int32_t mNextReport = 0;
    int32_t mWaiting = 0;  // the report of the fight granted, until its result
    int32_t mTarget = 0;
};

}  // namespace server::game
