// The story dialogue end to end: a walk's "story" event on the scene dispatcher
// opens the view over tables in a temporary bundle; frames are stepped by hand,
// the 100 ms pause on the manual clock, the shake draws from a scripted source.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/story/Module/storyNew/controller/StoryCtrl.h"
#include "features/story/Module/storyNew/model/StoryChat.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryItem.h"
#include "features/story/Module/storyNew/view/StoryItemL.h"
#include "features/story/Module/storyNew/view/StoryItemR.h"
#include "features/story/Module/storyNew/view/StoryView.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"

namespace {

using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::StepEvent;
using Module::storyNew::controller::StoryCtrl;
using Module::storyNew::model::StoryMgr;
using Module::storyNew::view::StoryItem;
using Module::storyNew::view::StoryView;
using runtime::Value;

// These ids link the tables written in SetUp. Each speaker has its own star and head number, so a
// wrong lookup shows in the expected path and frame.
constexpr int32_t kPlayerHero = 501;  // star 4, head 51
constexpr int32_t kKnight = 502;      // star 3, head 52
constexpr int32_t kWolf = 601;        // monster: star 5, head 61

// One row of the chat table. Position 1 is the left side and 2 the right, effect 1 makes the line
// shake, and next_id names the line that follows; an id without a row ends the story.
Value chat(int32_t id, int32_t next, int32_t src, const std::string& content, int32_t pos, int32_t effect = 0) {
    return Value::object({{"id", id},
                          {"next_id", next},
                          {"type", 0},
                          {"src_id", src},
                          {"content", content},
                          {"pos", pos},
                          {"effect", effect}});
}

using testsupport::FeatureStage;

std::string layout(const std::string& body) {
    return FeatureStage::uiFile(R"(<view><component type="Sprite" name="root" x="0" y="0">)" + body +
                                "</component></view>");
}

// The layout of one story line. The side number ends each element name, 1 for the left layout and
// 2 for the right, so both share this text.
std::string line(int side) {
    const std::string n = std::to_string(side);
    return layout(R"(<component type="Canvas" name="_N_Canvas_image_)" + n +
                  R"(" styleName="frame" x="0" y="0" width="100" height="100" scaleX="1" scaleY="1"/>)"
                  R"(<component type="BitmapEx" name="_N_BitmapEx_image_)" +
                  n + R"(" x="4" y="4" width="92" height="92" scaleX="1" scaleY="1"/>)"
                      R"(<component type="Label" name="_N_Label_ylmc_)" +
                  n + R"(" text="" width="200" height="24" x="110" y="0" size="16" color="0xFFFFFF"/>)"
                      R"(<component type="Label" name="_N_Label_dhnr_)" +
                  n + R"(" text="" width="440" height="60" x="110" y="30" size="16" color="0xFFFFFF"/>)");
}

// Feeds the story feature small tables of its own and starts stories through events, as the game
// does. A story runs in a fixed cycle: the line slides in, touch is allowed, a tap moves the old
// lines up, and after 100 ms the next line comes. The helpers frames, tap and pause each drive one
// part of that cycle, and completes counts how often a story reported its end.
class StoryTest : public FeatureStage {
protected:
    // Texts 310 and 311 differ, so the mark put on a line with an unknown speaker shows which side
    // was used: "R?" for the right.
    World world() const override {
        World w;
        w.color = 0x000000;
        w.css =
            R"(<css><component name="Canvas"><style name="frame" skin="CanvasSkin" rect="0,0,0,0"/></component></css>)";
        w.tipsLayer = Layer::OnStage;
        w.texts = {{310, "L?"}, {311, "R?"}, {316, "tap"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // Cycles through the scripted draws. They include values near both ends of the range, so
        // the shake is pushed towards its limits.
        runtime::Random::use([this] { return draws[mDraw++ % draws.size()]; });

        const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
        const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
        bundle.write(bin + StoryMgr::CHAT_FILE,
                     amf3Table({chat(10, 11, 2, "Halt!", 1), chat(11, 12, 3, "#24x00ff00#Growl", 2, 1),
                                chat(12, 99, 1, "zwb, zwb!", 1), chat(20, 21, 3, "Again", 2),
                                chat(21, 22, 9, "Who", 2), chat(1, 0, 1, "First", 1), chat(30, 30, 2, "Loop", 1)}));
        // Type 1 looks its cfg up among the heroes and type 2 among the monsters. The text "zwb"
        // is the placeholder for the player's nickname, in names as well as in content.
        bundle.write(data + StoryMgr::SRC_FILE, R"(<root>
  <item id="1" type="1" cfg="502" name="zwb"/>
  <item id="2" type="1" cfg="502" name="Knight zwb"/>
  <item id="3" type="2" cfg="601" name="Wolf"/>
</root>)");
        auto hero = [](int32_t id, int32_t star, int32_t resId) {
            return Value::object({{"id", id}, {"name", "h"}, {"star", star}, {"resId", resId}, {"mainId", id}});
        };
        bundle.write(bin + Module::YingLingNew::Start::model::YLStartManager::INIT_FILE,
                     amf3Table({hero(kPlayerHero, 4, 51), hero(kKnight, 3, 52)}));
        bundle.write(bin + GameBase::MinorFight::model::MSSceneManger::MONSTER_FILE,
                     amf3Table({Value::object({{"id", kWolf}, {"name", "w"}, {"starLev", 5}, {"headId", 61}})}));
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        bundle.write(ui + StoryView::LAYOUT,
                     layout(R"(<component type="Label" name="_N_lable_jx" text="" width="200" height="24" x="220" )"
                            R"(y="900" size="16" color="0xFFFFFF"/>)"));
        bundle.write(ui + "story/storyL.ui", line(1));
        bundle.write(ui + "story/storyR.ui", line(2));

        Config::AccountInfo::nickName = "Ann";
        Config::AccountInfo::creat_cfg = kPlayerHero;
        ASSERT_TRUE(session.connect());
        // Counts the end events on the same dispatcher that starts a story, so both a missing and
        // a doubled end are noticed.
        mSubs += MinorDispatcher::getInstance()->addEventListener(StepEvent::STEP_COMPLETE,
                                                                  runtime::Listener([this] { ++completes; }));
        // Creating the controller registers its listeners; without this the first story event
        // would reach nobody.
        StoryCtrl::getInstance();
    }
    // The listener captures the fixture, so it is removed before anything else is taken apart.
    void TearDown() override {
        mSubs.clear();
        FeatureStage::TearDown();
    }

    // Sends the event a walk sends and waits until the view is ready, so a test can step frames
    // right away.
    void walkStory(int32_t id) {
        MinorDispatcher::getInstance()->simpleDispatch(StepEvent::STORY, Value::object({{"id", id}}));
        view();
    }
    StoryView& view() {
        auto& shown = StoryCtrl::getInstance()->storyView();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return shown->ready(); }));
        return *shown;
    }
    // Moves animation alone: neither the manual clock nor the event loop advances here, so a
    // pending pause stays pending.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().advanceTime(1.0 / 30);
    }
    void tap() {
        touch(engine::events::TouchPhase::BEGAN, 320, 600);
        touch(engine::events::TouchPhase::ENDED, 320, 600);
    }
    // The pause before the next line, on the manual clock.
    void pause(double ms) {
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // The heights of the lines still on the display, oldest first; a line that has been taken off
    // is skipped although it is in the stack.
    std::vector<double> ys(StoryView& v) {
        std::vector<double> out;
        for (const auto& l : v.stack())
            if (l->parent()) out.push_back(l->y());
        return out;
    }

    testsupport::ServerSession session;
    runtime::Subscriptions mSubs;
    // Read in a circle, so no test can run out of draws.
    std::vector<double> draws{0.0, 0.99, 0.5, 0.25};
    size_t mDraw = 0;
    int completes = 0;
};

TEST_F(StoryTest, AWalkStoryPlaysItsChainFrameByFrameAndEndsOnce) {
    walkStory(10);
    auto& v = view();
    ASSERT_EQ(v.stack().size(), 1u);
    EXPECT_EQ(v.skin()->parent(), GameBase::LayerMgr::LayerMgr::TipsLayer.get());
    auto first = v.currentObj();
    // A left line slides in from -306 and rests at -18 on the fourth frame; touch waits for it.
    for (double x : {-160.0, -56.0, -22.0, -18.0}) {
        // Checked before each frame, so touch must stay off up to and including the last step of
        // the slide.
        EXPECT_FALSE(v.touchOn());
        frames(1);
        EXPECT_DOUBLE_EQ(first->x(), x);
    }
    EXPECT_TRUE(v.touchOn());
    EXPECT_DOUBLE_EQ(first->y(), 470);

    tap();
    EXPECT_FALSE(v.touchOn());
    // In six frames the old line rises by 120, from 470 to 350. Its alpha follows the height as (y
    // - 200) / 270, which gives 150 / 270 here and 30 / 270 one line later at 230.
    frames(6);
    EXPECT_EQ(ys(v), std::vector<double>{350});
    EXPECT_NEAR(first->alpha(), 150.0 / 270, 1e-9);
    EXPECT_EQ(v.stack().size(), 1u) << "the next line waits for the pause";
    // One millisecond short of the 100, so the next line must not be there yet.
    pause(99);
    EXPECT_EQ(v.stack().size(), 1u);
    pause(1);
    ASSERT_EQ(v.stack().size(), 2u);

    // A right line from 370 to 82, then eight frames of shaking within ten units, then rest.
    auto second = v.currentObj();
    for (double x : {224.0, 120.0, 86.0, 82.0}) {
        frames(1);
        EXPECT_DOUBLE_EQ(second->x(), x);
    }
    for (int f = 0; f < 8; ++f) {
        EXPECT_FALSE(v.touchOn()) << f;
        frames(1);
        EXPECT_LE(std::abs(second->x() - 82), 10);
        EXPECT_LE(std::abs(second->y() - 470), 10);
    }
    // The ninth frame puts the line back exactly, so no leftover offset remains from the shake.
    frames(1);
    EXPECT_DOUBLE_EQ(second->x(), 82);
    EXPECT_DOUBLE_EQ(second->y(), 470);
    EXPECT_TRUE(v.touchOn());

    tap();
    frames(6);
    pause(100);
    frames(4);
    // Three lines stand 120 apart: the first has risen twice, the second once, and the third rests
    // at the bottom.
    EXPECT_EQ(ys(v), (std::vector<double>{230, 350, 470}));
    EXPECT_NEAR(first->alpha(), 30.0 / 270, 1e-9);
    EXPECT_EQ(v.currentObj()->nameText(), "Ann");
    EXPECT_EQ(completes, 0);

    // Line 12 names 99, which has no row: one touch closes the view.
    tap();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v.skin()->parent(), nullptr);
    EXPECT_TRUE(v.stack().empty());
    // Frames and clock run on after the end, to show that no leftover animation or timer reports
    // it a second time.
    frames(10);
    pause(200);
    EXPECT_EQ(completes, 1);
}

TEST_F(StoryTest, LaterStoriesReuseTheViewFromTheirOwnKey) {
    // Window 11 before any walk plays the story of line 1.
    common::Events::GameDispatcher::sendNotify("evt_show_ui_11");
    auto& v = view();
    EXPECT_EQ(v.currentObj()->vo()->id, 1);
    // Four frames finish the slide; a tap before that would be ignored because touch is still off.
    frames(4);
    tap();
    EXPECT_EQ(completes, 1);

    walkStory(20);
    // Compares addresses: the second story has to run in the same view object, with the lines of
    // the first one gone.
    EXPECT_EQ(&view(), &v);
    ASSERT_EQ(v.stack().size(), 1u);
    EXPECT_EQ(v.currentObj()->vo()->id, 20);
    frames(4);
    tap();
    frames(6);
    pause(100);
    frames(4);
    EXPECT_EQ(v.currentObj()->vo()->id, 21);
    tap();
    EXPECT_EQ(completes, 2);

    // A line that names itself repeats on every touch; at most three lines stay.
    walkStory(30);
    ASSERT_EQ(v.stack().size(), 1u);
    // Six further lines on top of the first would make seven if none were dropped, so the limit of
    // three is really reached.
    for (int i = 0; i < 6; ++i) {
        frames(4);
        tap();
        frames(6);
        pause(100);
    }
    EXPECT_EQ(v.currentObj()->vo()->id, 30);
    EXPECT_LE(v.stack().size(), 3u);
    // Still the two ends from before: a line that leads to itself never finishes its story.
    EXPECT_EQ(completes, 2);
}

TEST_F(StoryTest, SpeakersNamesAndHeads) {
    struct Case {
        int32_t line, creatCfg;
        std::string name, text, head;
        int32_t star;  // of the head frame; 0: none
    };
    const std::vector<Case> cases = {
        // The player's own hero, whatever the row's cfg says; both "zwb" replaced.
        {12, kPlayerHero, "Ann", "Ann, Ann!", "Assets/ModelPic/Player/Head/51.png", 4},
        // Without the player's hero configuration the row's own cfg.
        {12, 0, "Ann", "Ann, Ann!", "Assets/ModelPic/Player/Head/52.png", 3},
        {10, kPlayerHero, "Knight Ann", "Halt!", "Assets/ModelPic/Player/Head/52.png", 3},
        {11, kPlayerHero, "Wolf", "#24x00ff00#Growl", "Assets/ModelPic/Monster/Head/61.png", 5},
        // A speaker without a row: the line's id as the name, the speaker id in red after the text.
        {21, kPlayerHero, "21", "WhoR?9#24xff0000#", "", 0},
    };
    for (const auto& c : cases) {
        // Set before the item is built, because the item picks the speaker's head while it is set
        // up.
        Config::AccountInfo::creat_cfg = c.creatCfg;
        auto chat = StoryMgr::getInstance()->getChat(c.line);
        ASSERT_TRUE(chat);
        std::shared_ptr<StoryItem> item;
        item = std::make_shared<StoryItem>(chat->pos == 1 ? Module::storyNew::view::StoryItemL::PARTS
                                                          : Module::storyNew::view::StoryItemR::PARTS,
                                           chat);
        // Names, text and head can be read once the skin has loaded.
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return item->skin() != nullptr; }));
        EXPECT_EQ(item->nameText(), c.name) << c.line;
        EXPECT_EQ(item->desText(), c.text) << c.line;
        EXPECT_EQ(item->headPath(), c.head) << c.line;
        // The frame style is derived from the star; for the speaker without a row it has to stay
        // empty.
        EXPECT_EQ(item->frameStyle(), c.star ? common::Consts::Color::StarHeadTab(c.star) : "") << c.line;
        item->dispose();
    }
}

TEST_F(StoryTest, ANicknameCannotRestyleTheLine) {
    Config::AccountInfo::nickName = "a#24xff0000#b";
    // The number sign starts a colour mark in story text, so those in the nickname become the
    // full-width sign U+FF03. The literals are split after \x83 because a hex escape would
    // otherwise swallow the digits that follow it.
    EXPECT_EQ(StoryItem::withNickname("hi zwb"), "hi a\xEF\xBC\x83" "24xff0000\xEF\xBC\x83" "b");
    auto item = std::make_shared<Module::storyNew::view::StoryItemL>(StoryMgr::getInstance()->getChat(12));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return item->skin() != nullptr; }));
    // Every run of the name and the text keeps the label's colour, and the nickname shows whole.
    std::string shown;
    // Walks the whole display tree, as one label may be drawn as several fields in nested
    // containers. It is a std::function because the lambda has to call itself.
    std::function<void(const engine::display::DisplayObjectContainer&)> walk =
        [&](const engine::display::DisplayObjectContainer& parent) {
            for (int32_t i = 0; i < parent.numChildren(); ++i) {
                auto* child = parent.getChildAt(i);
                if (auto* field = dynamic_cast<engine::text::TextField*>(child)) {
                    // Red is the colour the nickname asks for, so a red field would mean that its
                    // mark had been obeyed.
                    EXPECT_NE(field->color(), 0xFF0000u) << field->text();
                    // The bar separates the fields, so the match below must lie within one field
                    // and cannot come from two neighbours joined by chance.
                    shown += field->text() + "|";
                } else if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(child)) {
                    walk(*box);
                }
            }
        };
    walk(*item);
    // The trailing ", a" is the start of the second replaced name, so the match comes from the
    // spoken text and not from the name label.
    EXPECT_NE(shown.find("a\xEF\xBC\x83" "24xff0000\xEF\xBC\x83" "b, a"), std::string::npos) << shown;
    item->dispose();
}

TEST_F(StoryTest, WithoutItsTablesAStoryEndsAtOnce) {
    // Overwrites the good table from SetUp with something that cannot be parsed.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + StoryMgr::CHAT_FILE, "not a table");
    // Drops the manager, so that the next use reads the broken file instead of rows already in
    // memory.
    StoryMgr::resetInstance();
    walkStory(10);
    // No tap was made: the story reports its end by itself, so a walk waiting for it can go on.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(view().stack().empty());
}

TEST_F(StoryTest, DisposeStaticTakesTheListenersAlong) {
    // From here on, neither the walk event nor the window event may reach the old controller.
    StoryCtrl::getInstance()->disposeStatic();
    MinorDispatcher::getInstance()->simpleDispatch(StepEvent::STORY, Value::object({{"id", 20}}));
    common::Events::GameDispatcher::sendNotify("evt_show_ui_11");
    // Had the walk event been heard, the story id would now be 20 and not the initial value.
    EXPECT_EQ(StoryMgr::getInstance()->StoryID(), StoryMgr::FIRST_STORY);
    // A new controller hears each event once: one view, one end.
    StoryCtrl::getInstance();
    walkStory(1);
    frames(4);
    tap();
    EXPECT_EQ(completes, 1);
}

}  // namespace
