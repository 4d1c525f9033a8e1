// Bond rules over the fixture's bond table: A = [5, 7] at stars 3, 5, 4;
// B = [5, 3, 4] (the same member sum as A); C = [5, 1002], 1002 being the
// other player's protagonist.
#include <gtest/gtest.h>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "tests/features/hero/support/HeroEnv.h"

using namespace herotest;
using Module::YingLingNew::Start::model::YLStartManager;

namespace {

using HeroBonds = HeroEnv;

std::vector<int32_t> rowIds(const YLStartManager::ComboList& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

TEST_F(HeroBonds, MemberListsCompareAsSets) {
    struct Case {
        std::vector<int32_t> a, b;
        bool equal;
    };
    const Case cases[] = {
        {{5, 7}, {7, 5}, true},     {{5, 5, 7}, {7, 5}, true},  {{1, 1, 2}, {1, 2, 3}, false},
        {{5, 7}, {5, 3, 4}, false}, {{5, 7}, {5, 7, 9}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(YLStartManager::isEqual(c.a, c.b), c.equal) << c.a.size() << c.b.size();
}

TEST_F(HeroBonds, RowsOfABondByStar) {
    struct Case {
        std::vector<int32_t> members;
        int32_t star;
        int32_t current;  // 0: none
        int32_t exact;
    };
    const Case cases[] = {
        {{5, 7}, 4, 3, 3},
        {{5, 7}, 2, 0, 0},
        {{7, 5}, 9, 2, 0},
        {{5, 3, 4}, 3, 4, 4},
    };
    for (const auto& c : cases) {
        auto current = store().get_current_combo(c.members, c.star);
        auto exact = store().get_star_combo(c.members, c.star);
        EXPECT_EQ(current ? current->id : 0, c.current) << c.star;
        EXPECT_EQ(exact ? exact->id : 0, c.exact) << c.star;
    }
    EXPECT_EQ(rowIds(store().getComboArrUni()), (std::vector<int32_t>{1, 4, 5}));
}

TEST_F(HeroBonds, BondsOfAHeroSkipOtherProtagonistsAndRepeatedMemberSets) {
    EXPECT_EQ(rowIds(store().getComboArr(AYLA)), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(rowIds(store().getComboArr(BRANN)), (std::vector<int32_t>{1}));
    EXPECT_TRUE(store().getComboArr(12345).empty());
}

TEST_F(HeroBonds, ActiveBondsAndBondStates) {
    own(1, AYLA_STAR5, 1, 1, 1);
    own(2, BRANN, 1, 0, 0);
    own(3, CORIN, 1, 0, 0);
    EXPECT_TRUE(store().getCurrentCombo().empty());  // Brann stands in no line-up

    auto infos = store().get_combo_info();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].own, 2);  // A: stars 5 and 3, the row at star 3
    EXPECT_EQ(infos[0].vo->id, 1);
    EXPECT_EQ(infos[0].starArr, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(infos[1].own, 1);  // B: family 4 not owned, no row at star 0
    EXPECT_EQ(infos[1].vo->id, 4);
    EXPECT_EQ(infos[1].arr, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(infos[1].starArr, (std::vector<int32_t>{5, 2, 0}));
    EXPECT_EQ(infos[2].own, 1);

    // Members at stars 5 and 3 in the line-up: only the row of the lowest star.
    store().getBaseInfoByMercId(2)->isChuZhan = 1;
    EXPECT_EQ(rowIds(store().getCurrentCombo()), (std::vector<int32_t>{1}));
    EXPECT_EQ(store().get_combo_info()[0].own, 3);

    // Without a row at the lowest star the bond is not active.
    writeXml(YLStartManager::COMBO_FILE, R"(<item id="1" name="A" id1="5" id2="7" star="4"/>)");
    YLStartManager::resetInstance();
    GameBase::LoadMgr::FileLoader::resetInstance();
    own(1, AYLA_STAR5, 1, 1, 1);
    own(2, BRANN, 1, 1, 2);
    EXPECT_TRUE(store().getCurrentCombo().empty());
}

}  // namespace
