#pragma once
// Ends every singleton the main-screen benchmarks start, the later ones first,
// and withdraws every seam provider: each benchmark's world calls it when it
// ends, so the next benchmark of the same process starts from none (a store
// left holding a disposed engine's textures kept the main window from loading).
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Seams/Seam.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace mainbench {

inline void endSingletons() {
    GameBase::Main::controller::MainViewCtrl::resetInstance();
    GameBase::Main::controller::MainContentCtrl::resetInstance();
    MVCBase::MGController::disposeMgStatics();
    Module::sysTips::SysController::resetInstance();
    Module::Economy::EconomyManager::resetInstance();
    Module::mainpage::controller::MainpageMrg::resetInstance();
    GameBase::vip::model::VipManager::resetInstance();
    common::uiComponents::manager::TipsManager::clear();
    GameBase::Main::view::MainContent::disposeStatic();
    GameBase::Main::model::ViewPool::resetInstance();
    ::common::Seams::withdrawAll();
    Config::LanguageConfig::_langCfgDic.reset();
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
    common::uiComponents::manager::CssManager::resetInstance();
    common::uiComponents::manager::TextureManager::resetInstance();
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    GameBase::GameMain::Model::EntryMgr::resetInstance();
    GameBase::LoadMgr::FileLoader::resetInstance();
}

}  // namespace mainbench
