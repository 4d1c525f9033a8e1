// The inlay page's holes and floating button: locked, filled and empty holes
// by level, and an inlay or a take-off by the kind of the last choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemInlay.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "tests/features/gem/support/GemEnv.h"
#include "tests/support/LayoutStyles.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace gemtest {
namespace {

using Module::gem::manager::GemMgr;
using Module::gem::view::GemInlay;

// Feeds the page through the shared managers it reads, the hero selection, the stats and the bag,
// and then checks its hole state, its warnings and the requests it sends.
class GemInlayTest : public GemEnv {
protected:
    World world() const override {
        World w;
        w.tipsLayer = Layer::OffStage;
        w.topLayer = Layer::OnStage;
        w.uiLayer = Layer::OffStage;
        w.tips = {"WarnTip"};
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        for (int32_t id : {692, 693, 694, 695, 696}) w.texts.emplace_back(id, "t" + std::to_string(id));
        return w;
    }
    void SetUp() override {
        GemEnv::SetUp();
        if (!ready()) return;
        connect();
    }
    // Selects the hero under the page's own purpose key, which is how the page learns whose holes
    // to show. The holes follow at the next updateHoles().
    static void pick(int32_t heroId) {
        Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
            GemInlay::SELECT_PURPOSE, {static_cast<Socket::MercId>(heroId)});
    }
    static std::string warning() {
        const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
        return shown.kind == "WarnTip" ? shown.content.toString() : "";
    }
    // Builds a loose item with just the two ids set and adds nothing to the bag. A test that wants
    // to inlay it must also own() a gem with the same ids.
    static Module::Item::Record::ItemBase bagGem(int32_t worldId, int32_t cfg) {
        Module::Item::Record::ItemBase item;
        item.world_id = worldId;
        item.cfg_id = cfg;
        return item;
    }
    // A direct member, so it is constructed with the fixture, before SetUp has loaded the stage.
    GemInlay page;
};

TEST_F(GemInlayTest, HolesAreLockedFilledOrFreeByTheHerosLevel) {
    ASSERT_TRUE(page.updateHoles());
    for (const auto& hole : page.holes().holes) EXPECT_TRUE(hole.locked) << "no hero: every hole locked";
    stats(KNIGHT, 500, 80, 2000, {RUBY1, RUBY3});  // level 20: holes 1 to 3 open
    pick(KNIGHT);
    ASSERT_TRUE(page.updateHoles());
    const auto& h = page.holes();
    std::vector<int32_t> gems, openLv;
    std::vector<bool> locked;
    // The fields are gathered into separate lists so that one comparison covers the six holes in
    // order.
    for (const auto& hole : h.holes) {
        gems.push_back(hole.gem);
        locked.push_back(hole.locked);
        openLv.push_back(hole.openLv);
    }
    EXPECT_EQ(gems, (std::vector<int32_t>{RUBY1, RUBY3, 0, 0, 0, 0}));
    // A hole opens when the hero's level equals its own: level 20 opens the holes for 1, 10 and 20
    // and leaves 30, 40 and 50 locked.
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(openLv, (std::vector<int32_t>{1, 10, 20, 30, 40, 50}));
    // Three holes are open and two are filled, which leaves one.
    EXPECT_EQ(h.hasHole, 1);
    EXPECT_EQ(h.gemTypes, (std::vector<int32_t>{1})) << "two attack gems fill the kind";
}

TEST_F(GemInlayTest, ABagGemInlaysAndAHolesGemComesOffWhateverTheCaptions) {
    stats(KNIGHT, 500, 80, 2000, {RUBY1, RUBY3});
    own(21, RUBY5, 1);
    own(22, JADE3, 1);
    pick(KNIGHT);
    ASSERT_TRUE(page.updateHoles());
    page.wear();
    EXPECT_TRUE(session.takeSentText().empty()) << "nothing chosen yet";

    EXPECT_FALSE(page.clickGem(bagGem(-1, 0))) << "a placeholder";
    // Choosing the gem succeeds even though it cannot be worn; the limit on its kind is checked
    // when wear() is called.
    ASSERT_TRUE(page.clickGem(bagGem(21, RUBY5)));
    EXPECT_EQ(page.mode(), GemInlay::Mode::Inlay);
    EXPECT_EQ(page.caption(), GemInlay::TEXT_INLAY);
    page.wear();
    EXPECT_EQ(warning(), "t696") << "a third attack gem";
    EXPECT_TRUE(session.takeSentText().empty()) << "a bag gem never comes off";

    ASSERT_TRUE(page.clickGem(bagGem(22, JADE3)));
    page.wear();
    // The bytes spell hero 1 and 16 * 256 + 7 = 4103, the id of JADE3.
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"1524:0 0 0 1 16 7"}));
    // The inlay above filled the third open hole, and the page has to notice without another
    // updateHoles() from the test.
    page.wear();
    EXPECT_EQ(warning(), "t695") << "the last free hole is taken";
    EXPECT_TRUE(session.takeSentText().empty());

    // Holes count from 1 here: number 4 opens at level 30 and the hero has 20, while number 2
    // holds RUBY3.
    EXPECT_FALSE(page.clickMercGem(4)) << "a locked hole";
    ASSERT_TRUE(page.clickMercGem(2));
    EXPECT_EQ(page.mode(), GemInlay::Mode::TakeOff);
    EXPECT_EQ(page.caption(), GemInlay::TEXT_TAKEOFF);
    EXPECT_EQ(GemMgr::getInstance()->WEAR_CFG, RUBY3);
    // The same call now sends 1525, because the last click was on a hole. 15 * 256 + 163 is 4003,
    // the id of RUBY3.
    page.wear();
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"1525:0 0 0 1 15 163"}));
}

}  // namespace
}  // namespace gemtest
