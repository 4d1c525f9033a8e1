#pragma once
// The VIP standing (500) of one account: the data's (a role made here: the new
// role's), with the uses the server counts added to the data's count of each
// privilege, so the VIP window's remaining allowances follow what the account did:
// stamina purchases for privilege STAMINA_PURCHASES. A count of -1 (not counted)
// stays as it is.
#include <cstdint>
#include <memory>

namespace Socket::vipCmd {
class SCMD500;
}

namespace server::game {

struct VipState {
    static constexpr int32_t STAMINA_PURCHASES = 1;

    static std::shared_ptr<Socket::vipCmd::SCMD500> of(const Socket::vipCmd::SCMD500& data, int32_t staminaBought);
};

}  // namespace server::game
