// Welfare pages drawn from the sample bundle's own layouts, tables and texts:
// the goal rewards, the sign-in grid (each day's item in its cell), the reward
// list and the diamond draw in the middle of its show.
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Config/AccountInfo.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/subView/DAItem.h"
#include "features/welfare/Module/Welfare/subView/DAList.h"
#include "features/welfare/Module/Welfare/subView/JLCellRender.h"
#include "features/welfare/Module/Welfare/subView/JLList.h"
#include "features/welfare/Module/Welfare/subView/JLView.h"
#include "features/welfare/Module/Welfare/subView/MJView.h"
#include "features/welfare/Module/Welfare/subView/NewDAView.h"
#include "features/welfare/Module/Welfare/subView/SWList.h"
#include "features/welfare/Module/Welfare/subView/SWView.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScriptedRandom.h"
#include "ui/common/uiComponents/Scale9Button.h"

#ifdef VELMORA_SAMPLE_BUNDLE

using Module::Welfare::module::WelfareManager;
namespace sub = Module::Welfare::subView;

namespace {

// The height a page of the content area has above the main window's bottom bar.
constexpr double kContentHeight = 600;

class WelfarePicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.silentSocket = true;
        w.atlases = {{"main", "Assets/Ui/main/main"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The sample answers' welfare states: rewards 5 (to take) and 6, goals 200 taken, 201 to take.
        auto& model = *WelfareManager::getInstance();
        model.setFixedAward(1, 2, 1);
        model.addDynamicAwards(5, 1, 1);
        model.addDynamicAwards(6, 1, 0);
        for (auto [id, state] : {std::pair{200, 2}, {201, 1}, {202, 0}, {203, 0}}) model.setWelfareState(id, state, 0);
        // Sign-in: days 1 and 2 taken, day 3 to take.
        auto& days = *GameBase::LoginAward::model::LoginAwardDataMgr::getInstance();
        for (int32_t day = 1; day <= 30; ++day) days.setDay(day, 3, day == 3);
        days._awardDay = 3;
        days._awardTurn = 1;
    }
    bool settle(const std::function<bool()>& done) {
        return testsupport::runLoopUntil([&] {
            clock->advance(34);
            engine().advanceTime(1.0 / 30);
            return done();
        });
    }
    template <class Page>
    std::shared_ptr<Page> shown(const std::function<bool(Page&)>& ready) {
        auto page = std::make_shared<Page>();
        EXPECT_TRUE(settle([&] { return page->skin() && ready(*page); }));
        stage().addChild(page);
        page->OnGetFromPool();
        return page;
    }

    runtime::ScopedManualClock clock;
};

std::string textOf(engine::display::Sprite& skin, const char* name) {
    auto* field = dynamic_cast<engine::text::TextField*>(skin.getChildByName(name));
    return field ? field->text() : "<no " + std::string(name) + ">";
}

// An award row says what it gives: its count on the icon, and a third line that
// names the good and that count (not the goal again).
void expectNamesItsGood(sub::JLCellRender& row) {
    ASSERT_TRUE(row.skin() && row.cellInfo());
    const auto& award = *row.cellInfo();
    SCOPED_TRACE(award.name);
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(award.goodsId);
    ASSERT_TRUE(cfg) << "goods " << award.goodsId;
    EXPECT_EQ(textOf(*row.skin(), "_R_label_num"), std::to_string(award.goodsNum));
    EXPECT_EQ(textOf(*row.skin(), "_R_label_info"), cfg->name + "×" + std::to_string(award.goodsNum));
}

}  // namespace

TEST_F(WelfarePicture, GoalRewards) {
    auto page = shown<sub::SWView>([](sub::SWView& p) { return p.list() && p.fixedCell() && p.fixedCell()->skin(); });
    ASSERT_TRUE(settle([&] { return page->list()->onStageItems().size() >= 3; }));
    expectNamesItsGood(*page->fixedCell());
    settleAndShoot(*clock, "welfare-goal-rewards");
}

TEST_F(WelfarePicture, SignIn) {
    auto page = shown<sub::NewDAView>([](sub::NewDAView& p) { return p.list() && p.detail(3) && p.detail(3)->skin(); });
    page->updateList();
    ASSERT_TRUE(settle([&] { return page->list()->onStageItems().size() >= 12; }));
    EXPECT_EQ(page->current(), 3);
    // Each day's cell shows its item and its day (the grid shows a day's third good),
    // the day under the frame and its marks, within the cell's row.
    for (const auto& shown : page->list()->onStageItems()) {
        auto* cell = dynamic_cast<sub::DAItem*>(shown.DisplayItem.get());
        ASSERT_TRUE(cell && cell->skin() && cell->vo());
        auto* day = dynamic_cast<engine::text::TextField*>(cell->skin()->getChildByName("_N_label_day"));
        ASSERT_TRUE(day);
        EXPECT_EQ(day->text(), std::to_string(cell->vo()->dayTh) + sub::DAItem::DAY_SUFFIX);
        const runtime::Rectangle caption = day->getBounds(cell->skin().get());
        for (const char* above : {"_N_cav_lframe", "_N_bt9_whd", "_N_bit_bg"}) {
            auto* part = cell->skin()->getChildByName(above);
            ASSERT_TRUE(part) << above;
            EXPECT_LE(part->getBounds(cell->skin().get()).bottom(), caption.y) << above;
        }
        EXPECT_LE(caption.bottom(), sub::DAList::CELL_HEIGHT);
    }
    // The claim button lies within the content area, above the main window's bottom bar.
    auto* claim = page->claimButton();
    ASSERT_TRUE(claim);
    const runtime::Rectangle place = claim->getBounds(page.get());
    EXPECT_LE(place.bottom(), kContentHeight);
    settleAndShoot(*clock, "welfare-sign-in");
}

TEST_F(WelfarePicture, RewardList) {
    auto page = shown<sub::JLView>([](sub::JLView& p) { return p.list() != nullptr; });
    page->updateView();
    // Rows take their skins as they load: wait until every row in view has one.
    auto rowsIn = [&] {
        const auto& rows = page->list()->onStageItems();
        return rows.size() >= 2 && std::all_of(rows.begin(), rows.end(), [](const auto& shown) {
                   auto* row = dynamic_cast<sub::JLCellRender*>(shown.DisplayItem.get());
                   return row && row->skin() && row->cellInfo();
               });
    };
    ASSERT_TRUE(settle(rowsIn));
    for (const auto& shown : page->list()->onStageItems()) {
        auto* row = dynamic_cast<sub::JLCellRender*>(shown.DisplayItem.get());
        ASSERT_TRUE(row);
        expectNamesItsGood(*row);
    }
    settleAndShoot(*clock, "welfare-reward-list");
}

TEST_F(WelfarePicture, DiamondDrawMidShow) {
    // Forty diamonds spread over the page: each takes its place, delay, speed and scale from here.
    std::vector<double> draws;
    uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        draws.push_back(((seed >> 16) % 1000) / 1000.0);
    }
    testsupport::ScriptedRandom random(draws, 0.5);
    auto& model = *WelfareManager::getInstance();
    model.setMjInfo(3, 120);
    const int64_t diamonds = Config::AccountInfo::diamond;
    Config::AccountInfo::diamond = 300;
    auto page = shown<sub::MJView>([](sub::MJView&) { return true; });
    page->run();
    model.setMJAward(180);
    for (int i = 0; i < 40; ++i) page->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    EXPECT_TRUE(page->running());
    EXPECT_GT(page->counter(), 0);
    shoot("welfare-diamond-draw", 1000);
    Config::AccountInfo::diamond = diamonds;
}

#endif
