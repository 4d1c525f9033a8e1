// The star-up compose page over fixture tables and layouts: the refresh (cards,
// level need, five slots), the checks of the compose button in their order, the
// battle team alert, 1520 and the compose sequence on the stepped clock, a
// refused answer, a second press, and the page leaving mid-sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPView.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPViewEquipAsks.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1520.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLCompose::controller::YLCPCtrl;
using Module::YingLingNew::YLCompose::view::YLCPView;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Bytes = std::vector<uint8_t>;

namespace {

// Drives one page object along the path a player takes: the stores get heroes, items and a pick,
// build() opens the page over them, press() taps compose and returns the warning, and answer()
// plays the server. shown() reads the page back as one string, so a single comparison covers
// cards, need, slots and flags. sent() hands out the outgoing frames and drains them, so a count
// taken after a press covers that press alone. advanceTo() moves the clock, and tests set now back
// to 0 when a new sequence starts. A test that fills the stores after build() has to refresh the
// page itself.
constexpr int32_t CP_ITEM_3 = 7003;

// The page is made by build() and not by SetUp, so that a test can write stores and layouts first.
// Helpers that read page, such as shown() and press(), need build() to have run.
class ComposePage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        useTexts({{74, "need "}, {75, "no hero"}, {76, "too low"}, {77, "no stuff"}, {78, "team full"}, {79, "Go"},
                  {80, "Stop"}, {81, "composed"}, {757, "short"}, {1589, "Pick a hero"}});
        // This row and the account level below belong together: id 12 is looked up for level 12,
        // and its cost of 3 is the team capacity that the battle team cases count against.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "acc_cost.xml",
                     R"(<root><item id="12" exp="1" cost="3" power="1"/></root>)");
        Config::AccountInfo::level = 12;
        subs += GameDispatcher::addNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_TRACE,
                                          runtime::Listener([this] { ++traces; }));
    }
    // The listeners capture this fixture, so they go first; the page is disposed while the
    // environment it was built on still stands.
    void TearDown() override {
        subs.clear();
        if (page) page->dispose();
        page.reset();
        GrowthEnv::TearDown();
    }
    // Entries are keyed by world id, so a second call with the same id replaces the stack instead
    // of adding to it.
    void item(int32_t worldId, int32_t cfg, int32_t count) {
        auto it = std::make_shared<Module::Item::Record::ItemBase>();
        it->world_id = worldId;
        it->cfg_id = cfg;
        it->stack_num = count;
        Module::Item::Main::ItemManager::getInstance()->baseDic()[worldId] = it;
    }
    void pick(Socket::MercId id) { YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_CP_MAIN, {id}); }
    // Waits for the left card's skin before activating, because the page cannot be read until its
    // layout has loaded. The frames and tips that opening may cause are then dropped, and time
    // zero is set, so a test sees just what its own steps bring about.
    void build() {
        page = std::make_shared<YLCPView>();
        ASSERT_TRUE(turnUntil([this] { return page->leftCard() && page->leftCard()->skin(); }));
        page->OnGetFromPool();
        page->onActive();
        sent();
        TipsManager::hide();
        now = 0;
    }
    // Takes an absolute time on the test's own scale and steps the clock by the difference: from
    // 799, advanceTo(800) steps 1 ms. Going backwards fails the test.
    void advanceTo(double t) {
        ASSERT_GE(t, now);
        step(t - now);
        now = t;
    }
    // Subscribes before sending, so the event cannot slip past, then turns the loop until the page
    // has been told. A refusal raises the same event, so this also waits correctly for success 0.
    // The subscription is declared after the flag it writes and is therefore released before it.
    void answer(int32_t success) {
        auto m = std::make_shared<Socket::yinglingCmd::SCMD1520>();
        m->is_success = success;
        bool got = false;
        runtime::Subscriptions wait;
        wait += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_CP_EFFECT, runtime::Listener([&] { got = true; }));
        session.peer().send(1520, m);
        ASSERT_TRUE(turnUntil([&] { return got; }));
    }
    // Cards (left|right as config@level), the need text, the slots (owned/needed,
    // "!" when short, "." when empty), enough flags.
    std::string shown() const {
        auto card = [](const Module::YingLingNew::common::YLMercView* c) {
            return c && c->vo() ? std::to_string(c->vo()->mercCfgId) + "@" + std::to_string(c->vo()->mercLv) : "-";
        };
        // For hero 1 at level 8 this gives "101@8|102@8 need 8/10(red) 0/2! 1/2! . . .": both
        // cards at level 8, a need of 10 not met, no item of two, and one hero of two, the picked
        // hero itself being counted.
        std::string s = card(page->leftCard()) + "|" + card(page->rightCard()) + " ";
        auto* need = page->needText();
        s += need && need->visible() ? need->text() + (need->color() == YLCPView::COLOR_LOW ? "(red)" : "(green)")
                                     : "no need";
        for (int i = 1; i <= YLCPView::SLOTS; ++i) {
            const bool head = page->slotHead(i) && page->slotHead(i)->visible();
            s += " " + (head ? textOf(page->slotNum(i)) + (page->slotTips(i)->visible() ? "!" : "") : ".");
        }
        return s + (page->isLvEnough() ? " lv" : "") + (page->isEnough() ? " enough" : "");
    }
    // Old tips are hidden first, so the text returned belongs to this tap; an empty string means
    // that no warning came up.
    std::string press() {
        TipsManager::hide();
        tap(page->composeButton());
        return warning();
    }

    std::shared_ptr<YLCPView> page;
    runtime::Subscriptions subs;
    int traces = 0;
    double now = 0;
};

TEST_F(ComposePage, RefreshAndTheChecksInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void()> given;
        std::string shown;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"nothing picked", [] {}, "-|- no need . . . . . enough", "WarnTip: no hero"},
        {"below the need, materials short: the level is told first",
         [this] {
             own(1, AYLA, 8);
             pick(1);
         },
         "101@8|102@8 need 8/10(red) 0/2! 1/2! . . .", "WarnTip: too low"},
        {"level enough, one item short",
         [this] {
             // The two heroes fill the second slot at 2/2, leaving the single item as the one
             // thing short. The level flag is set and the enough flag is not, so the refusal comes
             // from the materials check.
             own(1, AYLA, 12);
             own(2, AYLA, 1);
             item(50, CP_ITEM, 1);
             pick(1);
         },
         "101@12|102@12 need 12/10(green) 1/2! 2/2 . . . lv", "WarnTip: no stuff"},
        {"a higher star cuts the level to its first cap; a row of 0 is an empty slot, rows past the fifth unread",
         [this] {
             own(3, CORIN, 20);
             item(51, CP_ITEM_3, 1);
             pick(3);
         },
         "301@20|401@10 need 20/5(green) . 1/1 1/1 1/1 1/1 lv enough", ""},
        {"no recipe: the right card stays empty and the button refuses",
         [this] {
             // With no recipe no slot can be short, so the enough flag stands; the level flag does
             // not, which is why the refusal reads "too low". With nothing picked the flags are
             // the same, but the missing hero is reported before the level is looked at.
             own(4, FEED, 20);
             pick(4);
         },
         "1000@20|- no need . . . . . enough", "WarnTip: too low"},
    };
    // The stores and the pick outlive a page, so each round empties them before its own data goes
    // in. The old page is disposed before build() replaces it, and the new one reads the stores as
    // it opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().baseMercDic().clear();
        Module::Item::Main::ItemManager::getInstance()->baseDic().clear();
        YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_CP_MAIN, {});
        c.given();
        if (page) page->dispose();
        build();
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(press(), c.refusal);
        const auto frames = sent();
        // An accepted press sends exactly one request, and a refused one must send nothing.
        EXPECT_EQ(frames.size(), c.refusal.empty() ? 1u : 0u);
    }
}

TEST_F(ComposePage, TheSequenceOnTheClock) {
    own(1, AYLA, 12);
    own(2, AYLA, 1);
    item(50, CP_ITEM, 2);
    stats(1, 100, 50, 1000);
    pick(1);
    build();
    ASSERT_EQ(shown(), "101@12|102@12 need 12/10(green) 2/2 2/2 . . . lv enough");

    EXPECT_EQ(press(), "");
    EXPECT_EQ(press(), "");  // a second press while the answer is out does nothing
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1520);
    // The body is the hero id as four bytes, highest first: hero 1 becomes 0, 0, 0, 1.
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 1}));
    // The waiting clip is for slow answers: it is absent at 799 ms and present at 800.
    advanceTo(799);
    EXPECT_EQ(page->waitingClip(), nullptr);
    advanceTo(800);
    EXPECT_NE(page->waitingClip(), nullptr);

    // The server has made hero 1 the next star (a new record in the store).
    auto composed = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>(*store().baseMercDic()[1]);
    // The change is made on a copy which then takes the old entry's place, so the old record stays
    // as it was for whoever still holds it. At 199 ms the left card is still expected to read 101.
    composed->mercCfgId = AYLA_II;
    store().baseMercDic()[1] = composed;
    answer(1);
    // From here the times count from the answer and no longer from the press.
    now = 0;
    EXPECT_EQ(page->waitingClip(), nullptr);
    EXPECT_NE(page->leftCard()->oneShotEffect(), nullptr);
    // The right card loses its config at once but keeps its record, which is why shown() goes on
    // reporting 102@12 in the next two checks.
    EXPECT_EQ(page->rightCard()->cfg(), nullptr);
    advanceTo(199);
    EXPECT_EQ(shown(), "101@12|102@12 need 12/10(green) 2/2 2/2 . . . lv enough");
    advanceTo(200);
    // At 200 ms the left card and the slots are emptied, while the need text and both flags keep
    // their old values. The flags therefore say nothing about whether a hero is still on the page.
    EXPECT_EQ(shown(), "-|102@12 need 12/10(green) . . . . . lv enough");
    // Until 1000 ms hero changes do not refresh the page.
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_EQ(page->leftCard()->vo(), nullptr);
    advanceTo(1000);
    EXPECT_NE(page->rightCard()->oneShotEffect(), nullptr);
    // The new star's record reaches the right card 700 ms after that card's effect has started.
    advanceTo(1700);
    ASSERT_NE(page->rightCard()->vo(), nullptr);
    EXPECT_EQ(page->rightCard()->vo()->mercCfgId, AYLA_II);
    advanceTo(2599);
    EXPECT_EQ(warning(), "");
    advanceTo(2600);
    EXPECT_EQ(warning(), "WarnTip: composed");
    // The hero id is cleared together with the message, so the press below stops at the first
    // check, whatever the stores hold.
    EXPECT_EQ(page->merId(), 0);
    EXPECT_EQ(page->composed(), 1);
    EXPECT_EQ(press(), "WarnTip: no hero");  // composing again before a refresh
    // From 1000 ms on the page listens again: a change refreshes it.
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_EQ(page->merId(), 1);
}

TEST_F(ComposePage, ARefusedAnswerPlaysNothingAndFreesThePage) {
    own(1, AYLA, 12);
    own(2, AYLA, 1);
    item(50, CP_ITEM, 2);
    pick(1);
    build();
    EXPECT_EQ(press(), "");
    advanceTo(300);
    answer(0);  // before 800 ms: no waiting clip either
    now = 0;
    // Runs past both 800 and 2600 ms, so a waiting clip or a success message left scheduled would
    // show up here.
    advanceTo(3000);
    EXPECT_EQ(page->waitingClip(), nullptr);
    EXPECT_EQ(page->leftCard()->oneShotEffect(), nullptr);
    EXPECT_EQ(warning(), "");
    EXPECT_EQ(shown(), "101@12|102@12 need 12/10(green) 2/2 2/2 . . . lv enough");
    // Listening again at once, and the button sends again.
    store().baseMercDic()[1]->mercLv = 13;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_EQ(page->leftCard()->vo()->mercLv, 13);
    // Drops the request of the first press, so that the count below is that of the second one.
    sent();
    EXPECT_EQ(press(), "");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ComposePage, LeavingCancelsTheSequence) {
    own(1, AYLA, 12);
    own(2, AYLA, 1);
    item(50, CP_ITEM, 2);
    pick(1);
    build();
    press();
    answer(1);
    now = 0;
    // Stops before the 200 ms step, so the left card has not been emptied and the rest of the
    // sequence is still to come when the page leaves.
    advanceTo(100);
    page->onDeactive();
    page->OnPutIntoPool();
    advanceTo(3000);
    EXPECT_EQ(warning(), "");
    // The last step of the sequence would have set this to 0; a 1 shows that it did not run.
    EXPECT_EQ(page->merId(), 1);
    // A late answer finds no listener; the page back from the pool composes again.
    page->OnGetFromPool();
    page->onActive();
    sent();
    // The materials are still in the stores, since nothing here takes them away, and the first
    // press no longer blocks the button.
    EXPECT_EQ(press(), "");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ComposePage, TheBattleTeamAlert) {
    struct Case {
        const char* name;
        int32_t chuZhan;
        int32_t teamHeroes;  // more heroes of cost 1 in line-up 1
        std::string button;  // "" when no alert comes
        size_t frames;
    };
    // Capacity 3 at level 12; every config costs 1, so the compose itself adds nothing.
    const Case cases[] = {
        {"outside the team", 0, 5, "", 1},
        {"in the team, equal to the capacity", 1, 2, "", 1},
        {"in the team, above the capacity: declined", 1, 3, "CANCEL", 0},
        {"in the team, above the capacity: accepted", 1, 3, "OK", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().baseMercDic().clear();
        auto hero = own(1, AYLA, 12);
        hero->isChuZhan = c.chuZhan;
        hero->pos = 1;
        own(2, AYLA, 1);
        own(3, AYLA, 1);  // heroes of the team are no material
        for (int i = 0; i < c.teamHeroes; ++i) {
            // Ids from 20 up keep the mates clear of heroes 1 to 3, and positions from 2 up leave
            // the first place to the hero.
            auto mate = own(20 + i, CORIN, 5);
            mate->isChuZhan = 1;
            mate->pos = 2 + i;
        }
        item(50, CP_ITEM, 2);
        pick(1);
        if (page) page->dispose();
        build();
        // The alert is not a warning tip, so press() returns an empty string whether or not one is
        // open.
        EXPECT_EQ(press(), "");
        if (!c.button.empty()) { EXPECT_EQ(answerAlert(c.button), "team full [Go] [Stop]"); }
        EXPECT_EQ(sent().size(), c.frames);
        page->dispose();
        page.reset();
    }
}

TEST_F(ComposePage, SlotsOpenTheirSources) {
    struct Trace : Module::YingLingNew::YLCompose::view::YLCPViewEquipAsks {
        void showSourceOf(int32_t id) override { asked.push_back(id); }
        std::vector<int32_t> asked;
    };
    auto trace = std::make_shared<Trace>();
    common::Seams::ScopedProvider<Module::YingLingNew::YLCompose::view::YLCPViewEquipAsks> provided(trace);
    own(1, AYLA, 12);
    pick(1);
    build();
    tap(page->slot(1));  // an item: its source window
    tap(page->slot(3));  // empty: nothing
    EXPECT_EQ(trace->asked, (std::vector<int32_t>{CP_ITEM}));
    // The item tap both asks for the source and raises the trace event; the empty slot adds to
    // neither count.
    EXPECT_EQ(traces, 1);
}

// Over the sample layout a slot's frame stands only while the slot holds a
// material, and the row's caption only while the first slot does: an empty
// slot shows nothing, not a bare frame.
TEST_F(ComposePage, OverTheSampleLayoutOnlyFilledSlotsShowAFrame) {
    // Written before build(), because the page takes its layout from the bundle while it is being
    // built.
    bundle.write(Config::ConfigManager::UI_FILE_PATH + "yingling/yingling_compose.ui",
                 uiFile(fileText(testsupport::sourceDir() +
                                 "/features/herogrowth/sample/ui/yingling/yingling_compose.xml")));
    // Gives one letter per slot, F for a visible frame. A frame that cannot be found reads as a
    // dot, just like a hidden one.
    auto framed = [this] {
        std::string s;
        for (int i = 1; i <= YLCPView::SLOTS; ++i) {
            auto* frame = page->slot(i) ? page->slot(i)->getChildByName("_N_canvas_frame") : nullptr;
            s += frame && frame->visible() ? "F" : ".";
        }
        auto* caption = page->slot(1) ? page->slot(1)->getChildByName("_N_label_stuff") : nullptr;
        return s + (caption && caption->visible() ? " captioned" : "");
    };
    build();
    EXPECT_EQ(framed(), ".....");
    own(1, AYLA, 8);
    pick(1);
    page->updateMer();
    // At level 8 both materials are short, at 0/2 and 1/2, yet their frames stand: a frame follows
    // what the recipe asks for, not what is owned.
    EXPECT_EQ(framed(), "FF... captioned");
}

}  // namespace
