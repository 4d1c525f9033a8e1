// The guild members page over the feature's own layouts, against the loopback
// peer: who gets the action menu, what each action sends after its
// confirmation, the application mode, and the three ranking rows' texts and
// colours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/BtnListMenu.h"
#include "features/guild/Module/Guild/view/GuildRank.h"
#include "features/guild/Module/Guild/view/GuildRankItems.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/guild/support/GuildEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace guildtest {
namespace {

using ::common::uiComponents::Alert;
using Module::Guild::controller::GuildContentCtrl;
using Module::Guild::model::GuildManager;
namespace view = Module::Guild::view;
namespace rank = Socket::rankCmd;
using Strings = std::vector<std::string>;

// Text colours of the ranking rows: green for the player's own row, white for the others.
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t WHITE = 0xFFFFFF;

// Adds the ranking page's texts, styles and layouts to the guild environment. A test first joins a
// guild with a given post, then opens the page, then pushes the member rows. The post decides what
// selecting a row does, so it has to be in the model by then. Handlers are called directly, while
// confirmations are answered by tapping the open alert's buttons. Reading frames() also empties
// it, so each check covers what was sent since the last read.
class GuildMembers : public GuildEnv {
protected:
    World world() const override {
        World w = GuildEnv::world();
        for (int32_t n : {588, 589, 591, 593, 782, 783, 1324, 1325, 1346, 1352, 1361, 1641, 1746, 1747, 1729})
            w.texts.emplace_back(n, "T" + std::to_string(n));
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        return w;
    }
    void SetUp() override {
        GuildEnv::SetUp();
        if (!ready()) return;
        const std::string guild = testsupport::sourceDir() + "/features/guild/sample/ui/guild/";
        for (const char* name : {"guild_rank", "guild_insiderank", "guild_guildrank", "guild_overallrank"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + "guild/" + name + ".ui",
                         uiFile(fileText(guild + name + ".xml")));
        const std::string chat = testsupport::sourceDir() + "/features/social/sample/ui/chat/";
        // One layout belongs to the social feature, so it is read from that feature's samples and
        // stored under chat/ instead of guild/.
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "chat/chat_item3.ui",
                     uiFile(fileText(chat + "chat_item3.xml")));
        pages = GuildContentCtrl::getInstance();
    }
    void TearDown() override {
        // Cancels alerts that a failed test may have left open, the latest first. The limit of
        // four keeps an alert that does not close from holding up the teardown forever.
        for (int i = 0; i < 4 && !Alert::openAlerts().empty(); ++i) closeAlert(1);
        pages.reset();
        GuildEnv::TearDown();
    }
    // Taps a button of the alert opened last: 0 is OK and 1 is Cancel. With no alert open, or no
    // such button on it, nothing happens, so a missing confirmation shows only in what the test
    // checks next.
    static void closeAlert(size_t button) {
        if (Alert::openAlerts().empty()) return;
        auto alert = Alert::openAlerts().back();
        if (button < alert->buttons().size()) tap(alert->buttons()[button].get());
    }
    // The level is derived from the rank, 20 + rankNo, so rank 1 reads Lv21 and rank 2 reads Lv22.
    // Unless told otherwise, the member last logged in an hour ago.
    static std::shared_ptr<rank::SCMD1301Node> member(int32_t rankNo, int32_t account, const std::string& name,
                                                      int32_t post, int32_t lastLogin = NOW - 3600) {
        auto row = std::make_shared<rank::SCMD1301Node>();
        row->a_rank = Socket::Int16(rankNo);
        row->b_accountId = account;
        row->c_lev = Socket::Int8(20 + rankNo);
        row->d_post = Socket::Int8(post);
        row->e_name = name;
        row->f_bHelpNum = Socket::Int16(2);
        row->g_helpNuM = Socket::Int16(3);
        row->h_honour = 400;
        row->j_last_login = lastLogin;
        row->k_devote = 55;
        return row;
    }
    // The player's own rank travels beside the rows, not in them. It is what marks one of them as
    // the player's own.
    void pushMembers(int32_t myRank, std::vector<std::shared_ptr<rank::SCMD1301Node>> rows) {
        auto page = std::make_shared<rank::SCMD1301>();
        page->c_myRank = myRank;
        page->d_rankList = std::move(rows);
        push(1301, page);
    }
    // Sends a whole new membership record for guild 7, so calling it again changes the player's
    // post within one test.
    void joinAs(int32_t post) {
        auto record = membership(7);
        record->c_position = Socket::Int8(post);
        push(1100, record);
    }
    // Null when the page is not created or its skin does not arrive, so callers assert on the
    // result before using it.
    std::shared_ptr<view::GuildRank> openPage() {
        ::common::Events::GameDispatcher::sendNotify("evt_show_ui_130");
        auto page = pages->rankView();
        if (!page || !testsupport::runLoopUntil([&] { return page->skin() != nullptr; })) return nullptr;
        return page;
    }
    static engine::text::TextField* label(engine::display::DisplayObject* root, const std::string& name) {
        return dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(root, name));
    }

    std::shared_ptr<GuildContentCtrl> pages;
};

TEST_F(GuildMembers, OnlyAPostAboveThreeActsAndOnlyOnALowerPostOthersShowTheMembersHeroes) {
    struct Case {
        int32_t mine, theirs;
        bool menu;
    };
    // The menu needs both conditions. 5 on 4 and 4 on 3 pass. 4 on 4 and 5 on 5 fail because an
    // equal post is not lower, and 4 on 5 because it is higher. 3 on 1 fails although 1 is lower,
    // because the player's own post is not above three.
    const std::vector<Case> cases = {{5, 4, true},  {5, 1, true},  {4, 3, true}, {4, 4, false},
                                     {4, 5, false}, {3, 1, false}, {5, 5, false}};
    for (const auto& c : cases) {
        joinAs(c.mine);
        auto page = openPage();
        ASSERT_TRUE(page);
        // Opening the page sends requests of its own, which must not be mixed with what the
        // selection sends.
        frames();
        pushMembers(1, {member(1, 41, "Mira", c.theirs)});
        const auto& list = page->memberList();
        ASSERT_TRUE(list && list->DataProvider());
        page->onItemSelectedHandler(list->DataProvider()->data()->front());
        EXPECT_EQ(page->menuShown(), c.menu) << c.mine << " on " << c.theirs;
        // Without the menu, the selection asks for the member's heroes instead, with account 41 in
        // four bytes. With the menu, nothing is sent yet.
        EXPECT_EQ(frames(), c.menu ? Strings{} : Strings{"1540:0 0 0 41"}) << c.mine << " on " << c.theirs;
        page->pageTouched(0, 0);
        runtime::EventLoop::instance().runPending();
    }
}

TEST_F(GuildMembers, EachMenuActionGoesOutOnlyAfterItsConfirmationAndTheMenuCloses) {
    joinAs(5);
    auto page = openPage();
    ASSERT_TRUE(page);
    // The first two bytes are guild 7, the one joinAs used.
    EXPECT_EQ(frames(), (Strings{"1301:0 7 0 0"})) << "the page asks for its guild's first member page";
    pushMembers(1, {member(1, 900, "Ann", 5), member(2, 42, "Bo", 3)});
    // Bo's row is copied out once and selected again in each case, so the loop does not depend on
    // what the list holds later.
    const auto bo = page->memberList()->DataProvider()->data()->at(1);
    struct Case {
        int32_t index;
        size_t button;  // 0 OK, 1 Cancel
        Strings sent;
    };
    // Index 0 sends 1135 with account 42 and, once confirmed, asks for the member page again.
    // Indexes 1 and 2 share command 1153 and differ only in its last byte, 1 or 2. Cancel is tried
    // on both commands and has to send nothing.
    const std::vector<Case> cases = {
        {0, 1, {}}, {0, 0, {"1135:0 0 0 42", "1301:0 7 0 0"}}, {1, 0, {"1153:0 0 0 42 1"}}, {2, 0, {"1153:0 0 0 42 2"}},
        {2, 1, {}},
    };
    for (const auto& c : cases) {
        page->onItemSelectedHandler(bo);
        ASSERT_TRUE(page->menuShown());
        // Choosing an entry only opens the confirmation. The command goes out when its OK button
        // is tapped on the next line.
        page->onSelectedMenu(c.index);
        closeAlert(c.button);
        EXPECT_EQ(frames(), c.sent) << c.index << "/" << c.button;
        EXPECT_FALSE(page->menuShown());
    }
    // The menu: three captions in a 150 x 180 frame.
    ASSERT_TRUE(page->listMenu());
    EXPECT_EQ(page->listMenu()->buttons().size(), 3u);
    EXPECT_DOUBLE_EQ(page->listMenu()->background()->width(), 150);
    EXPECT_DOUBLE_EQ(page->listMenu()->background()->height(), 180);
    // The touch that opened the menu only moves it; one 50 ms later closes it.
    page->onItemSelectedHandler(bo);
    page->pageTouched(100, 120);
    EXPECT_TRUE(page->menuShown());
    EXPECT_DOUBLE_EQ(page->listMenu()->x(), 100);
    // The menu starts to listen for a closing touch through a timer, so the clock has to move by
    // the full delay and the loop has to run. Without both, the next touch would move the menu
    // again.
    session.clock().advance(view::GuildRank::ARMING_MS);
    runtime::EventLoop::instance().runPending();
    page->pageTouched(10, 10);
    EXPECT_FALSE(page->menuShown());
}

TEST_F(GuildMembers, TheApplicationModeAcceptsAndRejectsEveryApplicantInListOrder) {
    joinAs(5);
    auto page = openPage();
    ASSERT_TRUE(page);
    // The mode's button shows it is the one chosen.
    auto chosen = [&] {
        Strings names;
        for (const char* name : {"_N_btn_ghcy", "_N_btn_sqsh"})
            if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(
                    tour::HeadlessTap::findNamed(page->skin().get(), name));
                button && button->selected())
                names.push_back(name);
        return names;
    };
    EXPECT_EQ(chosen(), Strings{"_N_btn_ghcy"});
    page->sqshHandler();
    EXPECT_EQ(chosen(), Strings{"_N_btn_sqsh"});
    // Drops what opening the page and switching the mode have sent, so that the empty check below
    // is about the button alone.
    frames();
    // No applications have arrived yet, so there is nobody to accept and no frame with a count of
    // 0 goes out.
    page->btnAgreeAllTouchHandler();
    EXPECT_TRUE(frames().empty());
    auto chat = std::make_shared<Socket::guildCmd::SCMD1130>();
    // Lines of kind 1 are applications, and these two are still unanswered.
    chat->a_chatList = {chatLine(1, 51, "Ivy"), chatLine(1, 52, "Jon")};
    push(1130, chat);
    EXPECT_TRUE(page->applyList()->visible());
    EXPECT_FALSE(page->memberList()->visible());
    page->btnAgreeAllTouchHandler();
    page->btnRejectAllTouchHandler();
    // A 16-bit count of 2, then the accounts in four bytes each. 52 comes before 51, the reverse
    // of the order in which the record brought them. The reject frame still names both, so
    // accepting does not take the applicants off the list by itself.
    EXPECT_EQ(frames(), (Strings{"1122:0 2 0 0 0 52 0 0 0 51", "1125:0 2 0 0 0 52 0 0 0 51"}));
}

TEST_F(GuildMembers, RankingRowsShowTheirRecordAndTheOwnRowIsGreen) {
    joinAs(5);
    auto page = openPage();
    ASSERT_TRUE(page);
    // The player's rank is 2, so the second row is the own one. The second login lies 10 s ahead
    // of the server clock, which stands for a member who has just logged in.
    pushMembers(2, {member(1, 41, "Mira", 5, NOW - 3600), member(2, 900, "Ann", 4, NOW + 10)});
    for (int i = 0; i < 2; ++i) {
        auto row = std::make_shared<view::GuildRankItem2>(
            page->memberList()->DataProvider()->data()->at(i).as<rank::SCMD1301Node>());
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return row->skin() != nullptr; }));
        auto* name = label(row.get(), "_L_label_ranknumber_1");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->color(), i == 1 ? GREEN : WHITE) << i;
        // Rank, name and level make up one text: rank 1 with level 20 + 1 gives 1.Mira Lv21.
        EXPECT_EQ(name->text(), i == 0 ? "1.Mira Lv21" : "2.Ann Lv22");
        // The first string reads as T1641, 01, T874 and T782: one hour, padded to two digits,
        // between its texts. A login in the future has no elapsed time to show, so T783 takes the
        // place of the number and its unit.
        EXPECT_EQ(label(row.get(), "_L_label_time")->text(), i == 0 ? "T164101T874T782" : "T1641T783")
            << "a login not yet past reads now";
    }
    // Badge numbers run against the posts: post 5 takes badge 1 and post 3 takes badge 3. Post 2
    // has no badge, which is told by an empty name.
    EXPECT_EQ(view::GuildRankItem2::postBadge(5), "guild_icon_post_1");
    EXPECT_EQ(view::GuildRankItem2::postBadge(3), "guild_icon_post_3");
    EXPECT_EQ(view::GuildRankItem2::postBadge(2), "");

    auto players = std::make_shared<rank::SCMD1302>();
    // This row is given no account below. Its rank 9 equals the player's rank pushed here, and
    // that makes it green.
    players->c_myRank = 9;
    push(1302, players);
    auto player = std::make_shared<rank::SCMD1302Node>();
    player->a_rank = Socket::Int16(9);
    player->e_name = "Ann";
    player->i_explorationRate = 1299;
    auto row3 = std::make_shared<view::GuildRankItem3>(player);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return row3->skin() != nullptr; }));
    // 1299 is divided by 100 and cut off, not rounded, so it shows 12 and not 13.
    EXPECT_EQ(label(row3.get(), "_L_label_migong_1")->text(), "12T593");
    EXPECT_EQ(label(row3.get(), "_L_label_migong_1")->color(), GREEN);

    struct Guild {
        int32_t rank;
        bool badge;
    };
    // Ranks 2 and 4 lie on either side of the switch from badge to number. The number text is set
    // in both cases and only its visibility changes.
    for (const Guild& g : {Guild{2, true}, Guild{4, false}}) {
        auto record = std::make_shared<rank::SCMD1303Node>();
        record->a_rank = Socket::Int16(g.rank);
        auto row1 = std::make_shared<view::GuildRankItem1>(record);
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return row1->skin() != nullptr; }));
        EXPECT_EQ(tour::HeadlessTap::findNamed(row1.get(), "_L_bitmapex_circle_1")->visible(), g.badge) << g.rank;
        EXPECT_EQ(label(row1.get(), "_L_label_ranknumber_1")->visible(), !g.badge) << g.rank;
        EXPECT_EQ(label(row1.get(), "_L_label_ranknumber_1")->text(), std::to_string(g.rank) + ".");
    }
}

}  // namespace
}  // namespace guildtest
