#pragma once
// Ends every singleton the main-screen benchmarks start (the registry's, the
// later ones first, then the controllers' and pages' statics) and withdraws
// every seam provider: each benchmark's world calls it when it ends, so the
// next benchmark of the same process starts from none (a store left holding a
// disposed engine's textures kept the main window from loading).
#include "core/Config/LanguageConfig.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace mainbench {

inline void endSingletons() {
    ::common::SingletonRegistry::endAll();
    MVCBase::MGController::disposeMgStatics();
    common::uiComponents::manager::TipsManager::clear();
    GameBase::Main::view::MainContent::disposeStatic();
    ::common::Seams::withdrawAll();
    Config::LanguageConfig::_langCfgDic.reset();
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
}

}  // namespace mainbench
