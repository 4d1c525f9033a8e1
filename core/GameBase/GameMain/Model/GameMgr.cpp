#include "core/GameBase/GameMain/Model/GameMgr.h"

#include <cmath>

#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace GameBase::GameMain::Model {

namespace {
// 2^n as a Number taken to a 32-bit int: bit 31 is the sign, 32 and above wrap to 0.
int32_t statusBit(int32_t n) { return runtime::toInt32(std::pow(2.0, n)); }
}  // namespace

void GameMgr::setGameStatus(int32_t value) {
    if (value == _GameStatus) return;
    _GameStatus = value;
    common::Events::GameDispatcher::sendNotify(common::Events::MGEvents::EVENT_GAME_STATUS_CHG);
}

void GameMgr::AddStatus(int32_t n) { setGameStatus(_GameStatus | statusBit(n)); }

void GameMgr::DelStatus(int32_t n) { setGameStatus(_GameStatus & ~statusBit(n)); }

bool GameMgr::InStatus(int32_t n) { return (_GameStatus & statusBit(n)) != 0; }

bool GameMgr::InScene() { return InStatus(INTO_COPY) || InStatus(INTO_STORY); }

}  // namespace GameBase::GameMain::Model
