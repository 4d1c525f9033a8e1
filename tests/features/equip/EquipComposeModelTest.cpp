// The recipe table and the every-fifth-dungeon materials: how rows and
// parameter texts are read, and what an unreadable table gives; the comparison
// target a dungeon result's reward icon sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIconAsks.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItemAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/GameFolders.h"
#include "tests/support/Singletons.h"
#include "tests/support/TempDir.h"

using Module::EquipCompose::manager::EquipComposeMrg;

VELMORA_FEATURE_MODULE_DECLARATION(equip)

namespace {

// Needs only files and the managers, no stage. Each test gets its own folders and fresh
// singletons, which matters because the recipe model keeps what it has read.
class EquipComposeModel : public ::testing::Test {
protected:
    void SetUp() override {
        // These two tables stay empty, but they are written before the game folders are entered.
        write("sys_open.xml", "<root/>");
        write("main_role_index.xml", "<root/>");
        testsupport::enterGameFolders(bundle, user);
    }
    void TearDown() override {
        // Ends the singletons while the folders are still in place, so a table kept by one test
        // cannot reach the next.
        velmora::testing::endAllSingletons();
        testsupport::leaveGameFolders();
    }
    void write(const std::string& file, const std::string& text) {
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, text);
    }
    testsupport::TempDir bundle, user;
};

// Flattens a recipe into id, item, then three pairs of material and number, so that one comparison
// covers the whole record.
std::vector<int32_t> fields(const Module::EquipCompose::vo::EquipComposeCfg& c) {
    return {c.id, c.item_id, c.stuff1, c.num1, c.stuff2, c.num2, c.stuff3, c.num3};
}

TEST_F(EquipComposeModel, TheStartUpStepsPointARewardIconAndALuckyDrawPrizeAtTheComparison) {
    using GameBase::Main::controller::MainHooks;
    using GameBase::MinorFight::view::ui::GoodsIconAsks;
    using Module::Welfare::subView::newQF::NewQFItemAsks;
    // Installing the module changes the global hook table. This copy is put back right after the
    // installation, so other tests do not see the change.
    const auto saved = MainHooks::table();
    // Both provider guards are set up before the installation, because they must take hold of the
    // providers that were there before it.
    common::Seams::ScopedProvider<GoodsIconAsks> restore(common::Seams::Seam<GoodsIconAsks>::provider());
    common::Seams::ScopedProvider<NewQFItemAsks> restoreDraw(common::Seams::Seam<NewQFItemAsks>::provider());
    velmora::features::install_equip();
    MainHooks::table() = saved;
    ASSERT_TRUE(common::Seams::Seam<GoodsIconAsks>::provided());
    // Asks through the seam, as the reward icon does, and then looks at the model to see that the
    // number 1001 arrived.
    common::Seams::Seam<GoodsIconAsks>::ask().compareTarget(1001);
    EXPECT_EQ(EquipComposeMrg::getInstance()->_cp_target, 1001);

    // A lucky draw's equipment prize opens the information window on itself.
    int32_t shown = 0;
    // The target is read inside the listener, so it must already be set when the event goes out.
    // If it were set afterwards, shown would not be 1002.
    auto sub = common::Events::GameDispatcher::addNotify(
        Module::EquipCompose::controller::EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_COMPARE,
        runtime::Listener([&] { shown = EquipComposeMrg::getInstance()->_cp_target; }));
    ASSERT_TRUE(common::Seams::Seam<NewQFItemAsks>::provided());
    common::Seams::Seam<NewQFItemAsks>::ask().showEquipCompare(1002);
    EXPECT_EQ(shown, 1002);
}

TEST_F(EquipComposeModel, RowsAreReadOnceWithTheirNumbersTruncatedAndTheLaterDuplicateWinning) {
    // The expected records trace the rules: "2.9" becomes 2, while empty, unreadable and absent
    // values become 0. The second row 7 replaces the first as a whole, so its stuff2 is 0 and not
    // the earlier 6. The element named other is skipped, and the result is in order of id, 3
    // before 7.
    write(EquipComposeMrg::TABLE_FILE, R"(<root>
  <item id="7" item_id="1001" stuff1="5" num1="2.9" stuff2="6" num2="3" stuff3="8" num3="1"/>
  <item id="3" item_id="1002" stuff1="5" num1="2.9" stuff2="" num2="x"/>
  <other id="4" item_id="1"/>
  <item id="7" item_id="1003" stuff1="9" num1="1"/>
</root>)");
    auto model = EquipComposeMrg::getInstance();
    auto first = model->get_cfg();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(fields(*first[0]), (std::vector<int32_t>{3, 1002, 5, 2, 0, 0, 0, 0}));
    EXPECT_EQ(fields(*first[1]), (std::vector<int32_t>{7, 1003, 9, 1, 0, 0, 0, 0}));
    write(EquipComposeMrg::TABLE_FILE, "<root/>");  // not read again
    auto second = model->get_cfg();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first[0]);  // the same records in a new array
}

TEST_F(EquipComposeModel, AnUnreadableTableGivesNoRecipesAndIsTriedAgain) {
    // The text breaks off inside a tag. The failed read leaves hasInit false, and that is what
    // allows another attempt.
    write(EquipComposeMrg::TABLE_FILE, "<root><item id=");
    auto model = EquipComposeMrg::getInstance();
    EXPECT_TRUE(model->get_cfg().empty());
    EXPECT_FALSE(model->hasInit());
    write(EquipComposeMrg::TABLE_FILE, R"(<root><item id="1" item_id="2"/></root>)");
    testsupport::leaveGameFolders();  // the file loader keeps what it read
    testsupport::enterGameFolders(bundle, user);
    // The same model object is asked again; the singletons were not ended, only the folders were
    // entered anew.
    EXPECT_EQ(model->get_cfg().size(), 1u);
    EXPECT_TRUE(model->hasInit());
}

TEST_F(EquipComposeModel, EveryFifthDungeonMaterialsComeFromParameter56) {
    struct Case {
        const char* sys;
        std::vector<int32_t> ids;
    };
    // An empty value or "[]" gives one 0, not an empty list. In "[4,,x]" the empty and the
    // unreadable part each keep their place as 0. Only a missing row 56 gives no ids at all.
    const Case cases[] = {
        {R"(<sys><item id="56" value="[5,10,15]"/></sys>)", {5, 10, 15}},
        {R"(<sys><item id="56" value="7"/></sys>)", {7}},
        {R"(<sys><item id="56" value="[]"/></sys>)", {0}},
        {R"(<sys><item id="56" value=""/></sys>)", {0}},
        {R"(<sys><item id="56" value="[4,,x]"/></sys>)", {4, 0, 0}},
        {R"(<sys><item id="55" value="[1]"/></sys>)", {}},  // no value 56: none
    };
    // Each case leaves the folders before writing and enters them afterwards, so the new sys.xml
    // is the one that is read.
    for (const auto& c : cases) {
        testsupport::leaveGameFolders();
        write("sys.xml", c.sys);
        testsupport::enterGameFolders(bundle, user);
        EXPECT_EQ(EquipComposeMrg::getInstance()->get_5n_dun(), c.ids) << c.sys;
    }
}

}  // namespace
