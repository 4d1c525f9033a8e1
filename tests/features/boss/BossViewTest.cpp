// The trial window over the sample layouts: the open bosses in order, the try
// row per state, the help button's label and touch, the drop preview with its
// slots, item taps and close button, and the window shown again from the pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/boss/Module/bosstest/controler/BossControler.h"
#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/view/BossCellRender.h"
#include "features/boss/Module/bosstest/view/BossList.h"
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoView.h"
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoViewAsks.h"
#include "features/boss/Module/bosstest/view/BossView.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfoNode.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/boss/support/BossEnv.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace bosstest {
namespace {

using Module::bosstest::controler::BossControler;
using Module::bosstest::model::BossConstVo;
using Module::bosstest::model::BossProxy;
using Module::bosstest::view::BossList;
using Module::bosstest::view::BossTestDiaoLuoView;
using Module::bosstest::view::BossView;

// Opens three bosses, registers the controller and raises the window's event, then waits for the
// layout. Each test starts with a built page that is already showing and reaches it through the
// proxy's events or by taps.
class BossWindow : public BossEnv {
protected:
    void SetUp() override {
        BossEnv::SetUp();
        if (!ready()) return;
        // Opened neither ascending nor descending, so the order 12, 7, 3 in the list can only come
        // from sorting.
        for (int32_t id : {3, 12, 7}) BossProxy::instance()->addBoss(id);
        BossControler::instance()->onRegist();
        windowEvent(BossControler::KEY);
        page = BossControler::instance()->view();
        ASSERT_NE(page, nullptr);
        // The view exists before its skin and grid do; these arrive while the main loop turns, and
        // listed() reads the grid without a check.
        ASSERT_TRUE(until([this] { return page->skin() && page->grid(); }));
    }
    void TearDown() override {
        // Releases the test's hold on the view before the base ends the stage. As a member it
        // would otherwise live on until the fixture itself is destroyed.
        page.reset();
        BossEnv::TearDown();
    }
    // The card ids in row order, taken from the grid's data and not from drawn cells. A grid
    // without a provider reads as empty.
    std::vector<int32_t> listed() const {
        std::vector<int32_t> ids;
        if (auto dp = page->grid()->DataProvider())
            for (const auto& item : *dp->data()) ids.push_back(item.as<BossConstVo>()->cardId);
        return ids;
    }
    std::string text(const std::string& name) const { return textOf(page.get(), name); }
    // Gives the guild manager one lender with `count` heroes; 3 makes the ids 100, 101 and 102.
    // Both lists are emptied first, so the message holds exactly this lender and these heroes. A
    // count of 0 still sends the lender, with nobody to lend.
    static void helpers(int32_t guild, int32_t count) {
        auto info = std::make_shared<Socket::guildCmd::SCMD1100>();
        info->a_guildId = Socket::Int16(guild);
        info->f_bHelpInfo.clear();
        auto lender = std::make_shared<Socket::guildCmd::SCMD1100BHelpInfo>();
        lender->a_helperId = 9;
        lender->d_mercList.clear();
        for (int32_t i = 0; i < count; ++i) {
            auto node = std::make_shared<Socket::guildCmd::SCMD1100BHelpInfoNode>();
            node->a_mercId = 100 + i;
            lender->d_mercList.push_back(node);
        }
        info->f_bHelpInfo.push_back(lender);
        Module::Guild::model::GuildManager::getInstance()->setHelpInfo(info);
    }

    std::shared_ptr<BossView> page;
};

TEST_F(BossWindow, OpenBossesAreListedHighestCardIdFirst) {
    EXPECT_EQ(listed(), (std::vector<int32_t>{12, 7, 3}));
    // Called for its side effect: it forgets the lines logged so far, so the check below sees only
    // what opening boss 99 writes.
    logged("");
    BossProxy::instance()->addBoss(99);  // open, but no row in the table
    EXPECT_EQ(listed(), (std::vector<int32_t>{12, 7, 3}));
    EXPECT_TRUE(logged("open boss 99 has no row in the table"));
    // bossTable() rewrites the file only, so the record for boss 5 is put into the proxy by hand,
    // with the card id that the list sorts by.
    bossTable(R"(<b id="5" bossLevel="1" mapId="301"/>)");
    BossProxy::instance()->bossConst[5] = std::make_shared<BossConstVo>();
    BossProxy::instance()->bossConst[5]->cardId = 5;
    // The body is the 16-bit boss id, high byte first: 0, 5 is boss 5. This goes the whole way
    // from the connection through the model to the list on screen.
    ASSERT_TRUE(serverSendsBytes(2006, {0, 5}));
    EXPECT_EQ(listed(), (std::vector<int32_t>{12, 7, 5, 3})) << "a boss opened while shown takes its place";
    EXPECT_FALSE(shown(page.get(), BossView::EMPTY_NOTE));
    // Closing a boss announces nothing, so the page is told by hand to read the list again. Boss
    // 99 is closed too, although it never had a row on screen.
    for (int32_t id : {12, 7, 5, 3, 99}) BossProxy::instance()->delBoss(id);
    page->onUpdateList();
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(shown(page.get(), BossView::EMPTY_NOTE)) << "no open boss: the body says so";
}

TEST_F(BossWindow, TheTryRowShowsHowTheNextTryIsPaid) {
    struct Case {
        const char* name;
        int32_t times, total, free, consume;
        std::string caption;
        bool freeShown;
        std::string freeText;
        bool priceShown;
    };
    // One case for each way a try can be paid, with Paid reached both through a total of -1 and
    // through 2 of 3. The expected "t" captions name the text ids, as the test world gives each of
    // these texts its own id as content.
    const std::vector<Case> cases = {
        {"free tries", 0, 5, 2, 20, "t785", true, "2t786", false},
        {"paid without a limit", 9, -1, 0, 30, "t787", false, "", true},
        {"paid within the limit", 2, 3, 0, 30, "t787", false, "", true},
        {"no tries", 3, 3, 0, 30, "t788", true, "t789", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same page runs through all cases, so each one also proves that the parts shown for
        // the previous state are hidden again.
        BossProxy::instance()->updateWarInfo(c.times, c.total, c.free, c.consume, 17);
        EXPECT_EQ(text("_N_label_jrhf"), c.caption);
        EXPECT_TRUE(shown(page.get(), "_N_label_jrhf"));
        EXPECT_EQ(shown(page.get(), "_N_label_free_times"), c.freeShown);
        if (c.freeShown) { EXPECT_EQ(text("_N_label_free_times"), c.freeText); }
        // The four parts of the price belong together and must appear and vanish as one.
        for (const char* part : {"_N_canvas_zs", "_N_label_fh", "_N_canvas_sj", "_N_label_price"})
            EXPECT_EQ(shown(page.get(), part), c.priceShown) << part;
        // The price is filled in even while it is hidden: the first case expects 20 with free
        // tries left.
        EXPECT_EQ(text("_N_label_price"), std::to_string(c.consume));
        EXPECT_EQ(text("_N_label_tili"), "17");
        EXPECT_EQ(text("_N_label_xhtl"), "t1303");
    }
}

TEST_F(BossWindow, TheHelpButtonCountsTheGuildsHelpHeroes) {
    auto* button = child(page.get(), BossView::HELP_BUTTON);
    ASSERT_NE(button, nullptr);
    // Reads the caption afresh at every call, as it changes with the guild's help info.
    const auto label = [&] { return textOf(page.get(), BossView::HELP_BUTTON); };
    // With no heroes to borrow the caption has no number, not "(0)".
    EXPECT_EQ(label(), "t1008");
    tap(button);
    EXPECT_EQ(tip(), "WarnTip: t790") << "outside a guild";

    std::vector<std::string> opened;
    runtime::Subscriptions subs;
    // `subs` is declared after `opened`, so the listener ends before the vector it writes to.
    subs += ::common::Events::GameDispatcher::addNotify(
        "evt_show_content_1104",
        runtime::Listener([&opened](::common::Events::ParamEvent* e) { opened.push_back(e->param.toString()); }));
    // One lender with three heroes gives "(3)": the button counts heroes, not the members who lend
    // them.
    helpers(4, 3);
    EXPECT_EQ(label(), "t1008(3)");
    tap(button);
    EXPECT_EQ(opened, std::vector<std::string>{"1114"});

    // Pooled and shown again, it still answers and counts.
    page->splitBack();
    // The count changes while the page is off screen. A caption refreshed only by events seen
    // while showing would still read "t1008(3)".
    helpers(4, 0);
    windowEvent(BossControler::KEY);
    ASSERT_EQ(BossControler::instance()->view(), page);
    EXPECT_EQ(label(), "t1008");
    tap(button);
    // Two entries after two taps. A listener left over from the first showing would answer the
    // second tap twice.
    EXPECT_EQ(opened, (std::vector<std::string>{"1114", "1114"}));
}

TEST_F(BossWindow, TouchingABossShowsItsDrops) {
    // Stands in for the outside feature that the preview asks to compare an item, and notes the
    // ids it is given.
    struct Compare : Module::bosstest::view::BossTestDiaoLuoViewAsks {
        void compareTarget(int32_t id) override { ids.push_back(id); }
        std::vector<int32_t> ids;
    };
    auto compare = std::make_shared<Compare>();
    ::common::Seams::ScopedProvider<Module::bosstest::view::BossTestDiaoLuoViewAsks> provided(compare);
    // Counts how often the compare window is asked for, to be held against the ids above: one tap,
    // one id, one event.
    int shownInfo = 0;
    runtime::Subscriptions subs;
    subs += ::common::Events::GameDispatcher::addNotify("only_show_ui_equip_compare",
                                                        runtime::Listener([&shownInfo] { ++shownInfo; }));

    // Boss 12 drops the sword (quality 3) and the shield (quality 5).
    page->clickGem(runtime::Value(BossProxy::instance()->getBossConstVo(12)));
    // The preview is a shared instance, so this is the same object that the click above has
    // filled. It may still be building its layout, hence the wait.
    auto preview = BossTestDiaoLuoView::getInstance();
    ASSERT_TRUE(until([&] { return preview->shown(); }));
    // There are always four entries, with 0 for a slot the boss does not fill.
    EXPECT_EQ(preview->goodsIds(), (std::vector<int32_t>{kSword, kShield, 0, 0}));
    auto* root = preview->skin().get();
    for (int slot = 1; slot <= 4; ++slot) {
        // Boss 12 drops two items, so slots 3 and 4 must hide both icon and frame.
        const bool filled = slot <= 2;
        EXPECT_EQ(shown(root, "_N_icon_item_" + std::to_string(slot)), filled) << slot;
        EXPECT_EQ(shown(root, "_N_icon_bg_" + std::to_string(slot)), filled) << slot;
    }
    auto* frame = dynamic_cast<::common::uiComponents::Canvas*>(child(root, "_N_icon_bg_2"));
    ASSERT_NE(frame, nullptr);
    // The frame follows the item's quality: slot 2 holds the shield, which the item table lists
    // with quality 5.
    EXPECT_EQ(frame->currentStyle().name, ::common::Consts::Color::StarHeadTab(5));

    // Shown again and again, a slot still answers once a tap.
    page->clickGem(runtime::Value(BossProxy::instance()->getBossConstVo(12)));
    // The preview has been filled twice by now. If each filling added another listener, this
    // single tap would record the sword twice.
    tap(child(root, "_N_icon_bg_1"));
    tap(child(root, "_N_icon_bg_3"));  // empty slot: nothing
    EXPECT_EQ(compare->ids, std::vector<int32_t>{kSword});
    EXPECT_EQ(shownInfo, 1);
    EXPECT_TRUE(preview->shown()) << "the preview stays open";
    tap(child(root, BossTestDiaoLuoView::CLOSE_BUTTON));
    EXPECT_FALSE(preview->shown());

    // A boss without drops shows nothing.
    BossProxy::instance()->getBossConstVo(7);
    page->clickGem(runtime::Value(BossProxy::instance()->getBossConstVo(7)));
    // All zeros, so the drops of boss 12 are gone and not merely covered.
    EXPECT_EQ(preview->goodsIds(), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(BossWindow, APreviewAskedForBeforeItsLayoutShowsOnceBuilt) {
    // An earlier test may have left a preview that is already built; a new one is needed to ask
    // before the layout exists.
    BossTestDiaoLuoView::resetInstance();
    auto preview = BossTestDiaoLuoView::getInstance();
    // Nothing can be drawn yet. The request has to be kept and carried out when the layout is
    // ready, without a second call.
    preview->showTip({kShield});
    ASSERT_TRUE(until([&] { return preview->shown(); }));
    EXPECT_TRUE(shown(preview->skin().get(), "_N_icon_item_1"));
    // Closed first, so that the check below tells whether the empty list opened it.
    tap(child(preview->skin().get(), BossTestDiaoLuoView::CLOSE_BUTTON));
    preview->showTip({});
    EXPECT_FALSE(preview->shown()) << "an empty list is not shown";
}

}  // namespace
}  // namespace bosstest
