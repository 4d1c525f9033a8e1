/*
 * Moves the game's process-wide file state onto a test's temporary folders and off them again, so
 * the two calls belong in pairs around a test.
 */
#include "tests/support/GameFolders.h"

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"

namespace testsupport {

void enterGameFolders(const TempDir& bundle, const TempDir& user) {
    // First, so that work left from an earlier test does not run against the new roots.
    runtime::EventLoop::instance().reset();
    runtime::File::setApplicationRoot(bundle.path());
    runtime::File::setUserRoot(user.path());
    // Both paths are worked out at this moment, so the roots must be set already.
    Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
    Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
    GameBase::LoadMgr::FileLoader::resetInstance();
    GameBase::GameMain::Model::EntryMgr::resetInstance();
    Config::LanguageConfig::_langCfgDic.reset();
    common::Events::GameDispatcher::dispose();
}

void leaveGameFolders() {
    GameBase::GameMain::Model::EntryMgr::resetInstance();
    GameBase::LoadMgr::FileLoader::resetInstance();
    Config::LanguageConfig::_langCfgDic.reset();
    common::Events::GameDispatcher::dispose();
    runtime::File::setApplicationRoot("");
    runtime::File::setUserRoot("");
    // Last, after the resets above can no longer queue anything.
    runtime::EventLoop::instance().reset();
}

}  // namespace testsupport
