// The two dungeon information pages: texts, drops, the sweep buttons' greying,
// the seven buttons with the hero cap and the start lock, and the key maze's
// floor rows and colours.
#include <gtest/gtest.h>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "tests/features/copy/support/CopyEnv.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace copytest {
namespace {

using Module::Copy::view::CopyInfoView;
using Module::Copy::view::YSCopyInfoView;
using Bytes = std::vector<uint8_t>;
using Ids = std::vector<uint16_t>;
using Texts = std::vector<std::string>;

// Each test sets up progress, runs or floors, opens a page on one dungeon and reads its parts by
// their layout names. The pages are never put on the stage; open does their owner's work by
// setting the dungeon, waiting for the skin and activating. Presses go through onButton or tap,
// and their effects are read outside the page as well: content events, the catalogue's sceneId,
// the preloads and the requests that reached the peer. A test disposes of each page it opens.
class CopyInfo : public CopyEnv {
protected:
    template <class Page>
    std::shared_ptr<Page> open(int32_t copyId) {
        auto page = std::make_shared<Page>();
        page->copyVo(catalogue().getCopyVo(copyId));
        // The dungeon is set before the skin has loaded, but onActive must wait for the skin,
        // because activation is what fills the labels.
        EXPECT_TRUE(until([&] { return page->skin() != nullptr; }));
        page->onActive();
        return page;
    }
    // A sweep request as the server gets it: dungeon (16 bits), group 0, count.
    static Bytes sweep(int32_t copy, int32_t times) {
        // High byte first: dungeon 258 swept 5 times gives 1, 2, 0, 5. The count has a single
        // byte, so it must stay below 256.
        return {static_cast<uint8_t>(copy >> 8), static_cast<uint8_t>(copy & 0xFF), 0, static_cast<uint8_t>(times)};
    }
    // Requests the peer has received so far; comparing it before and after a press shows whether
    // the press sent something.
    size_t frames() { return session.peer().received().size(); }
};

TEST_F(CopyInfo, ThePageShowsTheDungeonAndItsDrops) {
    progress({{kFirstA, 40}, {kFirstB, 100}});
    runsLeft(kFirstB, 2);
    auto page = open<CopyInfoView>(kFirstA);
    EXPECT_EQ(textOf(page.get(), "_N_label_migongname_1"), "C101");
    EXPECT_EQ(textOf(page.get(), "_N_label_LV_1"), "t981");
    EXPECT_EQ(textOf(page.get(), "_N_label_LV_2"), "12");
    EXPECT_EQ(textOf(page.get(), "_N_label_tili_2"), "5");
    EXPECT_EQ(textOf(page.get(), "_N_label_tansuolv_2"), "40%");
    EXPECT_EQ(textOf(page.get(), "_N_label_yingling_1"), "");
    ASSERT_NE(page->drops().bar(), nullptr);
    EXPECT_EQ(page->drops().bar()->icons().size(), 2u);

    // Another dungeon shows on the next activation: limited runs, no drop row.
    page->copyVo(catalogue().getCopyVo(kFirstB));
    // Setting the dungeon alone redraws nothing, so the old name must still stand here.
    EXPECT_EQ(textOf(page.get(), "_N_label_migongname_1"), "C101");
    page->onActive();
    EXPECT_EQ(textOf(page.get(), "_N_label_migongname_1"), "C102");
    EXPECT_EQ(textOf(page.get(), "_N_label_LV_2"), "1");
    EXPECT_EQ(textOf(page.get(), "_N_label_yingling_1"), "t12552");
    page->dispose();
}

TEST_F(CopyInfo, SweepsWorkOnlyOnceTheDungeonIsFullyExplored) {
    for (const auto& [rate, on] : {std::pair{99, false}, std::pair{100, true}, std::pair{0, false}}) {
        progress({{kFirstA, rate}});
        auto page = open<CopyInfoView>(kFirstA);
        for (const char* name : {CopyInfoView::SWEEP_ONE, CopyInfoView::SWEEP_FIVE}) {
            auto* button = child(page.get(), name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->touchable(), on) << rate << " " << name;
            // An enabled button carries no filter and a disabled one is greyed by a filter, so
            // both signs must change together.
            EXPECT_EQ(button->filter() == nullptr, on) << rate << " " << name;
        }
        page->dispose();
    }
    // While out of the pool the page follows the copy list.
    progress({{kFirstA, 40}});
    auto page = open<CopyInfoView>(kFirstA);
    page->OnGetFromPool();
    // There is no onActive between this change and the check, so the page has to pick up the new
    // rate by itself.
    progress({{kFirstA, 100}});
    EXPECT_TRUE(child(page.get(), CopyInfoView::SWEEP_ONE)->touchable());
    page->OnPutIntoPool();
    page->dispose();
}

TEST_F(CopyInfo, ButtonsStartSweepOrOpenOtherScreens) {
    struct Case {
        const char* button;
        int32_t copy;
        int32_t runs;   // runs left of the limited dungeon
        Texts content;  // content events raised
        Bytes sweep;    // the sweep request, when one goes out
        bool started;   // the dungeon entered
    };
    // The last row names a label instead of a button, and pressing it must do nothing.
    const Case cases[] = {
        {CopyInfoView::HOME, kFirstA, 0, {"evt_show_content_1"}, {}, false},
        {CopyInfoView::SUMMON, kFirstA, 0, {"evt_show_content_5"}, {}, false},
        {CopyInfoView::EQUIP, kFirstA, 0, {"evt_show_content_8 36"}, {}, false},
        {CopyInfoView::LEVEL_UP, kFirstA, 0, {"evt_show_content_9 10"}, {}, false},
        {CopyInfoView::SWEEP_ONE, kFirstA, 0, {}, sweep(kFirstA, 1), false},
        {CopyInfoView::SWEEP_FIVE, kFirstA, 0, {}, sweep(kFirstA, 5), false},
        {CopyInfoView::START, kFirstA, 0, {}, {}, true},
        {CopyInfoView::START, kFirstB, 2, {}, {}, true},
        // Kept as the game has it: no runs left sweeps once from the start button.
        {CopyInfoView::START, kFirstB, 0, {}, sweep(kFirstB, 1), false},
        {"_N_label_LV_1", kFirstA, 0, {}, {}, false},
    };
    progress({{kFirstA, 100}, {kFirstB, 100}});
    for (const auto& c : cases) {
        runsLeft(kFirstB, c.runs);
        // Cleared for each row, so that a dungeon or preload left by the row before can't pass for
        // this one's effect.
        catalogue().sceneId = 0;
        preloads.clear();
        auto page = open<CopyInfoView>(c.copy);
        // Counted once the page is open, so that whatever opening sends is left out.
        const size_t before = frames();
        takeContent();
        page->onButton(c.button);
        EXPECT_EQ(takeContent(), c.content) << c.button;
        if (!c.sweep.empty()) {
            ASSERT_EQ(sentIds(before + 1).back(), 2009) << c.button;
            EXPECT_EQ(lastBody(), c.sweep) << c.button;
        } else {
            EXPECT_EQ(frames(), before) << c.button;
        }
        // Starting and sweeping both record the dungeon in sceneId; the other presses leave the 0
        // set above.
        EXPECT_EQ(catalogue().sceneId, c.started || !c.sweep.empty() ? c.copy : 0) << c.button;
        EXPECT_EQ(!preloads.empty(), c.started) << c.button;
        EXPECT_EQ(page->startLocked(), c.started) << c.button;
        page->dispose();
        // The controller is a singleton and outlives the page, so a fight begun by this row is
        // released before the next one.
        GameBase::MinorFight::controller::MinorController::getInstance()->setFree();
    }
}

TEST_F(CopyInfo, AFullRosterStopsStartAndSweepsButNotTheShortcuts) {
    progress({{kFirstA, 100}});
    heroes(kHeroCap);
    auto page = open<CopyInfoView>(kFirstA);
    for (const char* button : {CopyInfoView::START, CopyInfoView::SWEEP_ONE, CopyInfoView::SWEEP_FIVE}) {
        page->onButton(button);
        EXPECT_EQ(tip(), "WarnTip: t1671") << button;
        common::uiComponents::manager::TipsManager::clear();
        common::uiComponents::manager::TipsManager::regist<testsupport::StandInTip>("WarnTip");
    }
    EXPECT_TRUE(preloads.empty());
    EXPECT_FALSE(page->startLocked());
    page->onButton(CopyInfoView::EQUIP);
    EXPECT_EQ(takeContent(), Texts{"evt_show_content_8 36"});
    // Not one request has gone out until now, so the single 2009 expected below must come from the
    // press made after the roster shrinks.
    EXPECT_EQ(frames(), 0u);
    // One hero below the cap is enough to let the sweep through, which pins the edge of the limit.
    heroes(kHeroCap - 1);
    page->onButton(CopyInfoView::SWEEP_ONE);
    EXPECT_EQ(sentIds(1), Ids{2009});
    page->dispose();
}

TEST_F(CopyInfo, TheStartLockLastsTwoSecondsAndEndsWithThePooling) {
    progress({{kFirstA, 100}});
    auto page = open<CopyInfoView>(kFirstA);
    auto* start = child(page.get(), CopyInfoView::START);
    tap(start);
    EXPECT_FALSE(preloads.empty());
    EXPECT_FALSE(start->touchable());
    EXPECT_NE(start->filter(), nullptr);
    // step counts milliseconds here: at 1999 the lock still holds, and one more ends it.
    step(1999);
    EXPECT_TRUE(page->startLocked());
    step(1);
    EXPECT_FALSE(page->startLocked());
    EXPECT_TRUE(start->touchable());
    EXPECT_EQ(start->filter(), nullptr);

    GameBase::MinorFight::controller::MinorController::getInstance()->setFree();
    page->onButton(CopyInfoView::START);
    page->OnPutIntoPool();  // the page comes back unlocked, and no late unlock follows
    EXPECT_FALSE(page->startLocked());
    EXPECT_TRUE(start->touchable());
    // Passes the moment at which the dropped lock would have run out while the page still exists,
    // so a timer left behind would fire here.
    step(2000);
    page->dispose();
}

TEST_F(CopyInfo, KeyMazeFloorRowsAndColours) {
    struct Case {
        int32_t level;
        std::vector<int32_t> floors;  // rows 1 to 7, 0 hidden
    };
    // Rows show the floors below the current level, at most the last seven. Row n holds floor n up
    // to level 8; beyond that it holds n + level - 8, so at level 12 row 1 shows 5 and row 7 shows
    // 11.
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0, 0, 0}}, {3, {1, 2, 0, 0, 0, 0, 0}},    {8, {1, 2, 3, 4, 5, 6, 7}},
        {9, {2, 3, 4, 5, 6, 7, 8}}, {12, {5, 6, 7, 8, 9, 10, 11}},
    };
    progress({{kSecondA, 0}, {kSecondKey, 0}});
    auto page = open<YSCopyInfoView>(kSecondKey);
    // No level limit for kThirdA has been given yet, so the field holds its fallback text.
    EXPECT_EQ(textOf(page.get(), "_N_jieshao_2"), "暂无");
    for (const auto& c : cases) {
        keyMaze(2, kSecondKey, c.level);
        for (int32_t n = 1; n <= 7; ++n) {
            const std::string row = "_N_cengshu" + std::to_string(n);
            const int32_t floor = c.floors[n - 1];
            EXPECT_EQ(shown(page.get(), row), floor != 0) << c.level << " " << n;
            EXPECT_EQ(shown(page.get(), "_N_biaoqian" + std::to_string(n)), floor != 0) << c.level << " " << n;
            if (floor) {
                EXPECT_EQ(textOf(page.get(), row), "C207" + std::to_string(floor) + "t777");
            }
        }
        EXPECT_EQ(textOf(page.get(), "_N_label_migongname_1"), "C207" + std::to_string(c.level) + "t775");
    }
    struct Colour {
        int32_t floor;
        uint32_t colour;
    };
    // The colours start over after ten floors: 10 still has the red of 9, while 11 returns to the
    // green of 1.
    for (const auto& c : {Colour{1, 0x00FF00}, Colour{2, 0x00FF00}, Colour{3, 0x0000FF}, Colour{6, 0xFF00FF},
                          Colour{7, 0xFFFF00}, Colour{9, 0xFF0000}, Colour{10, 0xFF0000}, Colour{11, 0x00FF00}})
        EXPECT_EQ(YSCopyInfoView::floorColour(c.floor), c.colour) << c.floor;
    keyMaze(2, kSecondKey, 12);
    // At level 12 the window starts at floor 5, so row 6 holds floor 10, which is red by the table
    // above.
    auto* tenth = dynamic_cast<engine::text::TextField*>(child(page.get(), "_N_cengshu6"));
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->color(), 0xFF0000u);

    levelLimit(kThirdA, 30);
    page->copyInfoChange();
    EXPECT_EQ(textOf(page.get(), "_N_jieshao_2"), "30t776");
    page->dispose();
}

TEST_F(CopyInfo, TheKeyMazeBattleButtonStartsAndLocks) {
    progress({{kSecondA, 0}, {kSecondKey, 0}});
    keyMaze(2, kSecondKey, 3);
    auto page = open<YSCopyInfoView>(kSecondKey);
    auto* battle = dynamic_cast<common::uiComponents::Scale9Button*>(child(page.get(), YSCopyInfoView::BATTLE));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->text(), "t1381");
    tap(child(page.get(), YSCopyInfoView::BATTLE));
    EXPECT_EQ(catalogue().sceneId, kSecondKey);
    EXPECT_TRUE(page->battleLocked());
    step(2000);
    EXPECT_FALSE(page->battleLocked());
    page->dispose();
}

}  // namespace
}  // namespace copytest
