#pragma once
// One boss of the trial's table "boss_test.xml": its id, head picture, level,
// the dungeon it is fought in and the four items it can drop (0: none).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::bosstest::model {

class BossConstVo : public runtime::Object {
public:
    std::string className() const override { return "BossConstVo"; }

    int32_t cardId = 0;
    std::string bossId;
    std::string headId;
    int32_t level = 0;
    int32_t mapId = 0;
    int32_t goodsId1 = 0;
    int32_t goodsId2 = 0;
    int32_t goodsId3 = 0;
    int32_t goodsId4 = 0;
};

}  // namespace Module::bosstest::model
