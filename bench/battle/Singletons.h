#pragma once
// Ends every singleton the battle benchmarks start, the later ones first, and
// withdraws every seam provider: each benchmark calls it when it ends, so the
// next benchmark of the same process starts from none (a walk clock left behind
// answered the next battle's step events).
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/scene/tween/TweenGroup.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "services/common/Seams/Seam.h"

namespace battlebench {

inline void endSingletons() {
    GameBase::MinorFight::view::MinorViewEventCenter::disposeStatic();
    GameBase::MinorFight::view::MinorScene::disposeStatic();
    GameBase::MinorFight::controller::MinorController::resetInstance();
    GameBase::MinorFight::controller::StepHandOut::disposeStatic();
    GameBase::MinorFight::model::StepManager::disposeStatic();
    GameBase::MinorFight::model::BattleConditionMgr::resetInstance();
    GameBase::MinorFight::model::MSSceneManger::resetInstance();
    GameBase::SkillMgr::Model::SkillMgr::resetInstance();
    GameBase::MinorFight::event::MinorDispatcher::disposeStatic();
    scene::tween::TweenGroup::resetStatics();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
    ::common::Seams::withdrawAll();
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    GameBase::GameMain::Model::EntryMgr::resetInstance();
    GameBase::LoadMgr::FileLoader::resetInstance();
}

}  // namespace battlebench
