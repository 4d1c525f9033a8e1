// What the core library does when no later library answers its questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/core/CoreEnv.h"

namespace {

using CoreUnanswered = CoreEnv;

TEST_F(CoreUnanswered, TheChannelCheckIsAnsweredAtOnceAndAssetsComeFromTheCommonFolder) {
    std::vector<std::string> checks;
    // The listener has to be in place before the question is asked: the answer is dispatched
    // inside updateVersion, with no turn of the event loop in between.
    auto sub =
        common::Events::GameDispatcher::addNotify(GameBase::StartGame::UpdateLoading::PLATFORM_UPDATE_CHECK_COMPLETE,
                                                  runtime::Listener([&checks](common::Events::ParamEvent* e) {
                                                      checks.push_back(e->param.get("data").toString());
                                                  }));
    common::Seams::Seam<GameBase::StartGame::UpdateLoadingAsks>::ask().updateVersion();
    EXPECT_EQ(checks, std::vector<std::string>{"-1"});
    EXPECT_FALSE(common::Seams::Seam<GameBase::StartGame::UpdateLoadingAsks>::ask().showExitAlert());

    // The system type selects the IOS part of the path below. It is static, and the next SetUp
    // puts it back to -1.
    Config::ConfigManager::OSType = Config::ConfigManager::OS_IOS;
    EXPECT_EQ(GameBase::LoadMgr::FileLoader::toOSAssetsFilePath("Assets/a.png", false),
              "OSAssets/IOS/common/Assets/a.png");
    // The listener writes to the local checks list, so it is cancelled before that list goes away.
    // The dispatcher is shared by the whole process and is emptied as well.
    sub.cancel();
    common::Events::GameDispatcher::dispose();
}

}  // namespace
