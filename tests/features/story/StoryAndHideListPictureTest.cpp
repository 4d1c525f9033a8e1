// A story line and the hidden-dungeon list drawn by the headless GPU context
// from the generated sample bundle (layouts, story tables, heads, dungeon
// tables). VELMORA_SCREENS=<folder> also writes the pictures there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideList.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryItem.h"
#include "features/story/Module/storyNew/view/StoryView.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/SampleBundleStage.h"
#include "tests/support/Singletons.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using Config::AccountInfo;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::view::ui::MinorHideView;
using Module::storyNew::model::StoryMgr;
using Module::storyNew::view::StoryView;

namespace {

class StoryAndHideListPicture : public testui::SampleBundleStage {
protected:
    void SetUp() override {
        SampleBundleStage::SetUp();
        if (IsSkipped()) return;
        StageManager::StageProxy::setGStage(&stage());
        stage().setColor(0x203040);
        tips = std::make_shared<engine::display::Sprite>();
        GameBase::LayerMgr::LayerMgr::TipsLayer = tips;
        stage().addChild(tips);
        runtime::Random::use([] { return 0.5; });
    }
    void TearDown() override {
        if (story) story->dispose();
        story.reset();
        if (hidden) hidden->dispose();
        hidden.reset();
        velmora::testing::endAllSingletons();
        runtime::Random::use(nullptr);
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        AccountInfo::nickName.clear();
        AccountInfo::creat_cfg = 0;
        SampleBundleStage::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engineInstance->advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    void tap() {
        for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
            engineInstance->touchProcessor()->enqueue(0, phase, 320, 800);
            engineInstance->touchProcessor()->advanceTime(0.1);
        }
    }

    runtime::ScopedManualClock clock;
    std::shared_ptr<engine::display::Sprite> tips;
    std::shared_ptr<StoryView> story;
    std::shared_ptr<MinorHideView> hidden;
};

}  // namespace

TEST_F(StoryAndHideListPicture, AStoryLineAndTheHiddenList) {
    AccountInfo::nickName = "Aldren";
    AccountInfo::creat_cfg = 201;
    ASSERT_TRUE(StoryMgr::getInstance()->tablesRead());
    story = std::make_shared<StoryView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        return story->ready();
    }));
    // Three lines: left, right, then the shaking wolf on the left.
    for (int line = 0; line < 3; ++line) {
        if (line > 0) {
            tap();
            frames(6);
            clock->advance(100);
            runtime::EventLoop::instance().runPending();
        }
        frames(14);
        ASSERT_TRUE(story->touchOn()) << line;
    }
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        frames(1);
        return runtime::EventLoop::instance().backgroundPending() == 0;
    }));
    EXPECT_EQ(story->currentObj()->nameText(), "Ash Wolf");
    EXPECT_EQ(story->stack().front()->desText(), "You made it out of the fire, Aldren. Few do.");
    shoot("story-line", 200);
    story->setIsPop(false);

    auto scenes = MSSceneManger::getInstance();
    Socket::minorFightCmd::SCMD2008 page;
    for (auto [id, state] : std::vector<std::pair<int, int>>{{101, 2}, {102, 3}, {201, 2}, {202, 3}}) {
        auto e = std::make_shared<Socket::minorFightCmd::SCMD2008Node>();
        e->a_id = Socket::Int16(id);
        e->b_state = Socket::Int8(state);
        e->c_discover = std::string("a cave");
        page.c_hideList.push_back(e);
    }
    scenes->updateHideList(page);
    MinorHideView::Catalogue catalogue;
    catalogue.getHideList = [scenes](int32_t state) { return scenes->getHideList(state); };
    catalogue.getCopyVo = [scenes](int32_t id) { return scenes->getCopyVo(id); };
    hidden = std::make_shared<MinorHideView>(catalogue);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return hidden->skin() != nullptr; }));
    stage().addChild(hidden);
    EXPECT_EQ(hidden->itemList()->data()->toArray().size(), 2u);
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(20);
        frames(1);
        return hidden->itemList()->numChildren() > 0 && runtime::EventLoop::instance().backgroundPending() == 0;
    }));
    frames(10);
    shoot("hidden-list", 200);
}
