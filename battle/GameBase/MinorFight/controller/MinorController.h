#pragma once
// The entry through which dungeon runs and battles start. So far only the
// battle starts the walk clock asks for, and leaving the scene.
#include <cstdint>
#include <memory>

#include "services/MVCBase/MGController.h"

namespace GameBase::MinorFight::controller {

class MinorController : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_BATTLE_INFO = 2100;
    static constexpr const char* EXIT_SCENE = "EXIT_SCENE";
    static constexpr const char* MAIN_SYS_NOTIC_CHANGE = "MAIN_SYS_NOTIC_CHANGE";

    static std::shared_ptr<MinorController> getInstance();
    static void resetInstance();

    MinorController();
    std::string className() const override { return "MinorController"; }

    // An automatic battle of the walk.
    void startBattle(int32_t id);
    // A hand battle of the walk.
    void startFight(int32_t id);
    void requestBattleInfo(int32_t type, int32_t id, int32_t turn);
    // Closes the scene view after emptying it, stops the walk clock and tells the bus.
    void exitScene();

    int32_t lastBattleId = 0;
    int32_t battleId = 0;
    int32_t _FightID = 0;
};

}  // namespace GameBase::MinorFight::controller
