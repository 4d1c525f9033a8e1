#pragma once
// The local game server's mystery shop: the goods on offer are the data's list
// (the 1231 answer) with the goods pushed to the account after battles (1233; a
// pushed good takes the place of the listed one of its slot id), without those the
// account bought; a purchase (1232) of a good on offer takes its price in diamonds
// and brings its item into the bag. A refresh (1234) of a good on offer takes the
// served refresh price (system value SYS_REFRESH_PRICE) in diamonds and puts the
// next good of the data's refresh replies in its place under a new slot id. A good
// not on offer is refused with CODE_REFUSED, diamonds short with the code the client
// answers with its recharge offer.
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
class SCMD1234;
}

namespace server::game {

class StateReader;
class StateWriter;

class MysteryShop {
public:
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    static constexpr int32_t CODE_REFUSED = 9933;
    static constexpr const char* SYSTEM_TABLE = "res/Assets/Config/LoadJIT/sys.xml";
    static constexpr int32_t SYS_REFRESH_PRICE = 164;

    // The served refresh price in diamonds (0 without it); throws std::runtime_error
    // naming the file when it is not XML or the price is below 0.
    static int32_t loadRefreshPrice(const std::string& dataFolder);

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

    struct Refresh {
        int32_t code = 0;     // 0 when done
        std::string refused;  // empty when done
        std::shared_ptr<Socket::smshop::SCMD1234> reply;
    };
    // Replaces the good of slot `sid` by `next` (the data's refresh reply, its
    // times already made) under slot `newSid`, taking `price` from `purse` when
    // done; nothing changes when refused.
    Refresh refresh(const Socket::smshop::SCMD1231* offered, int32_t sid, const Socket::smshop::SCMD1234& next,
                    int32_t newSid, int32_t price, Socket::economyCmd::SCMD2500& purse);

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::set<int32_t> mBought;  // the slot ids of the goods bought or replaced
    std::map<int32_t, std::shared_ptr<Socket::smshop::SCMD1231GoodsInfo>> mPushed;  // by slot id
};

}  // namespace server::game
