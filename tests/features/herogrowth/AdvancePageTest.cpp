// The advancement page over fixture tables and layouts: what it shows of the
// chosen hero, the free and paid roll paths, the reels under a seeded random
// source, the flash, tip and reset of a roll that raised the level, and
// nothing left running once it is pooled.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLAMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceItem.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "net/Socket/yinglingCmd/SCMD1501Advan.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1555Info.h"
#include "net/Socket/yinglingCmd/SCMD1556.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/XMLEventDefine.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/ScriptedRandom.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::YLAdvance::controller::YLAdvanceCtrl;
using Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr;
using Module::YingLingNew::YLAdvance::View::YLAdvanceView;
using Module::sysTips::tips::SaleTip;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Bytes = std::vector<uint8_t>;
using Types = std::vector<int32_t>;
namespace msg = Socket::yinglingCmd;

namespace {

// Plays the advancement page as a user and a server would, with real messages through the session
// and time moved by hand. The usual path is a roll request from the page, a 1555 answer that the
// controller puts in the store and announces, reels that spin on the juggler, and a redraw from
// the hero's stats once they rest. The reels need the juggler advanced, while the flash and tip
// delays need `step`. The page redraws from the shared stores, so a test changes those first and
// then makes the page read them. Each test starts with hero 1 chosen, no free roll, prices of 20
// and 180, and 100 diamonds.
class AdvancePage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        // Without a ready environment no page is built, which is why TearDown tests `page` before
        // disposing it.
        if (!ready()) return;
        Config::AccountInfo::diamond = 100;
        // The controller has to exist before `prices` below, because its handler is what moves the
        // 1556 answer into the store.
        ctrl = YLAdvanceCtrl::getInstance();
        hero = own(1, AYLA, 10);
        slots({3, 3, 0, 1, 2, 0, 0, 0});
        YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_YL_ADVANCE, {1});
        page = std::make_shared<YLAdvanceView>();
        // The layouts arrive over several turns of the loop. The last slot having its skin is
        // taken as the sign that the page can be used.
        ASSERT_TRUE(turnUntil([this] { return page->slot(8) && page->slot(8)->skin(); }));
        page->OnGetFromPool();
        page->onActive();
        prices(0, 20, 180);
        // Drops the requests made while opening, so that a test's first `sent()` returns just its
        // own frames.
        sent();
        TipsManager::hide();
    }
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        ctrl.reset();
        GrowthEnv::TearDown();
    }
    // The hero's stats: strength 300, intelligence 200, agility 100 and the slots.
    void slots(const Types& types) {
        auto ex = std::make_shared<msg::SCMD1501Info>();
        ex->j_str = Socket::Int16(300);
        ex->k_int = Socket::Int16(200);
        ex->l_aig = Socket::Int16(100);
        ex->w_advan_list.clear();
        for (int32_t t : types) {
            auto slot = std::make_shared<msg::SCMD1501Advan>();
            slot->a_value = Socket::Int8(t);
            ex->w_advan_list.push_back(slot);
        }
        store().exMercDic()[1] = ex;
    }
    void prices(int free, int one, int ten) {
        auto m = std::make_shared<msg::SCMD1556>();
        m->a_free = Socket::Int8(free);
        m->b_cost = Socket::Int16(one);
        m->c_cost = Socket::Int16(ten);
        // The marker makes the wait real: a test that sends the price of 20 again would otherwise
        // find 20 already stored and go on before the answer is handled.
        YLAdvanceMgr::getInstance()->_cost = -1;
        session.peer().send(1556, m);
        ASSERT_TRUE(turnUntil([&] { return YLAdvanceMgr::getInstance()->_cost == one; }));
    }
    void rolls(const Types& types) {
        auto m = std::make_shared<msg::SCMD1555>();
        m->a_list.clear();
        for (int32_t t : types) {
            auto roll = std::make_shared<msg::SCMD1555Info>();
            roll->a_id = Socket::Int8(t);
            m->a_list.push_back(roll);
        }
        // Works like the marker in `prices`. No test rolls the type -1, so the same types sent
        // twice, or an empty list, still count as a new answer.
        YLAdvanceMgr::getInstance()->_runArr = {-1};
        session.peer().send(1555, m);
        ASSERT_TRUE(turnUntil([&] { return YLAdvanceMgr::getInstance()->_runArr != Types{-1}; }));
    }
    // Joins the text of a coloured line's fields, leaving out other children; a missing line gives
    // an empty string.
    static std::string line(common::Consts::ColorTxt* txt) {
        std::string text;
        for (int32_t i = 0; txt && i < txt->numChildren(); ++i)
            if (auto* field = dynamic_cast<engine::text::TextField*>(txt->getChildAt(i))) text += field->text();
        return text;
    }
    Types shownTypes() const {
        Types types;
        for (int32_t i = 1; i <= 8; ++i) types.push_back(page->slot(i)->cur());
        return types;
    }
    bool buttonsOn() const {
        // Both buttons must accept touches, but the white label is tested on the single-roll
        // button alone.
        return page->rollButton(1)->touchable() && page->rollButton(10)->touchable() &&
               page->rollButton(1)->fontColor() == 0xFFFFFF;
    }
    // Plays the juggler in frames until every reel has stopped (or two minutes of
    // play); `stoppedOn` gets what each slot showed in the frame its reel stopped.
    int spinToRest(Types* stoppedOn = nullptr) {
        int frames = 0;
        std::vector<bool> spun;
        // Remembers which reels were running at the start, so that a slot at rest from the outset
        // isn't taken for one that has just stopped.
        for (int32_t i = 1; i <= 8; ++i) spun.push_back(page->slot(i)->spinning());
        while (page->reelsSpinning() > 0 && frames < 7200) {
            engine::core::Engine::juggler()->advanceTime(1.0 / 60);
            ++frames;
            for (int32_t i = 1; stoppedOn && i <= 8; ++i)
                if (spun[i - 1] && !page->slot(i)->spinning()) {
                    (*stoppedOn)[i - 1] = page->slot(i)->cur();
                    spun[i - 1] = false;
                }
        }
        return frames;
    }
    // Rolls once for free: sent, answered with `types`.
    void freeRoll(const Types& types) {
        YLAdvanceMgr::getInstance()->_freeTimes = 1;
        page->run1();
        ASSERT_EQ(sent().size(), 1u);
        rolls(types);
    }

    std::shared_ptr<YLAdvanceCtrl> ctrl;
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> hero;
    std::shared_ptr<YLAdvanceView> page;
};

TEST_F(AdvancePage, ShowsTheHerosLevelSlotsAndPreview) {
    EXPECT_EQ(page->chosenHero(), 1);
    EXPECT_EQ(shownTypes(), (Types{3, 3, 0, 1, 2, 0, 0, 0}));
    EXPECT_TRUE(page->slot(1)->highlighted());  // the asked type, 3
    EXPECT_FALSE(page->slot(4)->highlighted());
    // Slots 1 and 2 of the eight hold the asked type 3, hence 2 of the 4 needed.
    EXPECT_EQ(line(page->needLine()), "获得2/4个Flame可进阶");
    EXPECT_EQ(textOf(page->titleText(1)), "Novice");
    EXPECT_EQ(textOf(page->titleText(2)), "Adept");
    // Career 2: strength 300 + 50 + 12×2, agility 100 + 50 + 9×2; intelligence is not raised.
    std::vector<std::string> attributes;
    // Each entry pairs the current value with the previewed one, so a stat that doesn't rise reads
    // the same on both sides, as 200>200 does.
    for (int a = 1; a <= 3; ++a)
        attributes.push_back(textOf(page->attributeText(a, false)) + ">" + textOf(page->attributeText(a, true)));
    EXPECT_EQ(attributes, (std::vector<std::string>{"300>374", "200>200", "100>168"}));
    EXPECT_EQ(line(page->costLine(1)), "消耗:20钻石");
    EXPECT_EQ(line(page->costLine(10)), "消耗:180钻石");
    // With free rolls left, the single roll's line gives their number in place of the price.
    prices(2, 20, 180);
    EXPECT_EQ(line(page->costLine(1)), "免费次数:2");
    EXPECT_EQ(page->card(2)->_exAdvance, 1);

    hero->advanLv = 2;  // the top level: no preview, a red line, both buttons refuse
    page->updateMer();
    EXPECT_TRUE(page->isTop());
    EXPECT_EQ(line(page->needLine()), "已进阶到顶级");
    EXPECT_EQ(textOf(page->attributeText(1, true)), "");
    EXPECT_EQ(textOf(page->titleText(2)), "Master");  // no row 3: the current title again
    for (int times : {1, 10}) {
        // Clears the tip of the previous pass, so each button has to raise the warning itself.
        TipsManager::hide();
        tap(page->rollButton(times));
        EXPECT_EQ(warning(), "WarnTip: 已进阶到顶级");
    }
    // Covers both taps: at the top level the refusal comes before any request is sent.
    EXPECT_TRUE(sent().empty());
}

TEST_F(AdvancePage, FreeAndPaidRolls) {
    struct Case {
        const char* name;
        int free;
        int64_t diamonds;
        int times;
        std::string answer;  // the spending tip's button, "" when none shows
        Bytes frame;         // 1555 sent: hero id (u32), rolls (i8); empty for none
    };
    // The prices are still 20 and 180. One free use lets ten rolls go unasked even with no
    // diamonds; 180 diamonds are just enough for ten, while 19 fall one short of a single roll, so
    // neither the spending tip nor a request appears.
    const Case cases[] = {
        {"free single", 1, 0, 1, "", {0, 0, 0, 1, 1}},
        {"free ten goes unasked too", 1, 0, 10, "", {0, 0, 0, 1, 10}},
        {"paid, confirmed", 0, 100, 1, SaleTip::OK_BUTTON, {0, 0, 0, 1, 1}},
        {"paid ten, cancelled", 0, 200, 10, SaleTip::CANCEL_BUTTON, {}},
        {"paid ten, just enough", 0, 180, 10, SaleTip::OK_BUTTON, {0, 0, 0, 1, 10}},
        {"too few diamonds", 0, 19, 1, "", {}},
    };
    for (const Case& c : cases) {
        // A sent roll gets no answer here and leaves the buttons locked. Closing and reopening the
        // page frees them for the next case, and the frames this causes are then dropped.
        page->onDeactive();
        page->onActive();
        sent();
        TipsManager::hide();
        YLAdvanceMgr::getInstance()->_freeTimes = c.free;
        Config::AccountInfo::diamond = c.diamonds;
        tap(page->rollButton(c.times));
        const auto& shown = TipsManager::showing();
        if (c.answer.empty()) {
            // Only the spending tip is ruled out; another kind of tip, such as a warning, may be
            // showing.
            EXPECT_NE(shown.kind, SaleTip::NAME) << c.name;
        } else {
            ASSERT_EQ(shown.kind, SaleTip::NAME) << c.name;
            EXPECT_EQ(shown.content.get("type").toInt(), SaleTip::DIAMOND) << c.name;
            EXPECT_EQ(shown.content.get("money").toInt(), c.times == 10 ? 180 : 20) << c.name;
            // Calling the tip's own callback with a button name stands for pressing that button,
            // so the page's handling of the answer runs without drawing the tip.
            const auto* onClose = shown.content.get("callBack").unbox<SaleTip::CallBack>();
            ASSERT_NE(onClose, nullptr) << c.name;
            (*onClose)(c.answer);
        }
        auto frames = sent();
        if (c.frame.empty()) {
            EXPECT_TRUE(frames.empty()) << c.name;
            // With no request on its way no answer will come to unlock the buttons, so they must
            // still be usable after a refusal or a cancel.
            EXPECT_TRUE(buttonsOn()) << c.name;
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].id, 1555) << c.name;
        EXPECT_EQ(frames[0].body, c.frame) << c.name;
        // The buttons stay locked and grey while the answer is outstanding, which prevents a
        // second roll from overlapping the first.
        EXPECT_FALSE(buttonsOn()) << c.name;
        EXPECT_EQ(page->rollButton(1)->fontColor(), 0xAAAAAAu) << c.name;
    }
}

TEST_F(AdvancePage, ReelsStopOnTheirFinalTypes) {
    testsupport::ScriptedRandom draws({}, 0.5);
    // From 3 3 0 1 2 0 0 0, slots 3, 4, 7 and 8 have to turn, to 5, 3, 1 and 2. The answer names 4
    // for slot 2, yet that slot keeps its 3.
    freeRoll({3, 4, 5, 3, 0, 0, 1, 2});
    // Slots 1 and 2 show the asked type and keep still; 6 is empty and stays; 5 rests empty at once.
    EXPECT_EQ(page->reelsSpinning(), 4);
    EXPECT_FALSE(page->slot(1)->spinning());
    EXPECT_FALSE(page->slot(2)->spinning());
    EXPECT_EQ(page->slot(5)->cur(), 0);
    EXPECT_TRUE(page->slot(3)->spinning());
    // One random number is drawn for each started reel, and none for the slots that stay still.
    EXPECT_EQ(draws.taken(), 4u);
    EXPECT_FALSE(buttonsOn());
    slots({3, 3, 5, 3, 0, 0, 1, 2});  // the server's stats, as the redraw after the roll reads them
    // -1 marks a slot that never stopped during the spin; the entries of slots 1, 2, 5 and 6 must
    // still hold it afterwards.
    Types stoppedOn(8, -1);
    const int frames = spinToRest(&stoppedOn);
    EXPECT_LT(frames, 7200);
    EXPECT_EQ(page->reelsSpinning(), 0);
    // Taken in the frames of the stops, so this checks the types the reels themselves landed on.
    // The next check reads the page after the redraw, which would hide a wrong landing.
    EXPECT_EQ(stoppedOn, (Types{-1, -1, 5, 3, -1, -1, 1, 2}));
    EXPECT_EQ(shownTypes(), (Types{3, 3, 5, 3, 0, 0, 1, 2}));
    EXPECT_TRUE(page->slot(4)->highlighted());  // stopped on the asked type
    // The last step's length can still be read after the stop, and it has to lie beyond the
    // stopping threshold.
    EXPECT_GT(page->slot(3)->stepSeconds(), Module::YingLingNew::YLAdvance::View::YLAdvanceItem::STOP_AFTER);
    EXPECT_TRUE(buttonsOn()) << "no level gained: back at once";
    EXPECT_EQ(warning(), "");
    // The hero's level is the same as when the roll began, so neither a flash nor a success tip
    // may follow.
    EXPECT_EQ(page->slot(3)->flash(), nullptr);
}

// A reel's steps show its pictures without loading them again: once the
// pictures a spin asks for are in, the spins queue no load.
TEST_F(AdvancePage, ReelStepsQueueNoPictureLoadOnceThePicturesAreIn) {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    using Module::YingLingNew::YLAdvance::View::YLAdvanceItem;
    const std::vector<uint8_t> png = runtime::ImageCodec::encodePng(runtime::BitmapData(8, 8, true, 0xFF336699));
    // Type 0, the empty slot, needs a picture as well, so the loop starts there and includes the
    // last type.
    for (int32_t type = 0; type <= YLAdvanceItem::TYPES; ++type)
        bundle.write(YLAdvanceItem::picturePath(type), std::string(png.begin(), png.end()));
    // The page asked for these pictures in SetUp, before the files existed. Unless those failures
    // are forgotten, the new files might not be tried.
    GameBase::AssetsMgr::GAssetsMgr::getInstance()->forgetFailedLoads();
    testsupport::ScriptedRandom draws({}, 0.5);
    freeRoll({3, 4, 5, 3, 0, 0, 1, 2});
    // Both tests are needed: a batch may be loading while none waits, or be waiting while none
    // loads.
    ASSERT_TRUE(turnUntil([&] {
        step(34);
        return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
    }));
    // Frames of the spins' steps (before any reel stops and the page redraws).
    auto steps = [&] {
        const uint64_t loads = ModuleLoadQueue::enqueuedBatches();
        // Kept to prove that the reel moved during the twelve frames, a fifth of a second; without
        // a step, an unchanged load count would show nothing.
        const int32_t cur = page->slot(3)->cur();
        const int spinning = page->reelsSpinning();
        ASSERT_GT(spinning, 0);
        for (int frame = 0; frame < 12; ++frame) engine::core::Engine::juggler()->advanceTime(1.0 / 60);
        EXPECT_EQ(page->reelsSpinning(), spinning);
        EXPECT_NE(page->slot(3)->cur(), cur);  // it stepped
        EXPECT_EQ(ModuleLoadQueue::enqueuedBatches(), loads);
    };
    steps();
    // Stored before the reels rest, so the redraw leaves slot 3 on 5 and the next roll has to spin
    // it to 7.
    slots({3, 3, 5, 3, 0, 0, 1, 2});
    spinToRest();
    ASSERT_TRUE(buttonsOn());
    // A second spin over pictures that are already in must queue no load from its steps either.
    freeRoll({5, 6, 7, 8, 0, 0, 1, 2});
    steps();
    spinToRest();
    EXPECT_EQ(page->reelsSpinning(), 0);
}

TEST_F(AdvancePage, ARollThatRaisesTheLevelFlashesThenResetsAndTells) {
    // The first pass receives the run's result before the reels stop and the second gets none; the
    // flash and the timing must be the same, and only the tip's wording differs.
    for (bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "with the run's result" : "before any result");
        // Puts the level and slots back to where they were before the first pass raised them, then
        // redraws so that the reels start from the same types.
        hero->advanLv = 0;
        slots({3, 3, 0, 1, 2, 0, 0, 0});
        page->updateMer();
        // The stored result outlives a roll, so it is removed; otherwise the second pass would
        // report the first pass's figures.
        YLAdvanceMgr::getInstance()->_scmd1557.reset();
        TipsManager::hide();
        testsupport::ScriptedRandom draws({}, 0.9);
        freeRoll({3, 3, 3, 3, 0, 0, 0, 0});
        if (reported) {
            auto result = std::make_shared<msg::SCMD1557>();
            result->a_times = Socket::Int16(3);
            result->b_cost = 60;
            session.peer().send(1557, result);
            ASSERT_TRUE(turnUntil([] { return YLAdvanceMgr::getInstance()->_scmd1557 != nullptr; }));
        }
        // The rise has to fall between the start of the roll and its last stop, since a changed
        // level is what separates this ending from an ordinary one.
        hero->advanLv = 1;  // the server's lists came while the reels spun
        spinToRest();
        // All eight slots flash, including those that never spun and those resting empty.
        for (int i = 1; i <= 8; ++i) EXPECT_NE(page->slot(i)->flash(), nullptr) << i;
        EXPECT_NE(page->card(1)->effect(), nullptr);
        EXPECT_FALSE(buttonsOn());
        // The delays count from the last reel's stop: nothing at 699 ms, buttons and redraw at
        // 700, no tip yet at 999 and the tip at 1000. Each step before a limit catches a delay
        // that is too short.
        step(699);
        EXPECT_FALSE(buttonsOn());
        step(1);
        EXPECT_TRUE(buttonsOn());
        EXPECT_EQ(textOf(page->titleText(1)), "Adept");  // redrawn for the new level
        EXPECT_EQ(warning(), "");
        step(299);
        EXPECT_EQ(warning(), "");
        step(1);
        // With a result the tip adds its figures, 3 rises for 60 diamonds; without one it says
        // only that the advancement succeeded.
        EXPECT_EQ(warning(), reported ? "WarnTip: 进阶成功!实际提升3次,花费60钻石" : "WarnTip: 进阶成功!");
    }
}

TEST_F(AdvancePage, ARollThatStartsNoReelEndsAtOnce) {
    freeRoll({3, 3, 0, 0, 0, 0, 0, 0});  // slots 4 and 5 rest empty at once; 1 and 2 keep still
    EXPECT_EQ(page->reelsSpinning(), 0);
    // No frame has been played since the answer. The roll must end by itself here, because no reel
    // will stop to end it.
    EXPECT_TRUE(buttonsOn());
    // Slots 4 and 5 are now empty in the stats too, so after the redraw the same answer changes no
    // slot at all.
    slots({3, 3, 0, 0, 0, 0, 0, 0});
    page->updateMer();
    freeRoll({3, 3, 0, 0, 0, 0, 0, 0});  // nothing moves at all
    EXPECT_EQ(page->reelsSpinning(), 0);
    EXPECT_TRUE(buttonsOn());
}

TEST_F(AdvancePage, PooledMidSpinNothingFires) {
    testsupport::ScriptedRandom draws({}, 0.5);
    freeRoll({3, 3, 5, 3, 0, 0, 1, 2});
    // A tenth of a second leaves the reels in mid-spin when the page is put away.
    engine::core::Engine::juggler()->advanceTime(0.1);
    // Raising the level now gives an escaped ending something to show: a reel that came to rest
    // later would start the flash and then the tip.
    hero->advanLv = 1;
    page->onDeactive();
    page->OnPutIntoPool();
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(page->slot(i)->spinning()) << i;
    // Ten seconds of play give a forgotten reel time to stop, and the 5000 ms after them exceed
    // both the 700 ms and the 1000 ms delay.
    for (int frame = 0; frame < 600; ++frame) engine::core::Engine::juggler()->advanceTime(1.0 / 60);
    step(5000);
    EXPECT_EQ(warning(), "");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(page->slot(i)->flash(), nullptr) << i;
    // Shown again: buttons back, everything redrawn from the store.
    page->OnGetFromPool();
    page->onActive();
    EXPECT_TRUE(buttonsOn());
    EXPECT_EQ(textOf(page->titleText(1)), "Adept");
}

TEST_F(AdvancePage, TheRulesPanelOpensAndCloses) {
    EXPECT_FALSE(page->infoShown());
    page->showInfo();
    EXPECT_TRUE(page->infoShown());
    // The panel is closed by an event on the bus, not by a call on the page, so this also shows
    // that the page is listening for it.
    common::Events::GameDispatcher::sendNotify(common::Events::XMLEventDefine::AUTO_BATTLE_CLOSE);
    EXPECT_FALSE(page->infoShown());
    // Choosing another hero in the strip shows that one.
    auto other = own(2, DESSA, 4);
    page->clickMer(other);
    EXPECT_EQ(page->chosenHero(), 2);
}

}  // namespace
