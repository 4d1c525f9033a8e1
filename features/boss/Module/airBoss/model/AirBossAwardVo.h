#pragma once
// One row of the world boss's award table ("worldboss_award.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::airBoss::model {

class AirBossAwardVo : public runtime::Record {
public:
    VELMORA_RECORD(AirBossAwardVo, (int32_t, id), (std::string, requirement), (int32_t, goodsId),
                   (std::string, description), (int32_t, num))
};

}  // namespace Module::airBoss::model
