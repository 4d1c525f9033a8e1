/*
 * Carries one hero definition as a record whose fields can be read as members or by name; the
 * store reaches it through a hero's mercCfgId.
 */
#pragma once
// One hero definition: one hero at one star grade and vocation ("yl_cs.cfg").
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercInitCfgVo : public runtime::Record {
public:
    // getMerInitValuesByKey passes its key to getField, so these names are also lookup keys, and
    // renaming one changes what callers must ask for.
    VELMORA_RECORD(MercInitCfgVo,
        (int32_t, id),
        (std::string, name),
        (int32_t, career),
        (int32_t, zhuanzhi),
        (std::string, zhuanzhiDes),
        (int32_t, star),
        (int32_t, sex),
        (int32_t, cost),
        (int32_t, zzLv),
        (int32_t, zzId1),
        (int32_t, zzId2),
        (int32_t, spNum),
        (std::string, des),
        (std::string, candi),
        (int32_t, resId),
        (int32_t, initLv),
        (double, defFactor, NAN),
        (double, magicDefFactor, NAN),
        (int32_t, rank),
        (int32_t, mainId),
        (int32_t, tpId),
        (int32_t, point),
        (int32_t, state),
        (std::string, cfgName))
};

}  // namespace Module::YingLingNew::Start::model::vo
