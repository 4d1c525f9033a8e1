// The main window drawn by the headless GPU context from the generated sample
// bundle (its atlas, layout, background, style sheet and font), filled through
// the event centre. VELMORA_SCREENS=<folder> also writes the picture there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/MainScreenFakes.h"
#include "tests/support/SampleBundleStage.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using Config::AccountInfo;
using GameBase::Main::controller::MainViewEventCenter;
using GameBase::Main::view::MainContent;
using GameBase::Main::view::MainView;
using runtime::Value;

namespace {

class MainWindowPicture : public testui::SampleBundleStage {
protected:
    void SetUp() override {
        SampleBundleStage::SetUp();
        if (IsSkipped()) return;
        common::Seams::Seam<GameBase::Main::controller::MainViewEventCenterAsks>::provide(
            std::make_shared<testsupport::WindowIs>([this] { return view.get(); }));
        center.startListeners();
    }
    void TearDown() override {
        center.dispose();
        common::Seams::Seam<GameBase::Main::controller::MainViewEventCenterAsks>::withdraw();
        if (view) view->dispose();
        view.reset();
        MainContent::resetInstance();
        Module::Economy::EconomyManager::resetInstance();
        AccountInfo::level = 0;
        AccountInfo::currExp = AccountInfo::totalExp = 0;
        AccountInfo::nickName.clear();
        SampleBundleStage::TearDown();
    }

    runtime::ScopedManualClock clock;
    MainViewEventCenter center;
    std::shared_ptr<MainView> view;
};

}  // namespace

TEST_F(MainWindowPicture, TheSampleBundleDrawsTheFilledMainWindow) {
    view = std::make_shared<MainView>();
    stage().addChild(view);
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        return view->mainBg() != nullptr && view->contentContainer() != nullptr;
    }));

    AccountInfo::level = 27;
    AccountInfo::currExp = 300;
    AccountInfo::totalExp = 500;
    AccountInfo::nickName = "Aldren";
    auto& economy = Module::Economy::EconomyManager::getInstance();
    economy.economy().gold = 1'234'567;
    economy.economy().crystal = 8'400;
    economy.economy().diamond = 99'999;
    economy.economy().power = 96;
    economy.setEconomy(economy.economy());
    center.showDefaultMainInfo();
    view->updateVipLev(7);
    common::Events::GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                                               Value::object({{"type", 4}, {"show", true}}));
    common::Events::GameDispatcher::sendNotify(GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE,
                                               Value::object({{"type", 6}, {"show", 3}}));

    std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
    ASSERT_TRUE(picture);
    if (const char* folder = std::getenv("VELMORA_SCREENS")) {
        std::filesystem::create_directories(folder);
        std::vector<uint8_t> png = runtime::ImageCodec::encodePng(*picture);
        std::ofstream(std::filesystem::path(folder) / "main-window.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The background shows between the bars; the bars are drawn over it.
    auto rgb = [&](int x, int y) { return picture->getPixel32(x, y) & 0xFFFFFF; };
    EXPECT_NE(rgb(320, 300), 0u);
    EXPECT_NE(rgb(320, 300), rgb(320, 20));
    EXPECT_NE(rgb(320, 300), rgb(320, 940));
}
