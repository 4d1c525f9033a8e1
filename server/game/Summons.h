#pragma once
// The local game server's paid and free summons (1514). A kind's price is the
// served summon table's ("yl_zh.xml": the first of gold, diamonds and crystals
// above 0, as the client decides; none: a free kind). What a summon brings comes
// from the summon script, the data's replies to 1514 taken in turn (after the
// last, the first again), the account's place in it kept. A summon is refused
// when the roster holds the served cap of heroes (system value 37) or the purse
// does not cover the price: gold short gets the code the client answers with
// its alchemy offer, diamonds short the one it answers with its recharge offer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/game/HeroTables.h"

namespace Socket::economyCmd {
class SCMD2500;
}
namespace Socket::yinglingCmd {
class SCMD1514;
}

namespace server::game {

class StateReader;
class StateWriter;
struct ReplyFrame;
using ReplyFrames = std::vector<ReplyFrame>;

class Summons {
public:
    static constexpr int32_t CODE_NO_GOLD = 106;
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    // A kind the table does not sell, crystals short, or no script.
    static constexpr int32_t CODE_REFUSED = 9931;
    static constexpr int32_t CODE_ROSTER_FULL = 9932;

    explicit Summons(const ReplyFrames* script);

    struct Result {
        int32_t code = 0;     // 0 when done
        std::string refused;  // empty when done
        HeroTables::Price paid;
        std::shared_ptr<Socket::yinglingCmd::SCMD1514> got;
    };
    // Takes the price from `purse` and the next entry of the script; nothing changes when refused.
    Result summon(int32_t kind, const HeroTables& tables, Socket::economyCmd::SCMD2500& purse, size_t heroes);

    size_t scriptLength() const { return mScript.size(); }
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::vector<std::shared_ptr<const Socket::yinglingCmd::SCMD1514>> mScript;
    size_t mNext = 0;
};

}  // namespace server::game
