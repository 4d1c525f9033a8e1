/*
 * Gives names to the integer dungeon types that records carry, so code can compare against a name
 * instead of a number.
 */
#pragma once
// Dungeon types; the feature owning a type decides its result.
#include <cstdint>

namespace GameBase::MinorFight::model {

class SceneType {
public:
    static constexpr int32_t COPY = 1;
    static constexpr int32_t BOSS_TEST = 2;
    static constexpr int32_t STORY = 3;
    static constexpr int32_t PVP = 4;
    static constexpr int32_t BOSS_ATTACK = 5;
    static constexpr int32_t WORLD_BOSS = 6;
    // MSSceneManger shows one dungeon of this type per area and ignores it for completion.
    static constexpr int32_t YAOSHI = 7;
    static constexpr int32_t GEMCOPY = 8;
    static constexpr int32_t HZCOPY = 9;
    static constexpr int32_t GUILD_BATTLE = 10;
    static constexpr int32_t FALSE_BATTLE = 11;
    static constexpr int32_t YING_LING_DIAN = 12;
    static constexpr int32_t GUILD_BOSS = 13;
    // Follows 13 directly; the values have a gap at 14.
    static constexpr int32_t CAVE = 15;
};

}  // namespace GameBase::MinorFight::model
