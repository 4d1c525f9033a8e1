#pragma once
// The game-wide status as a set of flags (in a dungeon, in a story, in a battle
// scene); every change goes out on the bus as MGEvents::EVENT_GAME_STATUS_CHG.
#include <cstdint>

namespace GameBase::GameMain::Model {

class GameMgr {
public:
    GameMgr() = delete;

    static constexpr int32_t IDLE = 0;
    static constexpr int32_t INTO_COPY = 1;
    static constexpr int32_t INTO_STORY = 2;
    static constexpr int32_t MINOR_FIGHT = 3;

    static int32_t GameStatus() { return _GameStatus; }
    // Announces the set when it changes; the same value again does nothing.
    static void setGameStatus(int32_t value);
    static void AddStatus(int32_t n);
    static void DelStatus(int32_t n);
    static bool InStatus(int32_t n);
    // In a dungeon or a story.
    static bool InScene();

    // Back to idle without an announcement (tests, account switch).
    static void reset() { _GameStatus = IDLE; }

private:
    static inline int32_t _GameStatus = IDLE;
};

}  // namespace GameBase::GameMain::Model
