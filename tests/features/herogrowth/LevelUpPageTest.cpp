// The level-up page over fixture tables and layouts: the experience figures and
// cards of a choice, the blinking preview stepped frame by frame, the automatic
// fodder choice, and the checks and confirmations before a request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/events/EnterFrameEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "net/Socket/CustomSocket.h"
#include "tests/support/ScopedTexts.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::uiComponents::Alert;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::model::YLStartManager;
using Module::YingLingNew::YLShengJi::manager::YLShengJiMrg;
using Module::YingLingNew::YLShengJi::view::YLShengJiView;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Ids = std::vector<Socket::MercId>;

namespace {

// Drives a real page object from a test environment: heroes are put in the store by own(), a
// choice is placed in the shared picker, and dataBuilder() makes the page read both. The tests
// then look at the page's own getters, the texts on its hero card, the tip or alert showing, and
// the frames a fake server received. The picker, the mode in YLShengJiMrg, the tips and the open
// alerts are shared by the whole program, so a test that loops over cases must set or clear them
// itself before each tap.
class LevelUpPage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
        page = std::make_shared<YLShengJiView>();
        // The card and its bar come later than the constructor. Tests use both without a null
        // check, so setup waits for them and fails here rather than crashing later.
        ASSERT_TRUE(turnUntil([this] { return page->mercView() && page->mercView()->bar(); }));
    }
    void TearDown() override {
        // The page goes before the environment it was built in, and the null check covers a setup
        // that ended before the page was made.
        if (page) page->dispose();
        page.reset();
        GrowthEnv::TearDown();
    }
    static YLSelectManager& picker() { return *YLSelectManager::getInstance(); }
    // Picks the main hero and the fodder, and shows the page as the content area would.
    void choose(Ids main, Ids fodder) {
        picker().setSelectArr(I::MERC_SELECT_SHENGJI_MAIN, std::move(main));
        picker().setSelectArr(I::MERC_SELECT_SHENGJI_SUB, std::move(fodder));
        page->dataBuilder();
    }
    // A list that has no data provider yet counts as no cards.
    size_t cards() const { return page->list()->DataProvider() ? page->list()->DataProvider()->data()->size() : 0; }
    void frame() {
        // The event goes straight to the page and not through the engine, so one call is exactly
        // one step of the blink, with no other display object moved.
        engine::events::EnterFrameEvent event(engine::events::EnterFrameEvent::ENTER_FRAME, 1.0 / 30);
        page->dispatchEvent(&event);
    }
    std::string warning() const {
        auto shown = TipsManager::showing();
        // Gives "kind: text", or an empty string when no tip is up, so that one comparison checks
        // both the kind and the wording.
        return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
    }

    // Frames the server got before a marker sent now.
    size_t sentBefore() {
        // Frames arrive in the order they were sent, so once the marker is last in the list,
        // whatever the page sent earlier has arrived too. This is what lets a test prove that
        // nothing was sent without waiting for a timeout.
        constexpr uint16_t kMarker = 106;
        session.socket().sendMessage(kMarker);
        EXPECT_TRUE(turnUntil([this] {
            const auto& got = session.peer().received();
            return !got.empty() && got.back().id == kMarker;
        }));
        // One is taken off for the marker itself. The received list is not cleared here, so
        // callers clear it first and can still read the request at its front.
        return session.peer().received().size() - 1;
    }

    std::shared_ptr<YLShengJiView> page;
};

TEST_F(LevelUpPage, FiguresAndCardsFollowTheChoice) {
    own(1, AYLA, 1, 0);   // room below the cap of 10: 9 levels of 100
    own(2, AYLA, 10, 0);  // at its cap
    own(3, AYLA, 9, 20);  // 80 left
    // Five of these make 250, and the choices below use one, three or all five of them.
    for (Socket::MercId id = 10; id < 15; ++id) own(id, FEED);  // 50 each
    own(20, CORIN);                                             // 80
    // The gain and room are the texts shown, so an empty string means no hero is chosen, while "0"
    // means a hero with no fodder. The card count stays at 4 for up to three fodder heroes and is
    // 6 for five.
    struct Case {
        Ids main, fodder;
        std::string gain, room;
        bool tooMuch;
        size_t cards;
        bool blinking;
    };
    const Case cases[] = {
        {{}, {}, "", "", false, 4, false},
        {{1}, {}, "0", "900", false, 4, false},
        {{1}, {10}, "50", "900", false, 4, true},
        {{1}, {10, 11, 12}, "150", "900", false, 4, true},
        {{1}, {10, 11, 12, 13, 14}, "250", "900", false, 6, true},
        {{1}, {10, 99}, "50", "900", false, 4, true},  // 99 is gone: dropped before the list is built
        {{2}, {10}, "50", "0", true, 4, true},
        {{3}, {20}, "80", "80", false, 4, true},  // exactly the room
    };
    // The cases share one page and run in order, so each also checks that nothing is left from the
    // one before: the too-much flag set by hero 2 must be off again for hero 3.
    for (const auto& c : cases) {
        choose(c.main, c.fodder);
        const std::string at = ::testing::PrintToString(c.main) + " " + ::testing::PrintToString(c.fodder);
        EXPECT_EQ(textOf(page->addExpText()), c.gain) << at;
        EXPECT_EQ(textOf(page->totalExpText()), c.room) << at;
        // The flag needs a gain strictly above the room: 50 against 0 sets it, 80 against 80 does
        // not.
        EXPECT_EQ(page->isExpTooMuch, c.tooMuch) << at;
        EXPECT_EQ(cards(), c.cards) << at;
        EXPECT_EQ(page->blinking(), c.blinking) << at;
    }
    // At the cap and with exactly the room, the preview ends at the cap with an empty bar.
    for (Socket::MercId main : {2u, 3u}) {
        // Hero 3 holds 20 and gains 80, which makes the 100 of level 9 and leaves nothing over.
        // Hero 2 gains 50 at level 10, and that surplus must not show as part of a bar.
        choose({main}, {main == 2 ? 10u : 20u});
        EXPECT_EQ(page->newLv(), 10) << main;
        EXPECT_EQ(page->newScale(), 0) << main;
    }
}

TEST_F(LevelUpPage, ThePreviewBlinksBetweenNowAndAfter) {
    own(1, AYLA, 1, 50);
    stats(1, 200, 100, 2000);
    own(10, FEED);   // 50
    own(11, CORIN);  // 80: 180 in all, one level and 80 over
    choose({1}, {10, 11});
    auto* card = page->mercView();
    // The style name is read through Canvas, so the bar has to be one; the assertion stops the
    // test before a failed cast is used.
    auto* bar = dynamic_cast<common::uiComponents::Canvas*>(card->bar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(page->newLv(), 2);
    // The old scale is 50 of the 100 a level takes. The new one is what remains of 50 + 50 + 80 =
    // 180 after one level is paid for, 80 of 100.
    EXPECT_DOUBLE_EQ(page->oldScale(), 0.5);
    EXPECT_DOUBLE_EQ(page->newScale(), 0.8);
    EXPECT_EQ(textOf(card->atkAddText()) + textOf(card->defAddText()) + textOf(card->hpAddText()), "+10+5+100");

    // Each half of the blink lasts 50 frames: alpha climbs by 0.04 to 1 at frame 25 and falls back
    // to 0 at frame 50. The style, level, color and bar length change only between frames 50 and
    // 51, when nothing is visible. The gains stay at alpha 0 through the first half and fade with
    // the rest in the second. Frame 101 equals frame 1, so a full cycle is 100 frames.
    struct Frame {
        int n;  // frames stepped so far
        std::string style, level;
        double alpha, scale, gainAlpha;
        uint32_t color;
    };
    const Frame frames[] = {
        {1, "Canvas11", "Lv.1", 0.04, 0.5, 0, YLShengJiView::COLOR_NOW},
        {25, "Canvas11", "Lv.1", 1, 0.5, 0, YLShengJiView::COLOR_NOW},
        {50, "Canvas11", "Lv.1", 0, 0.5, 0, YLShengJiView::COLOR_NOW},
        {51, "Canvas12", "Lv.2", 0.04, 0.8, 0.04, YLShengJiView::COLOR_PREVIEW},
        {75, "Canvas12", "Lv.2", 1, 0.8, 1, YLShengJiView::COLOR_PREVIEW},
        {101, "Canvas11", "Lv.1", 0.04, 0.5, 0, YLShengJiView::COLOR_NOW},
    };
    // The count runs on across the rows, because n is a total and not a distance: the second row
    // steps 24 more frames, not 25. Rows must therefore stay in rising order.
    int stepped = 0;
    for (const auto& f : frames) {
        while (stepped < f.n) frame(), ++stepped;
        EXPECT_EQ(bar->currentStyle().name, f.style) << f.n;
        EXPECT_EQ(textOf(card->levelText()), f.level) << f.n;
        // A tolerance is used because 0.04 has no exact binary form, so added steps may miss the
        // round value by a tiny amount.
        EXPECT_NEAR(card->levelText()->alpha(), f.alpha, 1e-9) << f.n;
        EXPECT_EQ(card->levelText()->color(), f.color) << f.n;
        EXPECT_NEAR(bar->alpha(), f.alpha, 1e-9) << f.n;
        EXPECT_NEAR(bar->scaleX(), f.scale, 1e-9) << f.n;
        EXPECT_NEAR(card->atkAddText()->alpha(), f.gainAlpha, 1e-9) << f.n;
    }

    page->onDeactive();  // leaving stops it and puts the card back
    // One more frame after leaving: if the page still listened, this step would move the alphas
    // away from 1 again.
    frame();
    EXPECT_FALSE(page->blinking());
    EXPECT_EQ(bar->currentStyle().name, "Canvas11");
    EXPECT_EQ(bar->alpha(), 1);
    EXPECT_EQ(card->levelText()->alpha(), 1);
    EXPECT_EQ(textOf(card->atkAddText()), "");
}

TEST_F(LevelUpPage, AutoAddTakesLowAndOddStarsOnly) {
    useTexts({{YLShengJiView::TEXT_NOTHING_TO_ADD, "nothing to add"}});
    own(1, AYLA, 3);
    own(2, FEED);
    own(3, CORIN);
    own(4, PEBBLE);  // star 0
    own(5, RELIC);   // star 21
    own(6, DESSA);   // star 4
    own(7, PRICEY);  // star 5
    own(8, RANKED);  // rank 1
    own(9, FEED);    // lent to the guild
    own(10, STONE);  // breakthrough material
    // Of the same kind as hero 2, which is taken, so the flag alone must keep this one out.
    own(11, FEED)->isChuZhan = 1;
    // Answers the page's question about loans: 30 for hero 9 and 0 for the others. Hero 9 matches
    // hero 2 in everything else set here, so a wrong result points at the loan check.
    struct GuildLoans : Module::YingLingNew::Start::model::YLStartManagerGuildAsks {
        GuildHelp guildHelpInfo(Socket::MercId id) override { return GuildHelp{id == 9 ? 30 : 0}; }
    };
    ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::provide(
        std::make_shared<GuildLoans>());
    // The choice starts with hero 6, which the automatic choice passes over. Its absence
    // afterwards shows that the button replaces the earlier choice and does not add to it.
    choose({1}, {6});
    tap(page->skin()->getChildByName("_btnAdd"));
    EXPECT_EQ(picker().getSelectInfo(I::MERC_SELECT_SHENGJI_SUB)->selectIds, (Ids{2, 3, 4, 5}));
    // The page keeps its own list of the fodder, which must follow the picker without another call
    // to dataBuilder().
    EXPECT_EQ(page->subArr().size(), 4u);
    EXPECT_EQ(warning(), "");

    // With the four eligible heroes gone, only the main hero and the excluded ones remain. The
    // next tap must empty the old choice as well as warn, or erased ids would stay chosen.
    for (Socket::MercId id : {2, 3, 4, 5}) store().baseMercDic().erase(id);
    tap(page->skin()->getChildByName("_btnAdd"));
    EXPECT_TRUE(picker().getSelectInfo(I::MERC_SELECT_SHENGJI_SUB)->selectIds.empty());
    EXPECT_EQ(warning(), "WarnTip: nothing to add");
}

TEST_F(LevelUpPage, ChecksAndConfirmationsBeforeTheRequest) {
    // Each alert uses three texts in a row: the question, the OK label and the cancel label, so 44
    // to 46, 47 to 49 and 50 to 52. Distinct words let a case tell which of the alerts came up.
    useTexts({{42, "no hero"}, {43, "no fodder"}, {44, "star five?"}, {45, "ok44"},
                                    {46, "no44"}, {47, "too much?"}, {48, "ok47"}, {49, "no47"},
                                    {50, "still too much?"}, {51, "ok50"}, {52, "no50"}});
    own(1, AYLA, 1);
    own(2, AYLA, 10);  // at its cap: any fodder is too much
    own(10, FEED);
    own(11, PRICEY);
    // Each answer reads "question ok-label cancel-label:BUTTON". The part before the last colon is
    // compared with the alert, and the part after it names the button to press.
    struct Case {
        int32_t mode;
        Ids main, fodder;
        std::vector<std::string> answers;  // the alerts shown, each answered "OK" or "CANCEL"
        std::string warning;
        bool sent;
    };
    // Hero 11 brings up the star question and main hero 2 the too-much question. When both apply,
    // the star question comes first, and only an OK leads to the second, which then uses text 50
    // in place of 47. Any cancel ends the chain with nothing sent.
    const Case cases[] = {
        {1, {}, {10}, {}, "WarnTip: no hero", false},
        {1, {1}, {}, {}, "WarnTip: no fodder", false},
        {1, {1}, {10}, {}, "", true},
        {1, {1}, {11}, {"star five? ok44 no44:OK"}, "", true},
        {1, {1}, {11}, {"star five? ok44 no44:CANCEL"}, "", false},
        {1, {2}, {11}, {"star five? ok44 no44:OK", "still too much? ok50 no50:OK"}, "", true},
        {1, {2}, {11}, {"star five? ok44 no44:OK", "still too much? ok50 no50:CANCEL"}, "", false},
        {1, {2}, {10}, {"too much? ok47 no47:OK"}, "", true},
        {1, {2}, {10}, {"too much? ok47 no47:CANCEL"}, "", false},
        {2, {1}, {10}, {}, "", false},  // breakthrough mode: the button does nothing here
    };
    for (const auto& c : cases) {
        const std::string at = ::testing::PrintToString(c.main) + " " + ::testing::PrintToString(c.fodder) + " " +
                               ::testing::PrintToString(c.answers);
        YLShengJiMrg::getInstance()->TYPE = c.mode;
        // The tip and the received frames of the case before are dropped before the tap, so the
        // checks below see only what this case caused.
        TipsManager::hide();
        session.peer().clearReceived();
        choose(c.main, c.fodder);
        tap(page->button());
        for (const auto& answer : c.answers) {
            // Alerts must come one at a time: the second may open only after the first is
            // answered. The assertion also keeps front() from being called on an empty list.
            ASSERT_EQ(Alert::openAlerts().size(), 1u) << at;
            auto alert = Alert::openAlerts().front();
            std::string shown = alert->text();
            for (const auto& button : alert->buttons()) shown += " " + button->text();
            const auto colon = answer.rfind(':');
            EXPECT_EQ(shown, answer.substr(0, colon)) << at;
            std::shared_ptr<common::uiComponents::Scale9Button> pressed;  // closing takes the buttons away
            for (const auto& button : alert->buttons())
                if (button->name() == answer.substr(colon + 1)) pressed = button;
            tap(pressed.get());
        }
        // Catches an alert the case did not list, including in the cases that expect none.
        EXPECT_TRUE(Alert::openAlerts().empty()) << at;
        EXPECT_EQ(warning(), c.warning) << at;
        EXPECT_EQ(sentBefore(), c.sent ? 1u : 0u) << at;
        if (c.sent) {
            // 1511: the hero id (u32) and the fodder ids as a 16-bit count of 32-bit ids.
            const uint8_t fodder = static_cast<uint8_t>(c.fodder.front());
            EXPECT_EQ(session.peer().received().front().id, 1511) << at;
            // Hero 1 with fodder 10 gives 0 0 0 1, then 0 1, then 0 0 0 10: high byte first, ten
            // bytes in all. The cases that send have one fodder hero each, so the count is fixed
            // at 1.
            EXPECT_EQ(session.peer().received().front().body,
                      (std::vector<uint8_t>{0, 0, 0, static_cast<uint8_t>(c.main.front()), 0, 1, 0, 0, 0, fodder}))
                << at;
        }
        // No answer is ever sent in this test, so a request would stay out and the next tap would
        // be ignored.
        page->onDeactive();  // frees the button for the next case
        page->addEvent();
    }
}

}  // namespace
