#pragma once
// Ends every singleton the battle benchmarks start (the registry's, the later
// ones first, then the battle's own statics) and withdraws every seam provider:
// each benchmark calls it when it ends, so the next benchmark of the same
// process starts from none (a walk clock left behind answered the next
// battle's step events; a module load batch in flight kept the queue busy for
// every later world, whose skin then never loaded).
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/scene/tween/TweenGroup.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

namespace battlebench {

inline void endSingletons() {
    GameBase::MinorFight::view::MinorViewEventCenter::disposeStatic();
    GameBase::MinorFight::view::MinorScene::disposeStatic();
    GameBase::MinorFight::controller::MinorController::resetInstance();
    GameBase::MinorFight::controller::StepHandOut::disposeStatic();
    GameBase::MinorFight::model::StepManager::disposeStatic();
    ::common::SingletonRegistry::endAll();
    GameBase::MinorFight::event::MinorDispatcher::disposeStatic();
    scene::tween::TweenGroup::resetStatics();
    ::common::Seams::withdrawAll();
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
}

}  // namespace battlebench
