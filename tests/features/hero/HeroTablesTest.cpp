// The hero tables: read on the first lookup, rows as the tables give them,
// protagonist names with the nickname, the reset reading definitions again.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "tests/features/hero/support/HeroEnv.h"

using namespace herotest;
using Module::YingLingNew::Start::model::YLStartManager;

namespace {

using HeroTables = HeroEnv;

TEST_F(HeroTables, DefinitionsAreConvertedOnceAndProtagonistsTakeTheNickname) {
    auto ayla = store().getMercInitCfgVo(AYLA);
    ASSERT_TRUE(ayla);
    // The same pointer comes back, so the row was converted once and the record is shared between
    // callers.
    EXPECT_EQ(store().getMercInitCfgVo(AYLA), ayla);
    EXPECT_EQ(ayla->cost, 10);
    // NaN is unequal even to itself, so the default has to be tested with isnan and not with a
    // comparison.
    EXPECT_TRUE(std::isnan(ayla->defFactor));  // a column the row lacks keeps its default
    EXPECT_EQ(store().getMercInitCfgVo(12345), nullptr);

    EXPECT_EQ(store().getMercInitCfgVo(HERO_ONE)->name, "Ann之剑");
    EXPECT_EQ(store().getMercInitCfgVo(HERO_TWO)->name, "Ann");
    EXPECT_EQ(store().getMercInitCfgVo(BRANN)->name, "Brann 主角");  // not a protagonist family

    // The reset reads the definitions again, with the nickname of that moment.
    Config::AccountInfo::nickName = "Bo";
    // The record made under the old nickname is still in use, so changing the account's name alone
    // has no effect on it.
    EXPECT_EQ(store().getMercInitCfgVo(HERO_ONE)->name, "Ann之剑");
    store().dispose();
    EXPECT_EQ(store().getMercInitCfgVo(HERO_ONE)->name, "Bo之剑");
    Config::AccountInfo::nickName = "Cy";
    // Renames the protagonist without a dispose in between, as the next check shows.
    store().nameChange();
    EXPECT_EQ(store().getMercInitCfgVo(HERO_ONE)->name, "Cy之剑");
}

TEST_F(HeroTables, XmlRowsFillTheirRecords) {
    auto exp = store().getExpCfgByMercIdAndLv(3, 10);
    ASSERT_TRUE(exp);
    EXPECT_EQ(exp->star, 3);
    EXPECT_EQ(exp->needExp, 100);
    EXPECT_EQ(YLStartManager::expKey(3, 10), "3_10");
    // Star comes first and level second, also in the key. Swapped arguments look for "10_3" and
    // find nothing.
    EXPECT_EQ(store().getExpCfgByMercIdAndLv(10, 3), nullptr);

    auto bond = store().getComboCfg().front();
    // Empty member places are skipped and the others keep their order.
    EXPECT_EQ(bond->role_arr, (std::vector<int32_t>{5, 7}));  // members 5, 0, 7, 0, 0
    EXPECT_EQ(bond->type, "att");

    auto skill = store().getSkillVoByMercId(AYLA);
    ASSERT_TRUE(skill);
    // Opening level and skill id are kept as text. A place without a skill has an empty id, as at
    // index 3.
    EXPECT_EQ(skill->skill[1].openLv, "10");
    EXPECT_EQ(skill->skill[1].skillId, "5002");
    EXPECT_EQ(skill->skill[3].skillId, "");
    EXPECT_EQ(skill->skill_lead, 7001);

    EXPECT_EQ(store().getTpVoByStar(3)->lvGrap, 5);
    // Rows with tpId 0 are skipped, but the repeated 801 stays in the list twice.
    EXPECT_EQ(store().getAllTpId(), (std::vector<int32_t>{801, 801}));  // tpId 0, 801, 0, 801

    std::vector<int32_t> free, paid;
    for (const auto& kind : store().getZhVoArray(true)) free.push_back(kind->type);
    for (const auto& kind : store().getZhVoArray(false)) paid.push_back(kind->type);
    EXPECT_EQ(free, (std::vector<int32_t>{1}));
    EXPECT_EQ(paid, (std::vector<int32_t>{2, 3}));  // 2 has no freeStartTime at all
    EXPECT_EQ(store().getZhVo(2)->zuanshi, 200);

    // at() throws when the row is missing, which fails the test instead of adding an empty entry.
    // A vocation place without a value reads 0.
    auto zz = store().getZhuanZhiVo().at(1);
    EXPECT_EQ(zz->gvocations[1], AYLA_II);
    EXPECT_EQ(zz->gvocations[4], 0);
}

TEST_F(HeroTables, ATableThatCannotBeReadIsTriedAgainOnceTheLoaderStartsAfresh) {
    // The element is cut off before its end, so parsing fails and the lookup gives null. The store
    // must not take the table as read after that, or the good file written next would have no
    // effect.
    writeXml(YLStartManager::TUPO_FILE, "<item id=\"3\"");
    EXPECT_EQ(store().getTpVoByStar(3), nullptr);
    writeXml(YLStartManager::TUPO_FILE, "<item id=\"3\" num=\"7\"/>");
    // Without this reset the lookup would get the broken bytes again, even though the file on disk
    // is now complete.
    GameBase::LoadMgr::FileLoader::resetInstance();  // the loader keeps the bytes it read
    ASSERT_TRUE(store().getTpVoByStar(3));
    EXPECT_EQ(store().getTpVoByStar(3)->num, 7);
}

TEST_F(HeroTables, NewHeroCountRaisesTheFlagEvent) {
    // Setting 0 raises an event as well, with open false, so a listener can take the flag away
    // again.
    store().setNew_mun(0);
    store().setNew_mun(3);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"EVENT_FLAG_UPDATE {open:false,type:5}",
                                                      "EVENT_FLAG_UPDATE {open:true,type:5}"}));
    EXPECT_EQ(store().new_mun(), 3);
}

TEST_F(HeroTables, ProtagonistListsComeFromTheGameParameters) {
    EXPECT_EQ(store().getmainRoles(), (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(store().getmainTpRoles(), (std::vector<int32_t>{HERO_STONE}));
    EXPECT_EQ(store().getCreatMain(), 1001);
    // The store, the loader and the entry manager are all replaced, so the lists below are built
    // from the new sys.xml and not from values read earlier.
    YLStartManager::resetInstance();
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", "<sys><item id=\"30\" value=\"\"/></sys>");
    GameBase::LoadMgr::FileLoader::resetInstance();
    GameBase::GameMain::Model::EntryMgr::resetInstance();
    // An empty value gives a list with one 0 in it, not an empty list. Code that walks these lists
    // has to expect an id of 0.
    EXPECT_EQ(store().getmainRoles(), (std::vector<int32_t>{0}));    // an empty parameter
    EXPECT_EQ(store().getmainTpRoles(), (std::vector<int32_t>{0}));  // none at all
}

}  // namespace
