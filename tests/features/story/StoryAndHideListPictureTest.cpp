// A story line and the hidden-dungeon list drawn by the headless GPU context
// from the generated sample bundle (layouts, story tables, heads, dungeon
// tables). VELMORA_SCREENS=<folder> also writes the pictures there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/AccountInfo.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideList.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryItem.h"
#include "features/story/Module/storyNew/view/StoryView.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using Config::AccountInfo;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::view::ui::MinorHideView;
using Module::storyNew::model::StoryMgr;
using Module::storyNew::view::StoryView;

namespace {

// Holds the story view and the hidden-dungeon view as members so that TearDown can dispose them
// even when an assertion leaves the test early. Animation advances by stepped frames, pauses by
// the manual clock, and loading by turns of the event loop; a picture is taken once all three have
// settled.
class StoryAndHideListPicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x203040;
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // A constant draw makes the shaking and any other random choice the same on each run, so
        // the pictures can be compared.
        runtime::Random::use([] { return 0.5; });
    }
    // Both views are disposed while the stage still exists; the base class takes the stage down
    // last.
    void TearDown() override {
        if (story) story->dispose();
        story.reset();
        if (hidden) hidden->dispose();
        hidden.reset();
        FeatureStage::TearDown();
    }
    // Each frame is followed by a turn of the loop, so finished loads reach the display between
    // frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    // Press and release are processed in separate steps at the same point, so they register as one
    // completed touch.
    void tap() {
        for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
            engine().touchProcessor()->enqueue(0, phase, 320, 800);
            engine().touchProcessor()->advanceTime(0.1);
        }
    }

    runtime::ScopedManualClock clock;
    std::shared_ptr<StoryView> story;
    std::shared_ptr<MinorHideView> hidden;
};

}  // namespace

TEST_F(StoryAndHideListPicture, AStoryLineAndTheHiddenList) {
    // The nickname is put into the story text, which is why the first line below is expected to
    // begin with "Aldren".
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
        // The first line is already on its way in when the view is ready. Each later one needs a
        // touch, six frames for the old lines to move up, and the 100 ms pause.
        if (line > 0) {
            tap();
            frames(6);
            clock->advance(100);
            runtime::EventLoop::instance().runPending();
        }
        // Enough for the longest entrance: four frames of sliding, eight of shaking and one to
        // come to rest make thirteen.
        frames(14);
        ASSERT_TRUE(story->touchOn()) << line;
    }
    // Heads and other images load in the background; a picture taken earlier could miss them.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        frames(1);
        return runtime::EventLoop::instance().backgroundPending() == 0;
    }));
    EXPECT_EQ(story->currentObj()->nameText(), "灰烬狼");
    // The front of the stack is the oldest line, so the first of the three is still held after two
    // more have come.
    EXPECT_EQ(story->stack().front()->desText(), "Aldren，你从火海里逃出来了。很少有人能做到。");
    shoot("story-line", 200);
    story->setIsPop(false);

    auto scenes = MSSceneManger::getInstance();
    Socket::minorFightCmd::SCMD2008 page;
    // Two dungeons in each of two states. The list shows one state at a time, so two of the four
    // entries are expected below.
    for (auto [id, state] : std::vector<std::pair<int, int>>{{101, 2}, {102, 3}, {201, 2}, {202, 3}}) {
        auto e = std::make_shared<Socket::minorFightCmd::SCMD2008Node>();
        e->a_id = Socket::Int16(id);
        e->b_state = Socket::Int8(state);
        e->c_discover = std::string("a cave");
        page.c_hideList.push_back(e);
    }
    scenes->updateHideList(page);
    // The view gets its entries and their table rows through these functions; here both lead to
    // the manager that has just taken in the page.
    MinorHideView::Catalogue catalogue;
    catalogue.getHideList = [scenes](int32_t state) { return scenes->getHideList(state); };
    catalogue.getCopyVo = [scenes](int32_t id) { return scenes->getCopyVo(id); };
    hidden = std::make_shared<MinorHideView>(catalogue);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return hidden->skin() != nullptr; }));
    stage().addChild(hidden);
    EXPECT_EQ(hidden->itemList()->data()->toArray().size(), 2u);
    // Having the data is not enough for a picture: the rows must be on the display and their
    // images loaded. The clock moves along so that timed steps can run while waiting.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(20);
        frames(1);
        return hidden->itemList()->numChildren() > 0 && runtime::EventLoop::instance().backgroundPending() == 0;
    }));
    frames(10);
    shoot("hidden-list", 200);
}
