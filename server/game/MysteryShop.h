#pragma once
// The local game server's mystery shop: the goods on offer are the data's list
// (the 1231 answer) with the goods pushed to the account after battles (1233; a
// pushed good takes the place of the listed one of its slot id), without those the
// account bought; a purchase (1232) of a good on offer takes its price in diamonds
// and brings its item into the bag. A good not on offer is refused with
// CODE_REFUSED, diamonds short with the code the client answers with its recharge offer.
#include <cstdint>
#include <memory>
#include <map>
#include <set>
#include <vector>
#include <string>

namespace Socket::economyCmd {
class SCMD2500;
}
namespace Socket::smshop {
class SCMD1231;
class SCMD1231GoodsInfo;
}

namespace server::game {

class StateReader;
class StateWriter;

class MysteryShop {
public:
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    static constexpr int32_t CODE_REFUSED = 9933;

    // A frame sent to the client: pushed goods (1233) are taken up; any other is not looked at.
    void follow(const std::vector<uint8_t>& frame);
    // The offered list (null: none) with the pushed goods, without the goods bought.
    std::shared_ptr<Socket::smshop::SCMD1231> list(const Socket::smshop::SCMD1231* offered) const;

    struct Purchase {
        int32_t code = 0;     // 0 when done
        std::string refused;  // empty when done
        int32_t item = 0, count = 0, price = 0;
    };
    // Takes the price from `purse` when done; nothing changes when refused.
    Purchase buy(const Socket::smshop::SCMD1231* offered, int32_t sid, Socket::economyCmd::SCMD2500& purse);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::set<int32_t> mBought;  // the goods' slot ids
    std::map<int32_t, std::shared_ptr<Socket::smshop::SCMD1231GoodsInfo>> mPushed;  // by slot id
};

}  // namespace server::game
