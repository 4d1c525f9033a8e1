// The breakthrough page over fixture tables and layouts, with a scripted
// picker: the caps it shows, its fodder cards, the checks and the confirmation
// before 1517, the waiting clip and the success steps on the stepped clock, the
// mode it was opened in, and nothing left running once it is pooled.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::YLShengJi::manager::YLShengJiMrg;
using Module::YingLingNew::YLShengJi::view::YLCard;
using Module::YingLingNew::YLShengJi::view::YLTuPoView;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Ids = std::vector<Socket::MercId>;
using Bytes = std::vector<uint8_t>;

namespace {

// Takes the breakthrough page from choosing heroes to the server's success, with the picker's
// lists set directly in place of its window. A confirmed choice sends 1517; the waiting clip is
// timed from that confirmation, while the redraw and the tip are timed from the success message.
// `open` sets the shared mode before the page leaves the pool, and `choose` reopens the page so
// that it reads new picks. The caps and fodder come from the hero store, which the tests edit
// themselves to play the server's part. `now` follows the stepped clock and must be set back to 0
// before a new sequence is timed.
class BreakthroughPage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        // Short words replace the page's texts before it is built, so the tests can compare whole
        // captions, numbers included.
        useTexts({{55, "Gain"}, {56, "Room"}, {57, "Feed"}, {58, "Cap"}, {59, "Next"}, {60, "Break"}, {61, "Maxed"},
                  {62, " next"}, {63, " cap, "}, {64, " done"}, {65, "star five?"}, {66, "ok"}, {67, "no"},
                  {68, "no fodder"}, {69, "no hero"}, {70, "higher?"}, {71, "go"}, {72, "stop"}, {73, "broken"}});
        // Hero 1 is level 8, so fodder 10 at level 1 passes unasked while fodder 11 at level 9
        // calls for a confirmation.
        own(1, AYLA, 8);
        own(10, FEED, 1);
        own(11, CORIN, 9);  // a higher level than the hero
        page = std::make_shared<YLTuPoView>();
        ASSERT_TRUE(turnUntil([this] { return page->mercView() != nullptr; }));
        open(YLShengJiMrg::TYPE_TUPO);
    }
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        GrowthEnv::TearDown();
    }
    static YLSelectManager& picker() { return *YLSelectManager::getInstance(); }
    // Opens the page as the controller does: the mode set, then the page taken and shown.
    void open(int32_t mode) {
        YLShengJiMrg::getInstance()->TYPE = mode;
        page->OnGetFromPool();
        page->onActive();
    }
    // The page takes its picks when it becomes active, so it is closed and reopened after the
    // lists are set. Tips and frames left from before are dropped, so what a test reads next comes
    // from its own actions.
    void choose(Ids main, Ids fodder) {
        picker().setSelectArr(I::MERC_SELECT_TUPO_MAIN, std::move(main));
        picker().setSelectArr(I::MERC_SELECT_TUPO_SUB, std::move(fodder));
        page->onDeactive();
        page->onActive();
        TipsManager::hide();
        sent();
    }
    std::vector<std::string> cards() {
        std::vector<std::string> names;
        auto provider = page->list()->DataProvider();
        for (size_t i = 0; provider && i < provider->data()->size(); ++i) {
            auto merc = (*provider->data())[i].as<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
            // A missing entry or an id of 0 or less is a free place, shown as "+"; a filled card
            // is named by its hero id.
            names.push_back(merc && merc->mercId > 0 ? std::to_string(merc->mercId) : "+");
        }
        return names;
    }
    void success() { session.peer().send(1517, resultOf(1)); }
    static std::shared_ptr<Socket::yinglingCmd::SCMD1517> resultOf(int32_t code) {
        auto m = std::make_shared<Socket::yinglingCmd::SCMD1517>();
        m->a_result = Socket::Int8(code);
        return m;
    }
    // The clock and the juggler (which plays the clips) together.
    void advanceTo(double t) {
        step(t - now);
        if (auto* juggler = engine::core::Engine::juggler()) juggler->advanceTime((t - now) / 1000);
        now = t;
    }

    std::shared_ptr<YLTuPoView> page;
    double now = 0;
};

TEST_F(BreakthroughPage, CapsBelowAndAtTheLimit) {
    struct Case {
        const char* name;
        int32_t tupoNum;
        std::string add, total, caption2;
        bool touchable;
        uint32_t color;
    };
    // Star 3: cap 10, +5 a breakthrough, up to 20.
    const Case cases[] = {
        {"none done", 0, "10 cap, 0 done", "15 next", "Next", true, 0xFFF5DD},
        {"one done", 1, "15 cap, 1 done", "20 next", "Next", true, 0xFFF5DD},
        {"at the limit", 2, "20 cap, 2 done", "", "Maxed", false, 0x999999},
    };
    for (const Case& c : cases) {
        // Changed before `choose`, whose reopening of the page draws the new figures.
        store().getBaseInfoByMercId(1)->tupoNum = c.tupoNum;
        choose({1}, {});
        EXPECT_EQ(textOf(page->caption1()), "Cap") << c.name;
        EXPECT_EQ(textOf(page->caption2()), c.caption2) << c.name;
        EXPECT_EQ(textOf(page->addExpText()), c.add) << c.name;
        EXPECT_EQ(textOf(page->totalExpText()), c.total) << c.name;
        EXPECT_EQ(page->button()->touchable(), c.touchable) << c.name;
        EXPECT_EQ(page->button()->fontColor(), c.color) << c.name;
        EXPECT_EQ(page->button()->text(), "Break") << c.name;
    }
    // With no hero chosen there is no cap to work out, so both figures must be blank and not left
    // over from the last case.
    choose({}, {});
    EXPECT_EQ(textOf(page->addExpText()), "");
    EXPECT_EQ(textOf(page->totalExpText()), "");
}

TEST_F(BreakthroughPage, FodderCardsEndInAFreePlace) {
    choose({1}, {});
    // Four places are listed even when nothing is picked; a pick takes the first place and the
    // rest stay free.
    EXPECT_EQ(cards(), (std::vector<std::string>{"+", "+", "+", "+"}));
    choose({1}, {10});
    EXPECT_EQ(cards(), (std::vector<std::string>{"10", "+", "+", "+"}));
    // The visible cards are filled over later turns of the loop, so the test waits for the first
    // one's name before it reads any of them.
    ASSERT_TRUE(turnUntil([this] {
        auto items = page->list()->GetVisibleItems(4);
        auto card = items.empty() ? nullptr : std::dynamic_pointer_cast<YLCard>(items.front());
        return card && card->nameText() && card->nameText()->text() == "Feed";
    }));
    auto items = page->list()->GetVisibleItems(4);
    auto feed = std::dynamic_pointer_cast<YLCard>(items[0]);
    auto free = std::dynamic_pointer_cast<YLCard>(items[1]);
    ASSERT_TRUE(feed && free);
    EXPECT_EQ(textOf(feed->levelText()), "Lv.1");
    EXPECT_TRUE(feed->starShown(1));
    EXPECT_FALSE(feed->starShown(2));
    EXPECT_FALSE(feed->addSign()->visible());
    EXPECT_TRUE(free->addSign()->visible());
    EXPECT_EQ(textOf(free->nameText()), "");
    EXPECT_FALSE(free->starShown(1));
    // A free place plays nothing; a card replaces a clip still playing.
    free->playEffect(YLTuPoView::FODDER_EFFECT);
    EXPECT_EQ(free->effect(), nullptr);
    feed->playEffect(YLTuPoView::FODDER_EFFECT);
    // Holding the first clip keeps it alive after it is replaced, so the test can see that it was
    // also taken off the card.
    auto first = feed->effect();
    feed->playEffect(YLTuPoView::FODDER_EFFECT);
    EXPECT_NE(feed->effect(), first);
    EXPECT_EQ(first->parent(), nullptr);

    // The picker opens on a free place, never on a filled card; the hero card clears the fodder.
    picker().setTYPE(0);
    page->clickCard(feed->vo());
    EXPECT_EQ(picker().TYPE(), 0);
    page->clickCard(free->vo());
    EXPECT_EQ(picker().TYPE(), I::MERC_SELECT_TUPO_SUB);
    page->onTouchHead();
    EXPECT_EQ(picker().TYPE(), I::MERC_SELECT_TUPO_MAIN);
    EXPECT_TRUE(picker().getSelections(I::MERC_SELECT_TUPO_SUB).empty());
}

TEST_F(BreakthroughPage, ChecksAndTheConfirmationBefore1517) {
    struct Case {
        const char* name;
        Ids main, fodder;
        std::string button;  // the alert's answer, "" for none
        std::string warning;
        Bytes frame;  // the 1517 body sent, empty for none
    };
    // 1517: the hero id (u32), then the fodder ids as a 16-bit count of 32-bit ids.
    const Bytes feedOne{0, 0, 0, 1, 0, 1, 0, 0, 0, 10};
    // Level 9 is above the hero's 8, so fodder 11 asks first and is sent only on OK. With nothing
    // picked at all, the missing fodder is reported and not the missing hero.
    const Case cases[] = {
        {"nothing picked", {}, {}, "", "WarnTip: no fodder", {}},
        {"fodder without a hero", {}, {10}, "", "WarnTip: no hero", {}},
        {"plain fodder goes at once", {1}, {10}, "", "", feedOne},
        {"higher fodder, cancelled", {1}, {11}, "CANCEL", "", {}},
        {"higher fodder, confirmed", {1}, {11}, "OK", "", {0, 0, 0, 1, 0, 1, 0, 0, 0, 11}},
    };
    for (const Case& c : cases) {
        choose(c.main, c.fodder);
        tap(page->button());
        // Answering also returns the alert's text and both button labels, so one comparison checks
        // its wording. Cases without an answer expect no question.
        if (!c.button.empty()) { EXPECT_EQ(answerAlert(c.button), "higher? [go] [stop]") << c.name; }
        EXPECT_EQ(warning(), c.warning) << c.name;
        auto frames = sent();
        if (c.frame.empty()) {
            EXPECT_TRUE(frames.empty()) << c.name;
        } else {
            ASSERT_EQ(frames.size(), 1u) << c.name;
            EXPECT_EQ(frames[0].id, 1517) << c.name;
            EXPECT_EQ(frames[0].body, c.frame) << c.name;
        }
    }
    // Level 1 is below the hero's 8, so the level can't be what raises the question here.
    own(13, DESSA, 1)->tupoNum = 3;  // a higher cap alone asks too: 25 against 10
    choose({1}, {13});
    tap(page->button());
    EXPECT_EQ(answerAlert("CANCEL"), "higher? [go] [stop]");
}

TEST_F(BreakthroughPage, WaitingClipAndSuccessSteps) {
    struct Case {
        const char* name;
        double successAt;  // from the confirm; < 0 for none
        bool clip;         // the waiting clip at 1000 ms
    };
    // The waiting clip is due 1000 ms after the confirmation. A success at 400 prevents it, one at
    // 1500 has to remove it, and without a success it appears and nothing else follows.
    for (const Case& c : {Case{"quick success", 400, false}, Case{"slow success", 1500, true}, Case{"none", -1, true}}) {
        choose({1}, {10});
        // Times count from the confirmation, so the clock's zero is set just before the tap.
        now = 0;
        tap(page->button());
        ASSERT_EQ(sent().size(), 1u) << c.name;
        if (c.successAt >= 0 && c.successAt < 1000) {
            advanceTo(c.successAt);
            success();
            // The message arrives through the loop, not through the stepped clock. The hero's
            // effect shows that it was handled, so the later steps are timed from 400.
            ASSERT_TRUE(turnUntil([this] { return page->mercView()->oneShotEffect() != nullptr; })) << c.name;
        }
        advanceTo(999);
        EXPECT_EQ(page->waitClip(), nullptr) << c.name;
        advanceTo(1000);
        EXPECT_EQ(page->waitClip() != nullptr, c.clip) << c.name;
        if (c.successAt < 0) {
            // This is later than the last step of either success, so a redraw or tip that doesn't
            // depend on the message would have shown by now.
            advanceTo(3001);  // no success: the picks and the figures stay, no tip
            EXPECT_EQ(warning(), "") << c.name;
            EXPECT_EQ(page->subArr().size(), 1u) << c.name;
            continue;
        }
        if (c.successAt >= 1000) {
            advanceTo(c.successAt);
            success();
            ASSERT_TRUE(turnUntil([this] { return page->waitClip() == nullptr; })) << c.name;
        }
        // The store changes after the success but before the redraw, so the old figures at 699 ms
        // and the new ones at 700 show exactly when the page reads it again.
        store().baseMercDic().erase(10);  // the server's lists take the fodder away
        store().getBaseInfoByMercId(1)->tupoNum = 1;
        advanceTo(c.successAt + 699);
        EXPECT_EQ(textOf(page->addExpText()), "10 cap, 0 done") << c.name << ": no redraw before the refresh";
        advanceTo(c.successAt + 700);
        EXPECT_EQ(textOf(page->addExpText()), "15 cap, 1 done") << c.name;
        EXPECT_TRUE(page->subArr().empty()) << c.name;
        EXPECT_EQ(warning(), "") << c.name;
        // The tip comes 1500 ms after the success: at 1900 for the quick case and at 3000 for the
        // slow one.
        advanceTo(c.successAt + 1500);
        EXPECT_EQ(warning(), "WarnTip: broken") << c.name;
        // Gives back the fodder and the count that this case used up, so the next case starts from
        // the same heroes and caps.
        own(10, FEED, 1);
        store().getBaseInfoByMercId(1)->tupoNum = 0;
    }
}

TEST_F(BreakthroughPage, TheModeIsTheOneItWasOpenedIn) {
    choose({1}, {10});
    // The hero bag flips the shared mode to level-up while the page stays open.
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
    // Being shown again without passing through the pool must not make the page take up the
    // changed shared mode.
    page->onDeactive();
    page->onActive();
    EXPECT_EQ(textOf(page->caption1()), "Cap");
    tap(page->button());
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1517);

    // Opened in level-up mode it feeds: 1511 with the level-up picks, asking first for a star-5 fodder.
    page->OnPutIntoPool();
    own(12, PRICEY);
    // The breakthrough lists still hold 1 and 10. The id 12 in the frame below therefore proves
    // that the level-up lists were read.
    picker().setSelectArr(I::MERC_SELECT_SHENGJI_MAIN, {1});
    picker().setSelectArr(I::MERC_SELECT_SHENGJI_SUB, {12});
    open(YLShengJiMrg::TYPE_SHENGJI);
    EXPECT_EQ(textOf(page->caption1()), "Gain");
    EXPECT_EQ(page->button()->text(), "Feed");
    tap(page->button());
    EXPECT_EQ(answerAlert("OK"), "star five? [ok] [no]");
    frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1511);
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 1, 0, 1, 0, 0, 0, 12}));
}

TEST_F(BreakthroughPage, PooledMidSequenceNothingFires) {
    choose({1}, {10});
    tap(page->button());
    ASSERT_EQ(sent().size(), 1u);
    advanceTo(500);
    // Pooled without being deactivated first, and halfway to the waiting clip, so returning to the
    // pool must cancel the pending clip by itself.
    page->OnPutIntoPool();
    advanceTo(1000);
    EXPECT_EQ(page->waitClip(), nullptr);
    success();
    ASSERT_TRUE(turnUntil([this] { return session.peer().received().empty(); }));
    // Far beyond the 700 ms and 1500 ms steps that a handled success would have started.
    advanceTo(4000);
    EXPECT_EQ(page->mercView()->oneShotEffect(), nullptr);
    EXPECT_EQ(warning(), "");

    // Pooled between the success and its steps: neither the refresh nor the tip comes.
    open(YLShengJiMrg::TYPE_TUPO);
    choose({1}, {10});
    now = 0;
    tap(page->button());
    sent();
    success();
    // The success has to be handled before the page is pooled, otherwise there would be no pending
    // redraw or tip for the pool to cancel.
    ASSERT_TRUE(turnUntil([this] { return page->mercView()->oneShotEffect() != nullptr; }));
    page->OnPutIntoPool();
    // Makes a stray redraw visible: it would show 15 cap, 1 done in place of the old figures.
    store().getBaseInfoByMercId(1)->tupoNum = 1;
    advanceTo(2000);
    EXPECT_EQ(textOf(page->addExpText()), "10 cap, 0 done");
    EXPECT_EQ(warning(), "");
}

}  // namespace
