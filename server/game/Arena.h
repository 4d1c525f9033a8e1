#pragma once
// One role's arena on the local game server, first the data's: its standing
// (5100) with its place and cool-down, the person ranking (5102) it stands in
// (a row of a role of this server shows it as its state is), its records
// (5104). The rivals (5101) are the four players ranked nearest above it
// (below, where too few stand above). A challenge (5105) of a rival,
// or of any ranked player paid with diamonds (the person ranking's price:
// system value 174, times the tens of places above, at most 600), is granted
// outside the cool-down and starts a new one (the data's cool-down is the one
// its records' last challenge by the role started); it is fought in the data's
// arena scene against the rival's lead hero, and its outcome is settled when
// that scene is entered: a win takes the rival's place (the rival takes the
// role's), and either way a record is added and the day's fights are counted.
// A role without a place (0) cannot challenge. The server ranking (5103) ranks
// every server of the arena group by the points its players' places earn, and
// the standing's server place is the role's server's place in it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/game/ArenaTerms.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace Socket::arena {
class SCMD5100;
class SCMD5101;
class SCMD5102;
class SCMD5102Node;
class SCMD5103;
class SCMD5104;
class SCMD5104Node;
class SCMD5106;
class SCMD5107;
}  // namespace Socket::arena
namespace Socket::minorFightCmd {
class SCMD2100;
}

namespace server::game {

class SampleWorld;
class StateReader;
class StateWriter;

// The first reply of class M among the data's frames, its times as the clock reads `now`; null: none.
template <class M>
std::shared_ptr<M> dataReplyAt(const ReplyFrames* frames, uint32_t now) {
    if (!frames) return nullptr;
    for (const auto& frame : *frames) {
        if (frame.id != M::CMD) continue;
        if (!frame.timed()) {
            if (auto* m = dynamic_cast<const M*>(frame.message.get())) return std::make_shared<M>(*m);
            continue;
        }
        AnswerClock clock{now};
        if (auto m = std::dynamic_pointer_cast<M>(messageFor(frame.id, frame.timedBody, &clock))) return m;
    }
    return nullptr;
}

class Arena {
public:
    static constexpr int32_t CODE_REFUSED = 9941;
    static constexpr int32_t COOLDOWN_SECONDS = 600;
    static constexpr size_t RIVALS = 4;
    static constexpr size_t MAX_RECORDS = 50;
    static constexpr int32_t MAX_PRICE = 600;
    static constexpr const char* COOLING = "挑战仍在冷却中";

    // From the data's messages as the clock read them when the role first came.
    static constexpr const char* NO_CHEERS = "今日助威次数已用完";

    Arena(const Socket::arena::SCMD5100* standing, const Socket::arena::SCMD5102* ranking,
          const Socket::arena::SCMD5104* records, int32_t self);

    int32_t rank() const { return mRank; }
    int32_t cooldownEnd() const { return mCooldown; }
    size_t recordCount() const { return mRecords.size(); }
    // The day's challenges fought (server day, ServerDay.h).
    int32_t foughtOn(int64_t day) const { return day == mDay ? mFought : 0; }

    // The role as its own row shows it; `server` is the one it logged in to (0: its row's stays).
    // The players of its guild are on its server.
    struct Self {
        int32_t server = 0, power = 0, level = 0;
        std::string name, guild;
    };
    void setSelf(const Self& self);
    // The row of `playerId`, another role of this server, shows its name, level and power as `role` has them.
    void showRole(int32_t playerId, const Self& role);
    int32_t server() const;
    // The ranking's players are those of `world`, strongest first, in the data's places around the
    // rows of `roles` (the role's own and other roles of this server), each on its place's server; the
    // records' rivals become the players ranked nearest the role, above it when they came out ahead.
    void align(const SampleWorld& world, const std::set<int32_t>& roles);

    // `data`: the data's standing (its other fields, its arena group); null: this role's from the start.
    // On `day` (server day) its cheers given are the role's; at `now` its server place and next payout.
    std::shared_ptr<Socket::arena::SCMD5100> standing(const Socket::arena::SCMD5100* data, int64_t day = -1,
                                                      uint32_t now = 0, const ArenaTerms* terms = nullptr) const;
    std::shared_ptr<Socket::arena::SCMD5101> rivals() const;
    std::shared_ptr<Socket::arena::SCMD5102> ranking() const;
    // Every server of `group` and of the ranking's rows, by the points of the places its players hold
    // (ties: the better best place first), each with its best places.
    std::shared_ptr<Socket::arena::SCMD5103> serverRanking(const std::vector<int32_t>& group,
                                                           const ArenaTerms& terms) const;
    static constexpr size_t PLACES_SHOWN = 5;
    // The servers of a standing's arena group.
    static std::vector<int32_t> groupOf(const Socket::arena::SCMD5100& standing);
    std::shared_ptr<Socket::arena::SCMD5104> records() const;

    struct Grant {
        bool granted = false;
        int32_t code = 0;     // the refusal's 9002 code
        std::string refusal;  // for the player
        int64_t price = 0;    // diamonds it costs (paid challenges)
        std::string note;     // for the log
    };
    // A challenge of the player at `rank`; a granted one starts the cool-down and waits for its scene.
    Grant challenge(int32_t rank, bool paid, uint32_t now, int64_t diamondsHeld, const ArenaTerms& terms);
    // The granted challenge's battle as data: the rival's lead hero, a defender of the rival's account.
    // Null without a challenge waiting.
    std::shared_ptr<Socket::minorFightCmd::SCMD2100> rivalBattle() const;
    std::string rivalName() const;

    struct Settled {
        std::vector<std::vector<uint8_t>> pushes;  // 5104 (the record), 5107 (place, cool-down)
        std::string note;
    };
    // Settles the challenge waiting (none: nothing) as won or lost.
    Settled settle(bool won, uint32_t now, const std::string& selfName);

    // The cheers given on `day`; before the first cheer, the data's.
    int32_t cheersOn(int64_t day) const;
    struct Cheer {
        int32_t code = 0;  // 0: counted
        std::string refusal;
        std::shared_ptr<Socket::arena::SCMD5106> answer;  // the data's award (`award`), the counts the role's
    };
    // A cheer (5106) of a ranked player, up to the day's cheers (system value 175).
    Cheer cheer(int32_t playerId, int32_t serverId, int64_t day, const ArenaTerms& terms,
                const Socket::arena::SCMD5106* award);

    // Clearing the cool-down (5108): its price in diamonds now; 0 when none runs.
    int64_t clearPrice(uint32_t now, const ArenaTerms& terms) const;
    std::vector<uint8_t> clear(uint32_t now);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    Socket::arena::SCMD5102Node* rowAt(int32_t rank) const;
    Socket::arena::SCMD5102Node* selfRow() const;

    int32_t mSelf;
    int32_t mServer = 0;  // the server the role logged in to; 0: its row's
    std::map<int32_t, std::string> mGuilds;  // the guild of each player of the sample world aligned
    int32_t mRank = 0;
    int32_t mCooldown = 0;
    int64_t mDay = -1;
    int32_t mFought = 0;
    std::vector<std::shared_ptr<Socket::arena::SCMD5102Node>> mRanking;  // by place
    std::vector<std::shared_ptr<Socket::arena::SCMD5104Node>> mRecords;  // oldest first
    std::optional<int32_t> mWaiting;
    int32_t mCheers = 0;     // given on mCheerDay
    int64_t mCheerDay = -1;  // -1: the data's count, no cheer given yet  // the rival's place of the challenge granted,
                             // until it is fought
};

}  // namespace server::game
