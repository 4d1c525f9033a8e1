// The reinforcement pages over the feature's own layouts, against the loopback
// peer: the received heroes with their total cost and answers, the rows'
// frame tick and when it stops, the call-for-help pop-up's cool-down line and
// tip, and lending one hero from the send-help page.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildCKYB.h"
#include "features/guild/Module/Guild/view/GuildHJYB.h"
#include "features/guild/Module/Guild/view/GuildPCYB.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/guild/support/GuildEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace guildtest {
namespace {

using ::common::uiComponents::manager::TipsManager;
using Module::Guild::controller::GuildContentCtrl;
using Module::Guild::model::GuildManager;
using Module::Guild::model::GuildMercVo;
namespace view = Module::Guild::view;
using Strings = std::vector<std::string>;

// Adds to the guild environment the texts, styles and five layouts that the loan pages need. Pages
// and rows load their skin through the event loop, so a test opens a page by notification, waits
// with built() and only then looks up its parts. Three clocks move separately here: setNow sets
// the server time that loans are compared with, wait() fires timers, and the juggler drives frames
// and effects.
class GuildLoans : public GuildEnv {
protected:
    World world() const override {
        World w = GuildEnv::world();
        // Text n reads "T" followed by n, so an expected string names the text id it came from,
        // such as T1629.
        for (int32_t n : {46, 586, 587, 1028, 1320, 1326, 1339, 1340, 1367, 1368, 1369, 1370, 1371, 1372, 1373, 1628,
                          1629, 1729, 611})
            w.texts.emplace_back(n, "T" + std::to_string(n));
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        return w;
    }
    void SetUp() override {
        GuildEnv::SetUp();
        // A failed assertion in the base SetUp returns only from that function, so this one has to
        // check for itself before it goes on.
        if (!ready()) return;
        const std::string guild = testsupport::sourceDir() + "/features/guild/sample/ui/guild/";
        for (const char* name :
             {"guild_yuanbingview", "guild_yuanbingviewitem", "guild_callforhelp", "guild_send", "guild_senditem"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + "guild/" + name + ".ui",
                         uiFile(fileText(guild + name + ".xml")));
        pages = GuildContentCtrl::getInstance();
    }
    void TearDown() override {
        // Drops the fixture's reference before the base teardown, so that it does not keep the
        // controller alive through it.
        pages.reset();
        GuildEnv::TearDown();
    }
    // False for a missing page without waiting, otherwise true once the skin has arrived. Parts of
    // the layout cannot be found before that.
    template <class Page>
    static bool built(const std::shared_ptr<Page>& page) {
        return page && testsupport::runLoopUntil([&] { return page->skin() != nullptr; });
    }
    // Null when no object has this name or when it is not a text field.
    static engine::text::TextField* label(engine::display::DisplayObject* root, const std::string& name) {
        return dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(root, name));
    }
    // Moves the test clock and then runs what has become due. Advancing alone would leave the
    // timer callbacks waiting. No real time passes.
    void wait(double ms) {
        session.clock().advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // Lets a window's opening or closing effect end.
    static void settle() {
        // 60 frames of 1/30 s make two seconds of animation time.
        for (int frame = 0; frame < 60; ++frame) engine::core::Engine::juggler()->advanceTime(1.0 / 30);
    }
    // Builds a row by itself, outside the page's list and off the stage. Null if its skin does not
    // arrive.
    static std::shared_ptr<view::GuildCKYBItem> row(const GuildMercVo& vo) {
        auto item = std::make_shared<view::GuildCKYBItem>(vo);
        return testsupport::runLoopUntil([&] { return item->skin() != nullptr; }) ? item : nullptr;
    }

    std::shared_ptr<GuildContentCtrl> pages;
};

TEST_F(GuildLoans, PendingHeroesAreAnsweredAndOnlyAcceptedOnesCount) {
    auto record = membership(7, {{71, "Ivo", NOW + 600, {5, 6}}});
    // Of Ivo's two heroes, the second, hero 6, is already accepted, and hero 5 stays pending.
    record->f_bHelpInfo[0]->d_mercList[1]->d_hasAccept = Socket::Int8(1);
    push(1100, record);
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_1114");
    auto page = pages->ckybView();
    ASSERT_TRUE(built(page));
    // Each hero from the membership helper costs 5, so counting both would show 10.
    EXPECT_EQ(label(page.get(), "_N_label_totalcost")->text(), "5") << "the pending hero does not count";
    const auto heroes = GuildManager::getInstance()->bHelpList();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(view::GuildCKYB::totalCost({}), 0);
    for (const auto& hero : heroes) {
        auto item = row(hero);
        ASSERT_TRUE(item);
        const bool pending = hero.hasAcceptHelp != 1;
        EXPECT_EQ(tour::HeadlessTap::findNamed(item.get(), "_N_btn_accept")->visible(), pending);
        EXPECT_EQ(tour::HeadlessTap::findNamed(item.get(), "_N_btn_reject")->visible(), pending);
        EXPECT_EQ(label(item.get(), "_L_label_player")->text(), "Ivo");
        EXPECT_EQ(label(item.get(), "_L_label_level")->text(), "Lv.7");
    }
    // Throws away what opening the page has sent, so that the check below sees the two answers
    // alone.
    frames();
    // heroes[0] is the pending hero. The frame holds one byte, 1 to accept or 0 to reject, and
    // then the lender's account 71 in four bytes. It carries no hero id.
    row(heroes[0])->accept();
    row(heroes[0])->reject();
    EXPECT_EQ(frames(), (Strings{"1164:1 0 0 0 71", "1164:0 0 0 0 71"}));
}

TEST_F(GuildLoans, ARowTicksOnlyWhileOnTheStageAndUntilItsLoanEnds) {
    GuildMercVo vo;
    vo.id = 71;
    vo.name = "Ivo";
    vo.mercCfgId = AYLA;
    vo.time = NOW + 2;
    auto* juggler = engine::core::Engine::juggler();
    ASSERT_TRUE(juggler);
    struct Case {
        std::string how;
        std::function<void(view::GuildCKYBItem&)> leave;
    };
    // The first two cases take the row away. The third leaves it in place and moves the server
    // clock past the loan's end at NOW + 2, which the row notices only on its next frame, so the
    // juggler has to be advanced as well.
    const std::vector<Case> cases = {
        {"removed", [](auto& item) { item.removeFromParent(); }},
        {"disposed", [](auto& item) { item.dispose(); }},
        {"loan ended",
         [this](auto&) {
             setNow(NOW + 3);
             engine::core::Engine::juggler()->advanceTime(0.1);
         }},
    };
    for (const auto& c : cases) {
        // Puts the clock back before the loan's end, so that a case that moved it cannot spoil the
        // one after it.
        setNow(NOW);
        auto item = row(vo);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->ticking()) << "off the stage, no tick";
        stage().addChild(item);
        EXPECT_TRUE(item->ticking()) << c.how;
        c.leave(*item);
        EXPECT_FALSE(item->ticking()) << c.how;
        // A row whose loan has ended was not taken off by its case, so it goes here before the
        // next one is added. For the removed row this is a second removal, which has to do no
        // harm.
        item->removeFromParent();
    }
}

TEST_F(GuildLoans, TheCallForHelpSendsItsMessageAndItsTipHidesOnlyItself) {
    auto record = membership(7);
    // The next call is allowed one second from now, so the pop-up opens with its waiting line.
    record->h_callTime = NOW + 1;
    push(1100, record);
    ::common::Events::GameDispatcher::sendNotify("show_hjyb");
    auto popup = pages->hjybView();
    ASSERT_TRUE(built(popup));
    ASSERT_TRUE(popup->isPop());
    settle();
    ASSERT_TRUE(popup->timeLine());
    EXPECT_EQ(popup->timeLine()->color(), view::GuildHJYB::WAIT_COLOR);
    // The server clock passes the cool-down's end first, and then 500 ms of timer time let the
    // line refresh. Changing the server time alone would not repaint it.
    setNow(NOW + 1.5);
    wait(500);
    EXPECT_EQ(popup->timeLine()->color(), view::GuildHJYB::READY_COLOR);
    EXPECT_EQ(popup->timeLine()->text(), "T1629");
    const auto& field = popup->field().input();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->maxChars(), 10);
    frames();
    // An empty field sends nothing and keeps the pop-up.
    field->dispatchEventWith(textinput::events::InputEventType::FOCUS_IN);
    // No text has been typed yet, so this press has to be refused.
    popup->sendHandler();
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(popup->isPop());
    field->setText("hi");
    popup->sendHandler();
    // The text goes out as a 16-bit length, 2, and its bytes: 104 is h and 105 is i.
    EXPECT_EQ(frames(), (Strings{"1123:0 2 104 105"}));
    EXPECT_FALSE(popup->isPop());
    EXPECT_FALSE(popup->refreshing()) << "a closed pop-up refreshes nothing";
    EXPECT_EQ(warning(), "WarnTip: T586");
    EXPECT_FALSE(field->visible());
    // Another tip shown meanwhile stays; the field stays hidden with its pop-up closed.
    view::warnTip("other");
    // Long enough for the pop-up's own tip to be taken down, as the last step of this test shows.
    // By now another tip is showing, so the timed hide has to check whose tip it would remove.
    wait(3000);
    EXPECT_EQ(warning(), "WarnTip: other");
    EXPECT_FALSE(field->visible());
    TipsManager::hide();
    // Sent again and left alone: its own tip goes.
    popup->setIsPop(true);
    settle();
    EXPECT_TRUE(field->visible());
    popup->sendHandler();
    // The same 3000 ms with no other tip on top. The line is empty now, so the other tip survived
    // earlier because it was not the pop-up's own, not because the timer failed to run.
    wait(3000);
    EXPECT_EQ(warning(), "");
}

TEST_F(GuildLoans, OneHeroAtATimeIsLentAndALentOneCannotBeChosen) {
    own(1, AYLA, 10);
    own(2, BRAM, 12);
    // The third argument lists the player's own heroes that are out on loan: hero 2 is with member
    // 72 for another 600 s.
    push(1100, membership(7, {}, {{72, "Bo", NOW + 600, {2}}}));
    GuildManager::getInstance()->setHelpAccountId(0);
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_1115");
    auto page = pages->pcybView();
    ASSERT_TRUE(built(page));
    EXPECT_FALSE(tour::HeadlessTap::findNamed(page.get(), "_N_btn_btnHelp_1")->visible()) << "no member to help";
    // The button is checked only after updateView, which brings the page in line with the new
    // account.
    page->setAccountId(81);
    page->updateView();
    EXPECT_TRUE(tour::HeadlessTap::findNamed(page.get(), "_N_btn_btnHelp_1")->visible());
    const auto data = page->list()->data();
    runtime::Value free, lent;
    // Sorts the two rows by their loan mark, so the test does not depend on the order of the list.
    for (int32_t i = 0; i < static_cast<int32_t>(data->length()); ++i) {
        auto hero = data->getItemAt(i).as<GuildMercVo>();
        (hero->isHelp ? lent : free) = data->getItemAt(i);
    }
    ASSERT_TRUE(free.as<GuildMercVo>() && lent.as<GuildMercVo>());
    frames();
    // Nothing is chosen yet, so this only warns. The frames are not read until the end, so the
    // single frame expected there also proves that this press sent nothing.
    page->sendHandler();
    EXPECT_EQ(warning(), "WarnTip: T587");
    TipsManager::hide();
    page->select(lent);
    EXPECT_TRUE(page->selection().empty()) << "a lent hero cannot be chosen";
    page->select(free);
    EXPECT_EQ(page->selection(), (std::vector<int32_t>{1}));
    page->select(free);
    EXPECT_TRUE(page->selection().empty()) << "touched again, the choice goes";
    page->select(free);
    page->sendHandler();
    // Account 81 in four bytes, a 16-bit count of 1, then hero id 1 in four bytes.
    EXPECT_EQ(frames(), (Strings{"1124:0 0 0 81 0 1 0 0 0 1"}));
}

}  // namespace
}  // namespace guildtest
