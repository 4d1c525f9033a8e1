/*
 * Returns the boot code's process-wide state to its starting point, so that a test can boot again
 * in the same process. Instances are dropped, the provider is withdrawn and the configuration
 * values are emptied.
 */
#include "tests/support/BootReset.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/FirstRunMgr/UnzipMgr.h"
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "core/GameBase/VersionMgr/UpdateMgr.h"
#include "core/GameBase/VersionMgr/VersionMgr.h"
#include "core/GameLoader.h"
#include "platform/runtime/system/NativeApplication.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"

namespace testsupport {

// These statics outlive a single test, so whatever a boot test sets beyond this list carries over
// into the next one.
void resetBootState() {
    GameLoader::reset();
    GameBase::VersionMgr::UpdateMgr::resetInstance();
    GameBase::VersionMgr::VersionMgr::versionDic.reset();
    GameBase::FirstRunMgr::UnzipMgr::resetInstance();
    common::Seams::Seam<GameBase::StartGame::UpdateLoadingAsks>::withdraw();
    common::Events::GameDispatcher::dispose();
    runtime::NativeApplication::instance().reset();
    Config::ConfigManager::WebServRoot.clear();
    Config::ConfigManager::WebServRootPointer.reset();
    Config::ConfigManager::KernalVerPointer.reset();
    Config::ConfigManager::DownLoadUrl.reset();
}

}  // namespace testsupport
