#pragma once
// One hero group of the older codex ("tujian_zuhe.xml"): three heroes that
// together give one attribute bonus. The states are copied in from the
// collected list by the group queries (0 until then).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::tujian::model {

class TuJianZuHeVo : public runtime::Record {
public:
    VELMORA_RECORD(TuJianZuHeVo,
        (uint32_t, id),
        (uint32_t, yingLing1Id),
        (uint32_t, xianShiId1),
        (uint32_t, yingLing2Id),
        (uint32_t, xianShiId2),
        (uint32_t, yingLing3Id),
        (uint32_t, xianShiId3),
        (std::string, attributeType),
        (uint32_t, attributeValue),
        (uint32_t, xiLieType),
        (std::string, zuHeName),
        (int32_t, yingLing1State),
        (int32_t, yingLing2State),
        (int32_t, yingLing3State))
};

}  // namespace Module::tujian::model
