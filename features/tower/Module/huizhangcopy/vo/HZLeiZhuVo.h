#pragma once
// One lord seat of the emblem tower ("emble_leizhu.xml"); a reward id of 0 is no reward.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::huizhangcopy::vo {

class HZLeiZhuVo : public runtime::Record {
public:
    VELMORA_RECORD(HZLeiZhuVo, (int32_t, id), (int32_t, bigLv), (int32_t, bossGroupId), (int32_t, rewardIId),
                   (int32_t, rewardINum), (int32_t, rewardIIId), (int32_t, rewardIINum), (int32_t, rewardIIIId),
                   (int32_t, rewardIIINum))
};

}  // namespace Module::huizhangcopy::vo
