#pragma once
// One row of the VIP level table: the level, its gift pack's icon item, its
// title, and the allowances of the level as 17 privilege records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Record.h"

namespace Socket::vipCmd {
class SCMDVIPPrivilege;
}

namespace GameBase::vip::model {

class VipLevelVo : public runtime::Record {
public:
    VELMORA_RECORD(VipLevelVo,
        (int32_t, id),
        (int32_t, itemId),
        (std::string, vipTitle),
        (int32_t, talentNum),
        (int32_t, yinglingExNum))

    // In the order of the table's attributes (VipManager::PRIVILEGE_ATTRIBUTES).
    std::vector<std::shared_ptr<Socket::vipCmd::SCMDVIPPrivilege>> privilegesArr;
};

}  // namespace GameBase::vip::model
