#pragma once
// The local game server's VIP gift packs: each account's packs (the 501 answer)
// start from the data's; a purchase (502, the pack's VIP level) of a pack not yet
// bought and within the account's VIP level takes its price in diamonds and marks
// it bought. Refused: diamonds short with the code the client answers with its
// recharge offer, any other pack with CODE_REFUSED.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Socket::economyCmd {
class SCMD2500;
}
namespace Socket::vipCmd {
class SCMD501;
}

namespace server::game {

class StateReader;
class StateWriter;

class VipPacks {
public:
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    static constexpr int32_t CODE_REFUSED = 9934;
    static constexpr int32_t NOT_BOUGHT = 1, BOUGHT = 2;

    explicit VipPacks(const Socket::vipCmd::SCMD501* start);

    struct Purchase {
        int32_t code = 0;     // 0 when done
        std::string refused;  // empty when done
        int32_t price = 0;
        std::vector<std::pair<int32_t, int32_t>> goods;  // item, count
    };
    // Takes the price from `purse` when done; nothing changes when refused.
    Purchase buy(int32_t level, int32_t vipLevel, Socket::economyCmd::SCMD2500& purse);
    std::shared_ptr<Socket::vipCmd::SCMD501> packs() const { return mPacks; }

    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::shared_ptr<Socket::vipCmd::SCMD501> mPacks;
};

}  // namespace server::game
