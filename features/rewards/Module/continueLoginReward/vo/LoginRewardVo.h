#pragma once
// One card of "loginReward.xml": the turn it belongs to, its place in the turn
// (rewardId 1 to 6) and what it gives, an item (goodsId, quality as the count)
// or a hero (yingLingId, yingLingNUm).
#include <cstdint>
#include <string>

namespace Module::continueLoginReward::vo {

struct LoginRewardVo {
    int32_t id = 0;
    int32_t actionId = 0;
    int32_t turn = 0;
    int32_t rewardId = 0;
    int32_t goodsId = 0;
    int32_t quality = 0;
    int32_t yingLingId = 0;
    int32_t yingLingNUm = 0;
    std::string desc;
    int32_t dimondNum = 0;
    int32_t crystalNum = 0;
    int32_t GoldNum = 0;
    int32_t rangedays = 0;
    int32_t needDays = 0;
};

}  // namespace Module::continueLoginReward::vo
