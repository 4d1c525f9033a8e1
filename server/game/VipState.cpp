#include "server/game/VipState.h"

#include <algorithm>
#include <limits>

#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "server/game/MessageData.h"

namespace server::game {

std::shared_ptr<Socket::vipCmd::SCMD500> VipState::of(const Socket::vipCmd::SCMD500& data, int32_t staminaBought) {
    auto out = std::make_shared<Socket::vipCmd::SCMD500>(data);
    for (auto& privilege : out->d_curPrivilege) {
        if (!privilege || valueOf(privilege->a_type) != STAMINA_PURCHASES || privilege->c_gone < 0) continue;
        // A copy of its own: the data's record stays as it was.
        privilege = std::make_shared<Socket::vipCmd::SCMDVIPPrivilege>(*privilege);
        privilege->c_gone = int32_t(std::clamp<int64_t>(int64_t(privilege->c_gone) + std::max(0, staminaBought), 0,
                                                        std::numeric_limits<int32_t>::max()));
    }
    return out;
}

}  // namespace server::game
