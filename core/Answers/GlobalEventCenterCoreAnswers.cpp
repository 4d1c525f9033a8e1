/*
 * Forwards each call straight to a core singleton or static field and keeps no state, so an answer
 * reflects the moment of the call.
 */
#include "core/Answers/GlobalEventCenterCoreAnswers.h"

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/StageManager/StageProxy.h"

namespace velmora::answers {

engine::core::Engine* GlobalEventCenterCoreAnswers::engine() { return StageManager::StageProxy::engine(); }

// The caller gets a plain pointer and no ownership.
runtime::EventDispatcher* GlobalEventCenterCoreAnswers::fileLoader() {
    return GameBase::LoadMgr::FileLoader::getInstance().get();
}

// Is -1 until ConfigManager::InitOSInfo() has run.
int32_t GlobalEventCenterCoreAnswers::osType() { return Config::ConfigManager::OSType; }

// Unlike textOrNumber(), Get() throws when the text table cannot be read, so callers must be ready
// for that.
std::string GlobalEventCenterCoreAnswers::text(int32_t id) { return Config::LanguageConfig::Get(id); }

void GlobalEventCenterCoreAnswers::log(const std::string& line, int32_t level) {
    GameBase::Log::controller::Log::Add(line, level);
}

void GlobalEventCenterCoreAnswers::soundStart() { GameBase::SoundMgr::SoundMgr::getInstance().start(); }

void GlobalEventCenterCoreAnswers::soundStop() { GameBase::SoundMgr::SoundMgr::getInstance().stop(); }

void GlobalEventCenterCoreAnswers::clearStackTexture() {
    GameBase::AssetsMgr::GAssetsMgr::getInstance()->clearStackTexture();
}

}  // namespace velmora::answers
