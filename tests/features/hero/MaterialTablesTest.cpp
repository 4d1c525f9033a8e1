// The hero material tables: each read on the first call that needs it, rows in
// file order, the later of two rows winning the lookups, dungeon lists highest
// first, and the home page's and VIP windows' questions answered from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff3Vo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/common/MainScreenAnswers.h"
#include "tests/features/hero/support/HeroEnv.h"

using namespace herotest;
using Module::YingLingNew::YLCailiao::Manager::YLCailiaoMgr;

namespace {

// Writes tables with the awkward rows the tests rely on: id 6001 twice in the materials, star 3
// twice in the decompose texts, and dungeon lists in brackets, as a bare number and empty.
class MaterialTables : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        writeXml(YLCailiaoMgr::CHIP_TABLE, R"(<item id="7101" merc_id="201" des="Ranger shard"/>
                                               <item id="7102" merc_id="301" des="Sentinel shard"/>)");
        writeXml(YLCailiaoMgr::STUFF_TABLE, R"(<item id="6001" type="1" des="ore" show_type="1" dun_id="[3,12,7]"/>
                                               <item id="6002" type="1" des="dust" show_type="2" dun_id="9"/>
                                               <item id="6001" type="2" des="ore again" show_type="1" dun_id=""/>)");
        writeXml(YLCailiaoMgr::DECOMPOSE_TABLE, R"(<item id="3" des="three"/>
                                                   <item id="4" des="four"/>
                                                   <item id="3" des="three again"/>)");
    }
    // Fetches the manager anew at each use. Tests reset the instance midway, and a stored pointer
    // would go on asking the old one.
    std::shared_ptr<YLCailiaoMgr> mgr() { return YLCailiaoMgr::getInstance(); }
};

// Resetting between the calls makes each getter the first one on a new manager, so none can lean
// on a table that another has loaded. The star list keeps the repeated 3, as it follows the rows
// and not the lookup.
TEST_F(MaterialTables, EveryGetterReadsItsTableOnFirstUse) {
    // No getter waits for another: a fresh manager answers each one.
    EXPECT_EQ(mgr()->getDecomposeDes(4), "four");
    YLCailiaoMgr::resetInstance();
    EXPECT_EQ(mgr()->getDecomposeStar(), (std::vector<int32_t>{3, 4, 3}));
    YLCailiaoMgr::resetInstance();
    ASSERT_TRUE(mgr()->getStuffById(6002));
    YLCailiaoMgr::resetInstance();
    EXPECT_EQ(mgr()->getStuff1().size(), 2u);
}

TEST_F(MaterialTables, RowsKeepFileOrderAndTheLaterRowWinsLookups) {
    const auto& chips = mgr()->getStuff1();
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0]->item_id, 7101);
    EXPECT_EQ(chips[0]->merc_id, 201);
    EXPECT_EQ(chips[1]->des, "Sentinel shard");
    // The repeated id 6001 keeps both its rows in the list, while the lookup by id gives the later
    // one. An unknown id gives null here and an empty text for a star.
    EXPECT_EQ(mgr()->getStuff2().size(), 3u);
    EXPECT_EQ(mgr()->getStuffById(6001)->des, "ore again");
    EXPECT_EQ(mgr()->getStuffById(5), nullptr);
    EXPECT_EQ(mgr()->getDecomposeDes(3), "three again");
    EXPECT_EQ(mgr()->getDecomposeDes(9), "");
    // A copy is taken, so the 99 added to it must not show up in the manager's own list, which
    // still has 3 entries.
    auto stars = mgr()->getDecomposeStar();
    stars.push_back(99);
    EXPECT_EQ(mgr()->getDecomposeStar().size(), 3u);
}

// The order is numeric: "[3,12,7]" becomes 12, 7, 3, whereas sorting as text would put 7 ahead of
// 12. An empty attribute gives an empty list, not a dungeon 0.
TEST_F(MaterialTables, DungeonListsGoHighestFirst) {
    const auto& rows = mgr()->getStuff2();
    EXPECT_EQ(rows[0]->dun_id, (std::vector<int32_t>{12, 7, 3}));
    EXPECT_EQ(rows[1]->dun_id, (std::vector<int32_t>{9}));
    EXPECT_TRUE(rows[2]->dun_id.empty());
}

// The file is removed before the first read. An empty result must not count as loaded: the same
// manager, with no reset between, finds the row once the file is there.
TEST_F(MaterialTables, AMissingTableIsReadAgainAtTheNextCall) {
    std::filesystem::remove(bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH +
                            YLCailiaoMgr::DECOMPOSE_TABLE);
    EXPECT_TRUE(mgr()->getDecomposeCfg().empty());
    writeXml(YLCailiaoMgr::DECOMPOSE_TABLE, R"(<item id="5" des="five"/>)");
    EXPECT_EQ(mgr()->getDecomposeDes(5), "five");
}

TEST_F(MaterialTables, TheHomePageAndTheVipWindowsAskTheTables) {
    Module::YingLingNew::MainpageHeroAnswers home;
    EXPECT_EQ(home.count(Module::mainpage::controller::MainpageQuery::CailiaoNew), 0);
    EXPECT_EQ(mgr()->get_new(), 0);
    Module::YingLingNew::VipHeroAnswers vip;
    // Fragment 7102 leads to its hero 301. Item 6001 is in the materials table but not in the
    // fragment table, so the answer is 0.
    EXPECT_EQ(vip.materialHero(7102), 301);
    EXPECT_EQ(vip.materialHero(6001), 0);
}

}  // namespace
