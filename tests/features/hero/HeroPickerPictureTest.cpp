// The hero picker for the main team drawn from the sample bundle on the
// headless GPU: a hero the player lent shows the borrower and the time left;
// a purpose that offers no hero shows the page's empty note.
// With VELMORA_SCREENS=<folder> the picture is written there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectView.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"

namespace {

using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::SelectHelper::view::YLSelectItem;
using Module::YingLingNew::SelectHelper::view::YLSelectView;
using Module::YingLingNew::Start::model::YLStartManager;

// Puts the picker page on a real stage and checks what it draws. SetUp fills the hero store, a
// test adjusts heroes or loans, and openMainTeamPicker() then loads the skin, adds the page to the
// stage and asks for its list. Cells appear only as frames pass, so the tests advance the engine
// inside a wait and search the display tree again each time. Store and loans have to be in place
// before the list is asked for, because a later change shows only after another dataBuilder().
class HeroPickerPicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        // The content area's dark ground, which the page draws on in the game.
        w.color = 0x202838;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // Without a ready stage the store stays unfilled and no page is built.
        if (!ready()) return;
        Config::AccountInfo::level = 12;
        // Heroes of the sample world: the captain, one member and three free; the
        // page shows four cells, the lent hero last.
        own(1, 101, 12, 1, 1, {210, 140, 1800});
        // Five heroes make four cells because this purpose does not offer the captain, hero 1.
        own(2, 201, 10, 1, 2, {260, 120, 1500});
        own(3, 301, 8, 0, 0, {300, 180, 2100});
        own(4, 102, 6, 0, 0, {190, 90, 1200});
        own(5, 401, 5, 0, 0, {170, 110, 1300});
    }
    void TearDown() override {
        // The page is unset when a test ended before opening it.
        if (page) {
            // Passing false only detaches the page; disposal is the separate next step, so it
            // happens once, and while the stage still exists.
            page->removeFromParent(false);
            page->dispose();
        }
        page.reset();
        FeatureStage::TearDown();
    }
    // Writes two records under the same id, the basic one with level and team and the extended one
    // with the stats. The stats are read by position as attack, defence and maximum health, so all
    // three must be given. An existing hero with that id is replaced.
    static void own(Socket::MercId id, int32_t cfg, int32_t lv, int32_t team, int32_t pos, std::vector<int32_t> stats) {
        auto store = YLStartManager::getInstance();
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = id;
        merc->mercCfgId = cfg;
        merc->mercLv = lv;
        merc->isChuZhan = team;
        merc->pos = pos;
        store->baseMercDic()[id] = merc;
        auto ex = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        ex->a_mercId = id;
        ex->h_att = stats[0];
        ex->i_def = stats[1];
        ex->e_maxHp = stats[2];
        store->exMercDic()[id] = ex;
    }
    // The guild's help record as the guild installs it: one hero lent.
    static void lend(Socket::MercId hero, const std::string& name, const std::string& left) {
        // Captures by value because the provider is called long after this function's reference
        // parameters are gone. Every other hero gets an empty record, which counts as not lent.
        herotest::lendToGuild([=](Socket::MercId id) {
            return id == hero ? YLStartManager::GuildHelp{1'000'000, name, left} : YLStartManager::GuildHelp{};
        });
    }
    // Walks the tree depth first. A cell counts only when it has both its skin and a hero, so one
    // that is still loading or holds no hero is passed over. An object that is no container ends
    // its branch through the null cast.
    static void collect(engine::display::DisplayObject* object, std::vector<YLSelectItem*>& found) {
        if (auto* cell = dynamic_cast<YLSelectItem*>(object); cell && cell->skin() && cell->vo()) found.push_back(cell);
        auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object);
        for (int32_t i = 0; container && i < container->numChildren(); ++i) collect(container->getChildAt(i), found);
    }
    // Returns the first match from the top down, the starting object included, or null when the
    // name is nowhere below it.
    static engine::display::DisplayObject* named(engine::display::DisplayObject* object, const std::string& name) {
        if (object->name() == name) return object;
        auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object);
        for (int32_t i = 0; container && i < container->numChildren(); ++i)
            if (auto* found = named(container->getChildAt(i), name)) return found;
        return nullptr;
    }
    // Searches anew on each call, as cells come in over several frames. The page owns the cells,
    // so the pointers are good only while it keeps them.
    std::vector<YLSelectItem*> cells() {
        std::vector<YLSelectItem*> found;
        collect(page.get(), found);
        return found;
    }
    // The main team's picker on the stage, its list asked for.
    void openMainTeamPicker() {
        // The purpose goes in before the page exists, since it decides which heroes dataBuilder()
        // lists.
        YLSelectManager::getInstance()->setTYPE(
            Module::YingLingNew::SelectHelper::model::YLSelectInstance::MERC_SELECT_SUB);
        page = std::make_shared<YLSelectView>();
        // The skin loads over several loop turns, and each check also moves the engine on by a
        // frame. A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(testsupport::runLoopUntil([&] {
            engine().advanceTime(0.05);
            return page->skin() != nullptr;
        }));
        page->onActive();
        stage().addChild(page);
        page->dataBuilder();
    }
    // Lets the portraits and badges come in over frames and loader turns.
    void settle() {
        // Ten rounds, each with 21 loop turns for the loader and then a tenth of a second on both
        // the clock and the engine, make one second of game time.
        for (int i = 0; i < 10; ++i) {
            int turns = 0;
            testsupport::runLoopUntil([&turns] { return ++turns > 20; });
            clock->advance(100);
            engine().advanceTime(0.1);
        }
    }

    // Time stands still unless a test advances it, so the picture does not depend on the speed of
    // the machine.
    runtime::ScopedManualClock clock;
    std::shared_ptr<YLSelectView> page;
};

TEST_F(HeroPickerPicture, TheMainTeamPickerMarksTheLentHeroWithItsBorrowerAndTimeLeft) {
    // Lent before the page opens, so that the first list already knows about the loan.
    lend(5, "Mira", "02h 05m 09s");
    ASSERT_NO_FATAL_FAILURE(openMainTeamPicker());
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(0.05);
        return cells().size() >= 4;
    }));

    int lent = 0;
    for (YLSelectItem* cell : cells()) {
        auto* flag = dynamic_cast<engine::display::DisplayObjectContainer*>(cell->skin()->getChildByName("_flag"));
        ASSERT_NE(flag, nullptr);
        const bool isLent = cell->vo()->mercId == 5;
        // Checks the cell's own state and the visible badge separately, and on the other heroes
        // too: their badge exists but must stay hidden.
        EXPECT_EQ(cell->isLoan(), isLent) << cell->vo()->mercId;
        EXPECT_EQ(flag->visible(), isLent) << cell->vo()->mercId;
        if (!isLent) continue;
        ++lent;
        auto* name = dynamic_cast<engine::text::TextField*>(flag->getChildByName("_name"));
        auto* time = dynamic_cast<engine::text::TextField*>(flag->getChildByName("_time"));
        ASSERT_TRUE(name && time);
        EXPECT_EQ(name->text(), "Mira");
        EXPECT_EQ(time->text(), "02h 05m 09s");
    }
    // Without this count the loop would also pass if the lent hero had no cell at all.
    EXPECT_EQ(lent, 1);
    // The cells are there by now, but their images may still be loading; the picture waits for
    // them.
    settle();
    shoot("hero-picker-team", 1000, 4);
}

TEST_F(HeroPickerPicture, ThePageSaysSoWhenThePurposeOffersNoHero) {
    auto store = YLStartManager::getInstance();
    // Removes the heroes that SetUp added, so the purpose has nothing to offer.
    store->baseMercDic().clear();
    ASSERT_NO_FATAL_FAILURE(openMainTeamPicker());
    auto* note = named(page.get(), YLSelectView::EMPTY_NOTE);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->visible());

    own(3, 301, 8, 0, 0, {300, 180, 2100});
    // The note must vanish in this very call, with no frame in between, while the new hero's cell
    // may take several frames and is waited for below.
    page->dataBuilder();
    EXPECT_FALSE(note->visible());
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(0.05);
        return cells().size() == 1;
    }));
}

}  // namespace
