#include "battle/GameBase/MinorFight/controller/MinorController.h"

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/mfconst/StepStauts.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::MinorFight::controller {

namespace {
std::shared_ptr<MinorController>& controllerSlot() {
    static std::shared_ptr<MinorController> slot;
    return slot;
}
}  // namespace

std::shared_ptr<MinorController> MinorController::getInstance() {
    auto& slot = controllerSlot();
    if (!slot) slot = std::make_shared<MinorController>();
    return slot;
}

void MinorController::resetInstance() {
    auto& slot = controllerSlot();
    if (slot) slot->dispose();
    slot.reset();
}

MinorController::MinorController() = default;

void MinorController::startBattle(int32_t id) {
    lastBattleId = id;
    battleId = id;
    requestBattleInfo(model::mfconst::StepStauts::BATTLE_TYPE_AUTO, id, 0);
}

void MinorController::startFight(int32_t id) {
    _FightID = id;
    requestBattleInfo(model::mfconst::StepStauts::BATTLE_TYPE_HAND, id, 0);
}

void MinorController::requestBattleInfo(int32_t type, int32_t id, int32_t turn) {
    auto message = std::make_shared<Socket::minorFightCmd::CCMD2100>();
    message->a_type = Socket::Int8(type);
    message->b_id = id;
    message->c_turn = Socket::Int16(turn);
    _Socket->sendMessage(CMD_BATTLE_INFO, message);
}

void MinorController::exitScene() {
    if (view::MinorScene::hasInstance()) {
        auto scene = view::MinorScene::getInstance();
        scene->dispose();
        scene->setIsPop(false);
    }
    StepHandOut::getInstance()->stop();
    common::Events::GameDispatcher::sendNotify(EXIT_SCENE);
    common::Events::GameDispatcher::sendNotify(MAIN_SYS_NOTIC_CHANGE);
}

}  // namespace GameBase::MinorFight::controller
