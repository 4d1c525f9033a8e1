// The rename pop-up drawn by the headless GPU context over the generated sample
// bundle (its layout, the skin, the texts and the rename price of the system
// values), its field showing the prompt; the members page with its action menu
// open over a member. VELMORA_SCREENS=<folder> writes them.
#include <gtest/gtest.h>

#include <memory>

#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildNameChangeView.h"
#include "features/guild/Module/Guild/view/GuildRank.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "textinput/controls/TextInput.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace guildpicturestest {
namespace {

// The pages here are made and put on stage directly, with no controller around them, so each test
// also does the controller's part: it calls the pool hooks, takes the page off the stage and
// disposes of it.
class GuildPictures : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        // The tests hand their records straight to GuildManager, so no peer has to answer the
        // requests the pages send.
        w.silentSocket = true;
        return w;
    }
    // Saves each test from passing the clock; the base needs it to let the page come to rest
    // before the picture is taken.
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }

    // A clock moved by hand keeps the pictures independent of how fast the machine runs.
    runtime::ScopedManualClock clock;
};

TEST_F(GuildPictures, RenamePopUp) {
    auto popup = std::make_shared<Module::Guild::view::GuildNameChangeView>();
    // The layout loads asynchronously and the prompt field is part of it, so the wait must come
    // before the field is used.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return popup->skin() != nullptr; }));
    stage().addChild(popup);
    ASSERT_TRUE(popup->nameField().input());
    EXPECT_FALSE(popup->nameField().input()->text().empty()) << "the field shows its prompt";
    settleAndShoot("guild-rename");
    popup->removeFromParent();
    popup->dispose();
}

// The page is built before the player's records come, as after founding a guild.
TEST_F(GuildPictures, MainPageOfALeaderWithoutANotice) {
    using Module::Guild::model::GuildManager;
    auto page = std::make_shared<Module::Guild::view::GuildView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
    stage().addChild(page);
    // Activates the page as taking it from the pool would; OnPutIntoPool() at the end is its
    // counterpart.
    page->OnGetFromPool();
    // The picture of the page while neither the membership nor the guild record has been set.
    settleAndShoot("guild-main-empty");
    auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
    member->a_guildId = Socket::Int16(7);
    member->c_position = Socket::Int8(5);
    // The membership has to be set before the guild record, because the page takes the post over
    // when the guild record arrives. In the other order the notice field could stay locked.
    GuildManager::getInstance()->setHelpInfo(member);
    auto guild = std::make_shared<Socket::guildCmd::SCMD1110>();
    guild->c_bangzhuName = "Mira";
    guild->d1_guildName = "Silver Oaks";
    guild->i_member = Socket::Int8(12);
    guild->j_memberTotal = Socket::Int8(30);
    guild->m_guildNotic = "";
    GuildManager::getInstance()->setMyGuildInfo(guild);
    ASSERT_TRUE(page->noticInput());
    EXPECT_EQ(page->noticInput()->text(), "暂无公告");
    EXPECT_TRUE(page->noticInput()->isEditable());
    settleAndShoot("guild-main");
    page->OnPutIntoPool();
    page->removeFromParent();
    page->dispose();
}

TEST_F(GuildPictures, MembersPageWithItsActionMenu) {
    using Module::Guild::model::GuildManager;
    auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
    member->a_guildId = Socket::Int16(7);
    member->c_position = Socket::Int8(5);
    GuildManager::getInstance()->setHelpInfo(member);
    auto ranking = std::make_shared<Socket::rankCmd::SCMD1301>();
    ranking->c_myRank = 1;
    ranking->d_rankList.clear();
    // The formulas make every row differ: rank 1 is id 41 with post 5, level 29 and 250 devote;
    // rank 2 is id 42 with post 4, level 28 and 200 devote; rank 3 has post 3.
    for (int32_t rank = 1; rank <= 3; ++rank) {
        auto row = std::make_shared<Socket::rankCmd::SCMD1301Node>();
        row->a_rank = Socket::Int16(rank);
        row->b_accountId = 40 + rank;
        row->c_lev = Socket::Int8(30 - rank);
        row->d_post = Socket::Int8(6 - rank);
        row->e_name = rank == 1 ? "Aldric" : rank == 2 ? "Oren" : "Ivo";
        row->f_bHelpNum = Socket::Int16(rank);
        row->g_helpNuM = Socket::Int16(4 - rank);
        row->h_honour = 1000 - rank * 100;
        row->k_devote = 300 - rank * 50;
        ranking->d_rankList.push_back(row);
    }
    // Set before the page exists, so the list can be filled as soon as the page is activated.
    GuildManager::getInstance()->setRank1301(ranking);
    auto page = std::make_shared<Module::Guild::view::GuildRank>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
    stage().addChild(page);
    page->OnGetFromPool();
    ASSERT_TRUE(page->memberList());
    ASSERT_TRUE(page->memberList()->DataProvider());
    // Index 1 is Oren with post 4, one below the player's post 5. Index 0 holds post 5 itself and
    // would not be a lower post.
    page->onItemSelectedHandler(page->memberList()->DataProvider()->data()->at(1));
    ASSERT_TRUE(page->menuShown()) << "a leader acts on a lower post";
    page->pageTouched(300, 330);
    settleAndShoot("guild-members-menu");
    page->OnPutIntoPool();
    page->removeFromParent();
    page->dispose();
}

}  // namespace
}  // namespace guildpicturestest
