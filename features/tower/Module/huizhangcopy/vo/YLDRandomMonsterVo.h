#pragma once
// One enemy of the hero hall ("yl_dian_randomMonsters.xml"): `id` the enemy
// type, `monsterModelId` the monster id the server names.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::huizhangcopy::vo {

class YLDRandomMonsterVo : public runtime::Record {
public:
    VELMORA_RECORD(YLDRandomMonsterVo, (int32_t, id), (int32_t, typeId), (std::string, typeName),
                   (std::string, monsterName), (int32_t, monsterModelId), (int32_t, weight), (std::string, attrType),
                   (double, ylAttrValue), (double, friendAttrValue), (int32_t, mapId), (int32_t, zhuanzhi))
};

}  // namespace Module::huizhangcopy::vo
