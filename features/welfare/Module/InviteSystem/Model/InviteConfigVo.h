/*
 * Plain record with zero or empty defaults, filled by InviteModel::InitConfig; Type is the field
 * that getTypeCfg searches by.
 */
#pragma once
// One row of "welfare_invite_code.xml".
#include <cstdint>
#include <string>

namespace Module::InviteSystem::Model {

struct InviteConfigVo {
    int32_t Id = 0;
    int32_t Type = 0;
    std::string Title;
    int32_t FriendNum = 0;
    int32_t GoodsId = 0;
    int32_t GoodsNum = 0;
    int32_t YLId = 0;
    std::string desc2;
    std::string ruler;
    int32_t iconId = 0;
};

}  // namespace Module::InviteSystem::Model
