/*
 * Passes each of the battle scene's calls straight to the shared run controller and keeps no state
 * itself, so autoHand reads the very flag that setAutoHand writes and always returns a value.
 */
#include "battle/GameBase/MinorFight/controller/MinorSceneControllerAnswers.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"

namespace GameBase::MinorFight::controller {

void MinorSceneControllerAnswers::setCmd(const Choices& list) { MinorController::getInstance()->setCmd(list); }

std::optional<bool> MinorSceneControllerAnswers::autoHand() { return MinorController::getInstance()->_isAutoHand; }

void MinorSceneControllerAnswers::setAutoHand(bool on) { MinorController::getInstance()->_isAutoHand = on; }

std::string MinorSceneControllerAnswers::enemyName() { return MinorController::getInstance()->getEnemyName(); }

}  // namespace GameBase::MinorFight::controller
