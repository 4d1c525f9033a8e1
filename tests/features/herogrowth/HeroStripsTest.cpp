// The hero strips the advancement and transfer screens use: one EmblemMer cell a
// hero, side by side without gaps, and "select" with the touched hero's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverList.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using namespace growthtest;
using Module::emblem::wear::EmblemMer;
using Module::emblem::wear::EmblemMerList;
using Module::YingLingNew::YLDeliver::view::YLDeliverList;

namespace {

class HeroStrips : public GrowthEnv {
protected:
    // Builds either kind of list over the same three heroes: ids 1 to 3 at levels 10, 20 and 30,
    // the middle one a DESSA.
    template <class List>
    std::shared_ptr<List> strip() {
        auto holder = std::make_shared<engine::display::Sprite>();
        auto place = std::make_shared<engine::display::Sprite>();
        holder->addChild(place);
        // The list is given a bare pointer to its place, so the fixture keeps the parent sprite,
        // and with it the place, beyond this method.
        holders.push_back(holder);
        auto list = ::common::uiComponents::SimpleScroller::create<List>(place.get());
        auto items = std::make_shared<runtime::Array>();
        for (auto id : {1, 2, 3}) items->push_back(runtime::Value(own(id, id == 2 ? DESSA : AYLA, id * 10)));
        list->data()->update(runtime::Value(items));
        // Runs the animation clock for one second in thirty steps, so positions are read after the
        // list has had time to settle.
        for (int frame = 0; frame < 30; ++frame) engine::core::Engine::juggler()->advanceTime(1.0 / 30);
        return list;
    }
    // Writes a cell as "id@x,y" with whole-number coordinates. A cell of another type or without a
    // hero becomes "?", so it fails the comparison instead of crashing the test.
    template <class List>
    std::vector<std::string> cells(List& list) {
        std::vector<std::string> shown;
        for (const auto& cell : list.getCells()) {
            auto* mer = dynamic_cast<EmblemMer*>(cell.get());
            shown.push_back(mer && mer->vo() ? std::to_string(mer->vo()->mercId) + "@" +
                                                   std::to_string(static_cast<int>(cell->x())) + "," +
                                                   std::to_string(static_cast<int>(cell->y()))
                                             : "?");
        }
        return shown;
    }
    std::vector<std::shared_ptr<engine::display::Sprite>> holders;
};

TEST_F(HeroStrips, OneCellAHeroSideBySide) {
    auto emblem = strip<EmblemMerList>();
    EXPECT_EQ(cells(*emblem), (std::vector<std::string>{"1@0,0", "2@104,0", "3@208,0"}));
    // The page size is 5 with three heroes in the strip, so it does not follow the number of
    // items.
    EXPECT_EQ(emblem->pageSize, 5);
    auto deliver = strip<YLDeliverList>();
    EXPECT_EQ(cells(*deliver), (std::vector<std::string>{"1@0,0", "2@104,0", "3@208,0"}));
    EXPECT_EQ(deliver->pageSize, 5);

    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> picked;
    // Declared after picked and therefore destroyed before it, as the listener holds picked by
    // reference.
    runtime::Subscriptions subs;
    subs += deliver->addEventListener("select", engine::events::EventListener(
                                                    [&](engine::events::Event*, const runtime::Value& data) {
                                                        picked = data.as<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
                                                    }));
    // Stops the test here if a cell is missing, because the next lines index the second one.
    ASSERT_EQ(deliver->getCells().size(), 3u);
    tap(deliver->getCells()[1].get());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->mercId, 2);
    auto* mer = dynamic_cast<EmblemMer*>(deliver->getCells()[1].get());
    // The level text does not exist until the cell's layout has arrived, hence the wait; "Lv.20"
    // is hero 2 at 2×10.
    ASSERT_TRUE(turnUntil([&] { return mer->levelText() != nullptr; }));
    EXPECT_EQ(textOf(mer->levelText()), "Lv.20");
}

// A fade of the cell (a tween, its list) reaches the whole cell, not its level alone.
TEST_F(HeroStrips, TheCellFadesWholeAndItsLevelAlphaFadesTheLevelAlone) {
    auto list = strip<EmblemMerList>();
    auto* mer = dynamic_cast<EmblemMer*>(list->getCells()[0].get());
    ASSERT_TRUE(turnUntil([&] { return mer && mer->levelText(); }));
    // The alpha is set through the base class, as a tween would that knows nothing of EmblemMer;
    // it must still reach the cell's own alpha.
    engine::display::DisplayObject& cell = *mer;
    cell.setAlpha(0.5);
    EXPECT_DOUBLE_EQ(mer->alpha(), 0.5);
    // The level keeps its own alpha at 1 while its parent fades; lowering both would dim the text
    // twice.
    EXPECT_DOUBLE_EQ(mer->levelText()->alpha(), 1.0);
    mer->setLevelAlpha(0.25);
    EXPECT_DOUBLE_EQ(mer->levelText()->alpha(), 0.25);
    // The other direction: fading the level to 0.25 leaves the cell at the 0.5 set before.
    EXPECT_DOUBLE_EQ(mer->alpha(), 0.5);
}

}  // namespace
