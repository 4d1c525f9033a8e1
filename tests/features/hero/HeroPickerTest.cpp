// The hero picker's model: the purposes' fixed settings, the line-up picks
// refreshed from the store, pruning of heroes no longer owned.
#include <gtest/gtest.h>

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/ScopedTexts.h"

using namespace herotest;
using Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Ids = std::vector<Socket::MercId>;

namespace {

using HeroPicker = HeroEnv;

// Looks the instance up on each call and dereferences it at once, so the manager has to exist
// whenever a test asks for it.
YLSelectManager& picker() { return *YLSelectManager::getInstance(); }

TEST_F(HeroPicker, PurposesKeepTheirFixedSettings) {
    // The four texts reappear in the checks below: 121 as the captain's purpose, 137 and 149 as
    // sort orders 1 and 13, 136 as the fallback. They stay in place until the test ends.
    testsupport::ScopedTexts texts({{121, "captain"}, {137, "by order"}, {149, "quick"}, {136, "none"}});
    struct Case {
        int32_t code;
        std::vector<int32_t> sortArr;
        int32_t curSort, selectNum;
        std::vector<int32_t> conflicts;
    };
    // Vectors compare element by element, so the order of the sort codes and of the conflicts
    // counts too: {3, 2} would not match {2, 3}.
    const Case cases[] = {
        {YLSelectInstance::MERC_SELECT_EQUIP, {1, 2, 3, 4, 5, 7}, 1, 1, {}},
        {YLSelectInstance::MERC_SELECT_MAIN, {10, 2, 3, 4, 5}, 10, 1, {}},
        {YLSelectInstance::MERC_SELECT_SUB, {10, 2, 3, 4, 5}, 10, 4, {2}},
        {YLSelectInstance::MERC_SELECT_SHENGJI_SUB, {11, 2, 3, 4, 5, 13, 6}, 11, 0, {4}},
        {YLSelectInstance::MERC_SELECT_TUPO_SUB, {12, 2, 3, 4, 5}, 12, 1, {7}},
        {YLSelectInstance::MERC_SELECT_MATE, {10, 2, 3, 4, 5}, 10, 5, {3, 2}},
        {YLSelectInstance::MERC_SELECT_YL_EXCHANGE, {1, 2, 3}, 1, 3, {}},
    };
    for (const auto& c : cases) {
        auto vo = picker().getSelectInfo(c.code);
        // A missing purpose ends the test here, because the checks after it dereference the
        // pointer.
        ASSERT_TRUE(vo) << c.code;
        EXPECT_EQ(vo->sortArr, c.sortArr) << c.code;
        EXPECT_EQ(vo->curSort, c.curSort) << c.code;
        EXPECT_EQ(vo->supSort, 1) << c.code;
        EXPECT_EQ(vo->selectNum, c.selectNum) << c.code;
        EXPECT_EQ(vo->conflicts, c.conflicts) << c.code;
        EXPECT_TRUE(vo->selectIds.empty()) << c.code;
    }
    EXPECT_EQ(picker().getSelectInfo(YLSelectInstance::MERC_SELECT_MAIN)->des, "captain");
    EXPECT_EQ(picker().getSelectInfo(YLSelectInstance::MERC_SELECT_YL_EXCHANGE)->des, "英灵置换");
    // Codes without a purpose give null rather than an empty record, here 0 and 26.
    EXPECT_EQ(picker().getSelectInfo(0), nullptr);
    EXPECT_EQ(picker().getSelectInfo(26), nullptr);
    EXPECT_EQ(picker().TYPE(), 1);
    EXPECT_EQ(YLSelectManager::getSortDes(1), "by order");
    EXPECT_EQ(YLSelectManager::getSortDes(13), "quick");
    // Sort codes 0 and 14 have no description of their own and both get text 136.
    EXPECT_EQ(YLSelectManager::getSortDes(0), "none");
    EXPECT_EQ(YLSelectManager::getSortDes(14), "none");
}

TEST_F(HeroPicker, LineUpPurposesFollowTheLineUps) {
    // The arguments are hero id, definition, level, line-up and position. The ids go in out of
    // order, so the ordered picks expected below cannot come from insertion order.
    own(8, AYLA, 1, 1, 3);   // member
    own(2, BRANN, 1, 1, 1);  // captain
    own(5, CORIN, 1, 1, 2);  // member
    own(9, DESSA, 1, 2, 4);  // small mate
    own(1, STONE);
    // Hero 1 stands in no line-up. This pick by hand shows whether a later setTYPE refreshes the
    // list or leaves it alone.
    picker().setSelectArr(YLSelectInstance::MERC_SELECT_SUB, {1});
    picker().setTYPE(YLSelectInstance::MERC_SELECT_SHENGJI_SUB);  // no line-up purpose: nothing changes
    EXPECT_EQ(picker().getSelectInfo(YLSelectInstance::MERC_SELECT_SUB)->selectIds, Ids{1});

    picker().setTYPE(YLSelectInstance::MERC_SELECT_MATE);
    EXPECT_EQ(picker().TYPE(), YLSelectInstance::MERC_SELECT_MATE);
    // One switch to the mate purpose refills all three line-up purposes: the captain, the members
    // and the mates. The hand-made pick of hero 1 gives way to 5 and 8.
    EXPECT_EQ(picker().getSelectInfo(YLSelectInstance::MERC_SELECT_MAIN)->selectIds, Ids{2});
    EXPECT_EQ(picker().getSelectInfo(YLSelectInstance::MERC_SELECT_SUB)->selectIds, (Ids{5, 8}));
    EXPECT_EQ(picker().getCurSelectArr(), Ids{9});

    // The stored record is changed directly, so the picks follow only at the next setTYPE. With
    // position 6 instead of 1, hero 2 drops out of the captain's pick.
    store().getBaseInfoByMercId(2)->pos = 6;  // no captain any more
    picker().setTYPE(YLSelectInstance::MERC_SELECT_MAIN);
    EXPECT_TRUE(picker().getSelectInfo(YLSelectInstance::MERC_SELECT_MAIN)->selectIds.empty());
}

TEST_F(HeroPicker, PicksOfHeroesNoLongerOwnedArePruned) {
    own(7, AYLA);
    own(12, BRANN);
    const int32_t code = YLSelectInstance::MERC_SELECT_YL_EXCHANGE;
    // Hero 9 is not owned. getSelectMerc looks at the first pick, 7, while getSelections drops the
    // 9 and also writes the shortened list back into the purpose.
    picker().setSelectArr(code, {7, 9, 12});
    EXPECT_EQ(picker().getSelectMerc(code)->mercId, 7u);
    EXPECT_EQ(picker().getSelections(code), (Ids{7, 12}));
    EXPECT_EQ(picker().getSelectInfo(code)->selectIds, (Ids{7, 12}));

    picker().setSelectArr(code, {9, 7});
    // The lookup does not move on to the owned hero 7 behind the missing one.
    EXPECT_EQ(picker().getSelectMerc(code), nullptr);  // the first pick is gone; not pruned here
    EXPECT_EQ(picker().getSelectInfo(code)->selectIds, (Ids{9, 7}));
    // Hero id 0 in front and an empty list both give null. The printed size, 2 or 0, tells which
    // case failed.
    for (const Ids& picks : {Ids{0, 7}, Ids{}}) {
        picker().setSelectArr(code, picks);
        EXPECT_EQ(picker().getSelectMerc(code), nullptr) << picks.size();
    }
}

}  // namespace
