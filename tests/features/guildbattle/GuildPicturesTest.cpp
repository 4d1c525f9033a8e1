// The guild fights' windows drawn by the headless GPU context over the
// generated sample bundle: the guild battle's result window with both
// rankings, and two guild boss pop-ups open side by side over the main view
// (they share key 0; neither hides the other). VELMORA_SCREENS=<folder> writes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "display/text/TextField.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEndView.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleInfoView.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossPopups.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossView.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace guildpicturestest {
namespace {

using GameBase::WindowMgr::model::PopManager;
using Module::GuildBattle::manager::GuildBattleMgr;
namespace vo = Module::GuildBattle::vo;
namespace view = Module::guildBoss::view;

// Draws over the sample bundle instead of GuildEnv's tables, and does its waiting and drawing on a
// clock moved by hand.
class GuildPictures : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        // The three layers are put on the stage because a window on a layer off the stage would be
        // missing from the picture.
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.silentSocket = true;
        return w;
    }
    // Hides the base method of the same name, so the tests need not pass the clock themselves.
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }
    // Searches depth first for a text field of this name. A matching field ends the search on its
    // own level, even when its text is empty. An empty result from a nested container counts as
    // not found, and the search goes on. So "" can mean an empty field or no field at all.
    static std::string textOf(engine::display::DisplayObjectContainer* root, const std::string& name) {
        for (int32_t i = 0; root && i < root->numChildren(); ++i) {
            auto* child = root->getChildAt(i);
            if (auto* field = dynamic_cast<engine::text::TextField*>(child); field && child->name() == name)
                return field->text();
            // For a child that is no container the cast gives null, which the loop condition turns
            // into an empty result.
            auto found = textOf(dynamic_cast<engine::display::DisplayObjectContainer*>(child), name);
            if (!found.empty()) return found;
        }
        return "";
    }

    // A member, so it is built before SetUp and outlives TearDown.
    runtime::ScopedManualClock clock;
};

TEST_F(GuildPictures, TheGuildBattleResult) {
    auto& mgr = *GuildBattleMgr::getInstance();
    // Compared with the ids of the ranking rows below: the row with guild 7 is the player's own
    // and is drawn in green.
    mgr._my_guild_id = 7;
    mgr._my_guild_rank = 2;
    mgr._my_rank = 5;
    GuildBattleMgr::GRanks guilds;
    int32_t id = 3;
    for (auto [name, left, points] :
         {std::tuple{"Iron Vale", 9, 3120}, {"Silver Oaks", 7, 2860}, {"Red Harbor", 0, 1990}, {"Ash Road", 2, 1210}}) {
        auto g = std::make_shared<vo::GuildBattleGRankInfo>();
        // The ids would run 3, 4, 5, 6. The second is replaced by 7, which makes Silver Oaks, row
        // 1, the player's guild.
        g->id = id == 4 ? 7 : id;
        ++id;
        g->name = name;
        g->num = left;
        g->point = points;
        guilds.push_back(g);
    }
    mgr.setRankArr(guilds);
    GuildBattleMgr::MRanks members;
    Config::AccountInfo::id = 100001;
    for (auto [name, points] : {std::pair{"Garrick", 640}, {"Tobin", 580}, {"Aldric", 390}}) {
        auto m = std::make_shared<vo::GuildBattleMRankInfo>();
        // The member with 390 points, Aldric in row 2, gets the player's own account id. The
        // others get ids made from their points, 100740 and 100680, which cannot meet it.
        m->id = points == 390 ? 100001 : 100100 + points;
        m->name = name;
        m->point = points;
        members.push_back(m);
    }
    mgr.setMyRankArr(members);
    auto end = std::make_shared<Module::GuildBattle::view::GuildBattleEndView>();
    // The skin arrives through the event loop some time after construction. The window is opened
    // and its labels are read only once it is there.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return end->skin() != nullptr; }));
    end->setIsPop(true);
    settleAndShoot("guildbattle-result");
    EXPECT_EQ(textOf(end.get(), "_N_lable_guildrank"), "公会排名：2");
    EXPECT_EQ(textOf(end.get(), "_N_lable_selfrank"), "个人排名：5");
    ASSERT_EQ(end->guildRows().size(), 4u);
    // Red Harbor was given 0 left, so its row adds to the 1990 points that the guild is out.
    EXPECT_EQ(end->guildRows()[2]->text2, "1990积分，已出局");
    // Green marks the player's own rows: guild row 1 and member row 2. Another member's row stays
    // white.
    EXPECT_EQ(end->guildRows()[1]->color, 0x00FF00u);
    EXPECT_EQ(end->memberRows()[2]->color, 0x00FF00u);
    EXPECT_EQ(end->memberRows()[0]->color, 0xFFFFFFu);
    end->setIsPop(false);
    end->dispose();
}

TEST_F(GuildPictures, TwoGuildBossPopUpsStandSideBySideOverTheMainView) {
    auto ranks = std::make_shared<Socket::guildBossCmd::SCMD1160>();
    ranks->a_ranks.clear();
    for (auto [name, head, merit] : {std::tuple{"Mira", 2, 5240}, {"Tobin", 5, 4410}, {"Aldric", 1, 1860}}) {
        auto r = std::make_shared<Socket::guildBossCmd::SCMD1160Rank>();
        // The merit values differ, so the account ids made from them differ too, such as 105240
        // for Mira.
        r->a_accountId = 100000 + merit;
        r->b_name = name;
        r->c_headId = ::Socket::Int16(head);
        r->d_lev = ::Socket::Int16(30);
        r->e_gongxun = merit;
        ranks->a_ranks.push_back(r);
    }
    // The ranking is stored in the manager before the ranking view is built, so the view has rows
    // to show from the start.
    Module::guildBoss::model::GuildBossManager::getInstance()->updateBossRankInfo(ranks);
    // The main view's window, under which the pop-ups open.
    auto mainView = std::make_shared<GameBase::WindowMgr::view::PopContainer>(0, 0, 0);
    // Gives the main view a key of its own, apart from the 0 that the two pop-ups share.
    mainView->setKey(GameBase::WindowMgr::model::PopKey::MAINVIEW);
    mainView->setIsPop(true);
    auto rank = std::make_shared<view::GuildBossRankView>();
    auto bosses = std::make_shared<view::GuildBossConfigView>();
    // The two views get their skins independently, so the wait ends only when both are there.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return rank->skin() && bosses->skin(); }));
    bosses->setIsPop(true);
    settleAndShoot("guildboss-bosses");
    // The order matters: the boss list is already open when the ranking opens under the same key.
    // This is the moment at which the first would be closed if windows with one key shut each
    // other out.
    rank->setIsPop(true);
    settleAndShoot("guildboss-ranking");
    EXPECT_TRUE(rank->isPop());
    EXPECT_TRUE(bosses->isPop());
    const auto& open = PopManager::getInstance().popupList();
    // The flag of a window and the manager's list are checked separately, since a window could
    // keep its flag and still have left the list.
    EXPECT_NE(std::find(open.begin(), open.end(), bosses.get()), open.end()) << "the first stays open";
    EXPECT_NE(std::find(open.begin(), open.end(), rank.get()), open.end());
    rank->setIsPop(false);
    bosses->setIsPop(false);
    mainView->setIsPop(false);
    rank->dispose();
    bosses->dispose();
}

TEST_F(GuildPictures, TheBossHealthBarIsNeverWiderThanFullAndEmptyWithoutATotal) {
    auto screen = std::make_shared<view::GuildBossView>();
    // Its atlas comes in over frames, then its layout.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1000.0 / 30);
        engine().nextFrame();
        return screen->skin() != nullptr;
    }));
    // Guards the cases below: with a full width of 0 each expected width would be 0 as well, and
    // the comparison would prove nothing.
    ASSERT_GT(screen->bloodWidth(), 0);
    // Walks the tree with its own stack instead of recursion and returns the first child with the
    // bar's name, or null when there is none, which the assertion after it catches.
    auto* bar = [&]() -> engine::display::DisplayObject* {
        std::vector<engine::display::DisplayObjectContainer*> open{screen.get()};
        while (!open.empty()) {
            auto* box = open.back();
            open.pop_back();
            for (int32_t i = 0; i < box->numChildren(); ++i) {
                auto* child = box->getChildAt(i);
                if (child->name() == "_N_canvas_blood") return child;
                if (auto* inner = dynamic_cast<engine::display::DisplayObjectContainer*>(child)) open.push_back(inner);
            }
        }
        return nullptr;
    }();
    ASSERT_TRUE(bar);
    // The width is the share of the total, held between 0 and 1. 50 of 100 gives half and 150 of
    // 100 stays at full. A total of 0 or -3 gives an empty bar, without a division by zero or a
    // negative width.
    struct Case {
        int32_t current, total;
        double width;
    } cases[] = {{50, 100, 0.5}, {150, 100, 1.0}, {5, 0, 0.0}, {5, -3, 0.0}, {0, 100, 0.0}};
    for (const auto& c : cases) {
        screen->updateBossBlood(c.current, c.total);
        EXPECT_DOUBLE_EQ(bar->width(), c.width * screen->bloodWidth()) << c.current << "/" << c.total;
    }
    // Reads what the last case, 0 of 100, left in the label, so a case added at the end changes
    // this text.
    EXPECT_EQ(textOf(screen.get(), "_N_label_zdlnum"), "0/100");
    // The time-slot picker over its dimmer.
    stage().addChild(screen);
    // For the picture only: 61800 of 90000 fills a little over two thirds of the bar.
    screen->updateBossBlood(61800, 90000);
    screen->selectTimeHandler();
    EXPECT_TRUE(screen->timeSelectShown());
    settleAndShoot("guildboss-picker");
    // This screen was added to the stage directly and not opened as a pop-up, so it has to be
    // taken off by hand before it is disposed.
    screen->removeFromParent();
    screen->dispose();
}

TEST_F(GuildPictures, TheInformationPageCountsLivesAndParticipants) {
    auto page = std::make_shared<Module::GuildBattle::view::GuildBattleInfoView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
    auto& mgr = *GuildBattleMgr::getInstance();
    // The sample's system values: 100, 60 and 30 participants.
    struct Case {
        int32_t life, num;
        const char* lifeCaption;
        const char* lives;
        const char* participants;
    } cases[] = {
        {-1, 100, "生命已耗尽", "", "爆满"},
        {0, 99, "生命：", "0", "火爆"},
        {3, 30, "生命：", "3", "较多"},
        {2, 29, "生命：", "2", "29"},
    };
    for (const auto& c : cases) {
        mgr._life = c.life;
        mgr._num = c.num;
        // The page takes its values from the manager during this call, so the two fields have to
        // be set before it.
        page->updateInfo();
        EXPECT_EQ(textOf(page.get(), "_N_label_reborn_1"), c.lifeCaption) << c.life;
        // An empty text would also come back if the field were missing. The other cases find 0, 3
        // and 2 in it, which shows that it is there.
        EXPECT_EQ(textOf(page.get(), "_N_label_reborn_2"), c.lives) << c.life;
        EXPECT_EQ(textOf(page.get(), "_N_label_people_2"), c.participants) << c.num;
    }
    page->dispose();
}

// The fight's caption stands below both rankings' full pages of rows, clear of
// the effect's ring (the sample ring reaches 34 from its centre), so the ring
// never covers a character, and clear of the log box, whose rows it would
// cover; the log box keeps clear of the ring too, which would sit on its border.
TEST_F(GuildPictures, TheBattleCaptionAndTheLogBoxStandClearOfTheEffect) {
    using Module::GuildBattle::view::GuildBattleInfoView;
    auto page = std::make_shared<GuildBattleInfoView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
    // Null both when nothing has this name and when the object found is no text field; the
    // assertion catches either.
    auto* caption = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(page.get(), "_N_label_pk"));
    ASSERT_TRUE(caption);
    // The boxes are all measured in the page's own coordinates. Bounds taken relative to different
    // parents could not be compared.
    const auto box = caption->getBounds(page.get());
    constexpr double kRing = 34;
    // The square around the ring, 68 by 68. Its corners reach beyond the circle, so the check is a
    // little stricter than the drawing needs.
    const runtime::Rectangle ring(GuildBattleInfoView::EFFECT_X - kRing, GuildBattleInfoView::EFFECT_Y - kRing,
                                  2 * kRing, 2 * kRing);
    EXPECT_FALSE(ring.intersects(box)) << "the effect's ring lies over the caption";
    // Seven rows of 27 from y 220, and the tables framing them.
    EXPECT_GE(box.y, 220 + 7 * 27);
    for (const char* table : {"_N_canvas_list1", "_N_canvas_list2"}) {
        auto* frame = tour::HeadlessTap::findNamed(page.get(), table);
        ASSERT_TRUE(frame) << table;
        EXPECT_FALSE(frame->getBounds(page.get()).intersects(box)) << table;
    }
    auto* log = tour::HeadlessTap::findNamed(page.get(), "_N_canvas_list3");
    ASSERT_TRUE(log);
    const auto frame = log->getBounds(page.get());
    EXPECT_FALSE(frame.intersects(box)) << "the caption lies over the log box";
    EXPECT_FALSE(frame.intersects(ring)) << "the effect's ring lies on the log box";
    page->dispose();
}

}  // namespace
}  // namespace guildpicturestest
