#pragma once
// The local game server's discount market (the summon area's gift packs): each
// account's counters (the 1210 answer: how many of each good may still be bought)
// start from the data's; a purchase (1211) of a good of the served list (1243),
// made from that list's signature, takes the good's price in diamonds per piece,
// lowers its counter and brings its item. Refused: diamonds short with the code
// the client answers with its recharge offer, a list the client holds no more or
// a good not on offer with CODE_REFUSED.
#include <cstdint>
#include <memory>
#include <string>

namespace Socket::economyCmd {
class SCMD2500;
}
namespace Socket::itemCmd {
class SCMD1210;
class SCMD1243;
}  // namespace Socket::itemCmd

namespace server::game {

class StateReader;
class StateWriter;

class MarketGoods {
public:
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    static constexpr int32_t CODE_REFUSED = 9935;

    explicit MarketGoods(const Socket::itemCmd::SCMD1210* start);

    struct Purchase {
        int32_t code = 0;     // 0 when done
        std::string refused;  // empty when done
        int32_t item = 0, count = 0, price = 0;
    };
    // Takes the price from `purse` when done; nothing changes when refused.
    Purchase buy(const Socket::itemCmd::SCMD1243* list, const std::string& signature, int32_t good, int32_t count,
                 Socket::economyCmd::SCMD2500& purse);
    std::shared_ptr<Socket::itemCmd::SCMD1210> counters() const { return mCounters; }

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::shared_ptr<Socket::itemCmd::SCMD1210> mCounters;
};

}  // namespace server::game
