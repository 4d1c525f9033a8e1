/*
 * A plain data record: one macro list declares its columns, and it has no behaviour of its own.
 */
#pragma once
// One dungeon of "minorFight_scene.cfg"; the progress fields are the server's.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Copy::Entry::model {

class CopyVo : public runtime::Record {
public:
    // The class also has to stay listed in VELMORA_DEFINE_RECORDS in this package's Records.cpp,
    // where its field table is defined.
    VELMORA_RECORD(CopyVo, (int32_t, id), (std::string, name), (int32_t, areaId), (int32_t, lev), (int32_t, type),
                   (int32_t, power), (int32_t, actionPower), (int32_t, searchRate), (int32_t, hideExplorationRate),
                   (bool, isOpen), (bool, isHideOpen), (int32_t, x), (int32_t, y), (int32_t, roleStartX),
                   (int32_t, roleStartY), (int32_t, bgRes), (int32_t, music), (int32_t, quality), (int32_t, dropId),
                   (int32_t, weather), (int32_t, xmlId))
};

}  // namespace Module::Copy::Entry::model
