#pragma once
// The summon event's and the diamond activities' rankings as the stand-in
// serves them: a fixed top list of each kind (any kind asked gets one), the
// player's own record appended after it, and the rewards claimed by each
// account. The sample player holds the sample's places; a role made here has
// recharged, spent and scored nothing yet, so it has no place and no record, until its own summons earn one in the summon kinds.
// A claim pays the gift of the kind's band (yl_call_active.xml) that holds the
// player's place, once.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Socket::rankCmd {
class SCMD1306;
}

namespace server::game {

class SampleWorld;
class StateReader;
class StateWriter;

class CallRanks {
public:
    // The notice code of a granted claim, and of a claim made again.
    static constexpr int32_t CODE_TAKEN = 4801;
    static constexpr int32_t CODE_TAKEN_BEFORE = 9936;  // a code of its own: 9906 is the guild's refusal
    static constexpr int32_t CODE_NOT_REACHED = 9937;
    static constexpr const char* TAKEN_BEFORE = "该奖励已经领取过了。";
    static constexpr const char* NOT_REACHED = "你的排名未达到领取条件。";
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/yl_call_active.xml";

    // A reward row: the places `lower` to `upper` of ranking `kind` get the item `gift`.
    struct Band {
        int32_t kind = 0, lower = 0, upper = 0, gift = 0;
    };
    // Empty without the file; throws std::runtime_error naming a file that is not XML.
    static std::vector<Band> loadBands(const std::string& dataFolder);

    // The kinds a role made here is ranked in by what it drew: its summons and
    // the stars of the heroes they brought. The purple and orange cards (6, 9)
    // are not told apart here: such a role has no record in those kinds.
    static constexpr int32_t KIND_SUMMONS = 7, KIND_STARS = 8;

    // The player a ranking is for; `madeHere`: a role created on this server.
    struct Player {
        int32_t userId = 0;
        std::string name, guild;
        int32_t level = 0, head = 0;
        bool madeHere = false;
    };
    // The ranking of `kind` for the player: the top list, then the player's record. The
    // top list's players are the sample world's (their name, guild, level and head).
    std::vector<uint8_t> ranking(const std::string& account, const Player& player, int32_t kind,
                                 const SampleWorld& world) const;
    // One summon of the account, which brought heroes of `stars` stars in all.
    void drew(const std::string& account, int32_t stars);
    struct Claim {
        int32_t code = CODE_TAKEN;
        const char* refusal = "";
        int32_t gift = 0;  // the item paid; 0: none
    };
    // The kind's reward, kept as claimed; refused where the player's place has no band, or claimed before.
    Claim claim(const std::string& account, bool madeHere, int32_t kind, const std::vector<Band>& bands);
    // The player's place in the sample ranking of `kind` (0: not ranked).
    static int32_t rankOf(int32_t kind);
    // The place of a role made here in `kind` (0: not ranked), by its value among the top list's.
    int32_t placeOf(const std::string& account, int32_t kind) const;
    // What the account drew in `kind` (0 for the kinds not counted).
    int32_t valueOf(const std::string& account, int32_t kind) const;

    // An account's part of this, as the account store keeps it (AccountState.h).
    void save(const std::string& account, StateWriter& out) const;
    void load(const std::string& account, StateReader& in);
    void saveDraws(const std::string& account, StateWriter& out) const;
    void loadDraws(const std::string& account, StateReader& in);
    void forget(const std::string& account) {
        mClaimed.erase(account);
        mDrawn.erase(account);
    }

private:
    std::map<std::string, std::set<int32_t>> mClaimed;
    struct Drawn {
        int64_t summons = 0, stars = 0;
    };
    std::map<std::string, Drawn> mDrawn;
};

}  // namespace server::game
