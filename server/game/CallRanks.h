#pragma once
// The summon event's rankings as the stand-in serves them: a fixed top list of
// each kind (any kind asked gets one), the player's own record appended after
// it, and the rewards claimed by each account for the run.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Socket::rankCmd {
class SCMD1306;
}

namespace server::game {

class StateReader;
class StateWriter;

class CallRanks {
public:
    // The notice code of a granted claim, and of a claim made again.
    static constexpr int32_t CODE_TAKEN = 4801;
    static constexpr int32_t CODE_TAKEN_BEFORE = 9936;  // a code of its own: 9906 is the guild's refusal

    // The ranking of `kind` for the player: the top list, then the player's record.
    std::vector<uint8_t> ranking(const std::string& account, int32_t userId, const std::string& name, int32_t level,
                                 int32_t head, int32_t kind) const;
    // True when the account had not claimed the kind's reward (it has now); false for
    // a kind the player is not ranked in.
    bool claim(const std::string& account, int32_t kind);
    // The player's place in the sample ranking of `kind` (0: not ranked).
    static int32_t rankOf(int32_t kind);

    // An account's part of this, as the account store keeps it (AccountState.h).
    void save(const std::string& account, StateWriter& out) const;
    void load(const std::string& account, StateReader& in);
    void forget(const std::string& account) { mClaimed.erase(account); }

private:
    std::map<std::string, std::set<int32_t>> mClaimed;
};

}  // namespace server::game
