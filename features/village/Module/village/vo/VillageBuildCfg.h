#pragma once
// One level of one building type ("village_build.xml"); type 1 is the main building.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::village::vo {

class VillageBuildCfg : public runtime::Record {
public:
    VELMORA_RECORD(VillageBuildCfg, (int32_t, id), (std::string, name), (int32_t, type), (int32_t, level),
                   (int32_t, next_id), (int32_t, need_wood), (int32_t, get_wood), (int32_t, build_time),
                   (int32_t, icon), (int32_t, max_num), (std::string, des), (int32_t, pros), (int32_t, pros_need),
                   (int32_t, main_lv_need), (int32_t, land), (int32_t, quality), (int32_t, value),
                   (std::string, valDes))

    // The wood this level needs after the village's current reduction, truncated.
    int32_t WoodNeed() const;
    int32_t BuildTime() const { return build_time; }
};

}  // namespace Module::village::vo
