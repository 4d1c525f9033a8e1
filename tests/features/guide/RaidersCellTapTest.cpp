// A help entry over the sample bundle's cell layout takes a tap anywhere on its
// panel: a short title and description leave most of the cell without text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainItem.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"

namespace {

using ::common::Events::GameDispatcher;
using Module::raiders::raidersView::RaidersMainItem;

// Shows a help entry with the bundle's real layout. The skin arrives some time after the item is
// made, so the test advances frames until it is there, taps a blank spot and counts the topic
// events.
class RaidersCellTap : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        w.sampleBundle = VELMORA_SAMPLE_BUNDLE;
        w.skin = Skin::Bundle;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        return w;
    }
    void TearDown() override {
        // The subscription is a member and outlives the test body, whose local vector its listener
        // fills. It is cancelled first, so nothing the base TearDown raises can reach that
        // listener.
        mShown.cancel();
        FeatureStage::TearDown();
    }
    // Moves the engine by a thirtieth of a second and then runs the loop's waiting tasks. Waits in
    // this test go through here, since neither half happens by itself.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    runtime::Subscription mShown;
};

TEST_F(RaidersCellTap, AShortEntryOpensItsTopicFromTheBlankPartOfItsPanel) {
    auto row = std::make_shared<Module::raiders::vo::RaidersMainCfg>();
    row->id = 13;
    row->type = RaidersMainItem::TYPE_TOPIC;
    // Two characters each in title and description keep the text small, so the tapped point has
    // none under it.
    row->title = "变强";
    row->des = "等级";
    std::vector<std::string> shown;
    // The content number is part of the event name, so this hears topic openings alone. An event
    // without data still adds an entry, which keeps the count right.
    mShown = GameDispatcher::addNotify(
        "evt_show_content_" + std::to_string(RaidersMainItem::CONTENT_INFO),
        runtime::Listener([&](::common::Events::ParamEvent* e) { shown.push_back(e ? e->data().toString() : ""); }));
    auto item = std::make_shared<RaidersMainItem>(row);
    stage().addChild(item);
    // Without the skin there is no panel to hit yet.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        frames(1);
        return item->skin() != nullptr;
    }));
    // Right of the texts and below the description: only the panel is there.
    tour::HeadlessTap tap;
    // Tried again after each frame until the tap reports success.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        frames(1);
        return tap.tapWhenSettled(engine(), true, 540, 110);
    }));
    // Leaves time for the tap's effects to arrive, and for a wrong second event to show, before
    // the count is checked.
    frames(2);
    EXPECT_EQ(shown.size(), 1u) << "a tap on the panel opens the topic";
    item->removeFromParent();
}

}  // namespace
