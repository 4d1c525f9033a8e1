#pragma once
// One row of the daily login award table: the goods of one day of one cycle.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace GameBase::LoginAward::model {

class LoginAwardVo : public runtime::Record {
public:
    VELMORA_RECORD(LoginAwardVo,
        (int32_t, turn),
        (int32_t, minLev),
        (int32_t, maxLev),
        (int32_t, id),
        (int32_t, goodsId),
        (int32_t, goodsNum),
        (int32_t, goldId),
        (int32_t, goldNum),
        (int32_t, diamond),
        (int32_t, diamondNum),
        (int32_t, crystalNum),
        (int32_t, blick),
        (int32_t, showDiamond))
};

}  // namespace GameBase::LoginAward::model
