/*
 * Holds one training level's time, item need, success figures and prices. timeDiscount is the
 * finish-now price per minute left: 0.5 with 10 minutes left gives 5 + 1 = 6 diamonds.
 */
#pragma once
// One training level ("talent_xiulian.xml"); its price column is spelt "ProPrice".
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::skill::vo {

class TalentXiuLian : public runtime::Record {
public:
    VELMORA_RECORD(TalentXiuLian,
        (int32_t, id),
        (int32_t, level),
        (int32_t, needTime),
        (double, timeDiscount),
        (int32_t, skillNeedProId),
        (int32_t, skillNeedProNum),
        (double, sucessValue),
        (double, showSucessValue),
        (int32_t, proPrice),
        (int32_t, sucessPrice),
        (int32_t, resetPrice),
        (std::string, needTimeStr))
};

}  // namespace Module::skill::vo
