#pragma once
// The VIP privilege types and the text numbers of their names.
#include <cstdint>
#include <string>

namespace GameBase::vip::model {

class VIPTypeDefine {
public:
    static constexpr int32_t BUY_POWER_TYPE = 1;
    static constexpr int32_t GOLD_PRAY_TYPE = 2;
    static constexpr int32_t DAILY_WELFARE_TYPE = 3;
    static constexpr int32_t RECEIVE_POWER_TYPE = 4;
    // The stamina cap.
    static constexpr int32_t POWER_LIMIT_TYPE = 5;
    static constexpr int32_t CLEAR_BA_CD_TYPE = 6;
    static constexpr int32_t DUN_ACCEL_TIMES_TYPE = 7;
    static constexpr int32_t BUY_BOSS_DUN_TIMES = 8;
    static constexpr int32_t BUY_ROBBERY_TIMES_TYPE = 9;
    // The stamina the free-stamina reward grants.
    static constexpr int32_t FREE_POWER_TYPE = 10;
    // The stamina the free-stamina reward may not go beyond.
    static constexpr int32_t POWER_LIMIT_2_TYPE = 11;
    // Added to the team-cost capacity.
    static constexpr int32_t VIP_PRIVILEGE_EXTRA_COST = 12;
    static constexpr int32_t VIP_PRIVILEGE_COPY_GEM_RESET_TIMES = 13;
    static constexpr int32_t VIP_PRIVILEGE_COPY_EMBLEM_RESET_TIMES = 14;
    static constexpr int32_t VIP_PRIVILEGE_FREE_ALCHEMY = 15;
    static constexpr int32_t VIP_PRIVILEGE_SKILL_TALENT = 16;
    static constexpr int32_t VIP_PRIVILEGE_VILLAGE = 17;
    static constexpr int32_t VIP_PRIVILEGE_YINGLING_UP = 18;
    static constexpr int32_t VIP_PRIVILEGE_YINGLING_EXHANGE = 19;

    // The name text of a type without a name of its own.
    static constexpr int32_t TEXT_UNKNOWN_TYPE = 865;

    // The text number of a type's name; TEXT_UNKNOWN_TYPE for any other number.
    static int32_t nameText(int32_t type);
    // The type's name from the text table; for an unknown type text 865 and a
    // trace line naming the number.
    static std::string getTypeStr(int32_t type);
};

}  // namespace GameBase::vip::model
