#pragma once
// One invitation tier of "fl_invitecode_new.xml": its gift pack, the players it
// needs, the id its claim sends and how many packs it gives.
#include <cstdint>
#include <string>

namespace Module::InviteSystem::Model {

struct InviteTierVo {
    int32_t itemid = 0;
    // Shown as it is written.
    std::string invite_count;
    int32_t id = 0;
    // Every prize count is multiplied by it; missing gives 0.
    int32_t item_count = 0;
};

}  // namespace Module::InviteSystem::Model
