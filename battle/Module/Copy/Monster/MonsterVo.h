/*
 * A plain record of a monster's level, looks, fighting values, skills and rewards, with named
 * values for its tag.
 */
#pragma once
// One monster of "copy_monster.cfg".
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Copy::Monster {

class MonsterVo : public runtime::Record {
public:
    // The tags are 1, 2 and 4, not consecutive numbers: a bossTag of 3 equals none of them.
    static constexpr int32_t TAG_ELITE = 1;
    static constexpr int32_t TAG_BOSS = 2;
    static constexpr int32_t TAG_BIG_BOSS = 4;

    VELMORA_RECORD(MonsterVo, (int32_t, id), (std::string, name), (int32_t, bossTag), (int32_t, career), (int32_t, lev),
                   (int32_t, starLev), (int32_t, resId), (int32_t, headId), (int32_t, zhuanzhi), (int32_t, showLev),
                   (int32_t, offend), (int32_t, deffend), (int32_t, hp), (int32_t, skill1), (int32_t, skill2),
                   (int32_t, skill3), (int32_t, skill4), (int32_t, exp), (int32_t, gold), (int32_t, good))
};

}  // namespace Module::Copy::Monster
