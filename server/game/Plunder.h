#pragma once
// Plunder's revenges as the stand-in grants them: only a defence report the
// data serves (the report list 1904 and the pushed reports 1907) that the
// player lost, and each once per account for the run; anything else is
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
