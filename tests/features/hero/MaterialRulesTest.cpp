// The rules the material pages and the hero bag share: fragment states, order
// and compose counts; who may be decomposed, select-all, the bag's prune and
// reason line; and the decompose request against the loopback peer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/ui/support/ScopedTips.h"
#include "ui/Module/sysTips/tips/AwardTip.h"

using namespace herotest;
using Module::YingLingNew::YLCailiao::Manager::ChipCount;
using Module::YingLingNew::YLCailiao::Manager::YLCailiaoMgr;
using Module::YingLingNew::YLCailiao::Manager::YLCailiaoRules;

namespace {

// Runs both rules on the same pairs. State 2 means the owned fragments suffice, 1 that there are
// some but too few, 0 that there are none. The compose count is the whole quotient: 25 owned at 10
// a hero gives 2, and the 5 left over don't count. With a need of 0 or -3 the count is 0 and the
// state stays at 1 or 0, however many are owned.
TEST(MaterialChips, StateAndComposeCount) {
    struct Case {
        ChipCount count;
        int32_t state;
        int32_t compose;
    };
    const Case cases[] = {
        {{25, 10}, 2, 2}, {{10, 10}, 2, 1}, {{9, 10}, 1, 0}, {{0, 10}, 0, 0},
        // A definition that is missing or not stackable never composes.
        {{5, 0}, 1, 0},   {{5, -3}, 1, 0},  {{0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        // Names the pair in a failure, such as "25/10", since the loop would otherwise report the
        // same line for each row.
        SCOPED_TRACE(std::to_string(c.count.owned) + "/" + std::to_string(c.count.needed));
        EXPECT_EQ(YLCailiaoRules::chipState(c.count), c.state);
        EXPECT_EQ(YLCailiaoRules::composeCount(c.count), c.compose);
    }
}

// Adds the fragment and decompose tables to the hero environment. Fragment 7103 points at hero
// 9999, which has no definition, so the rules must cope with a row that leads nowhere. The rows
// are deliberately not in star order, which lets a test tell table order from sorted order.
class MaterialRules : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        writeXml(YLCailiaoMgr::CHIP_TABLE, R"(<item id="7101" merc_id="201" des="b"/>
                                               <item id="7102" merc_id="301" des="c"/>
                                               <item id="7103" merc_id="9999" des="gone"/>
                                               <item id="7104" merc_id="401" des="d"/>
                                               <item id="7105" merc_id="101" des="a"/>)");
        // The id is a star level and the text is what the bag says for it. Star 1 has no row, and
        // star 2 has one whose text is still not what the bag shows, as the reason cases check.
        writeXml(YLCailiaoMgr::DECOMPOSE_TABLE, R"(<item id="0" des="zero"/>
                                                   <item id="2" des="two"/>
                                                   <item id="3" des="three"/>
                                                   <item id="4" des="four"/>)");
    }
    // The list sits on the shared manager, so it is emptied here while the base environment still
    // stands.
    void TearDown() override {
        YLCailiaoMgr::getInstance()->_DecomposeArr.clear();
        HeroEnv::TearDown();
    }
};

TEST_F(MaterialRules, OwnedChipsSkipMissingHeroesAndSortReadyThenStarThenCost) {
    const std::map<int32_t, ChipCount> bag{{7101, {3, 10}}, {7102, {20, 10}}, {7103, {50, 1}},
                                           {7104, {1, 10}}, {7105, {0, 10}}};
    // The counts come in through a callback, so the rule needs no real bag. Of the five rows, 7103
    // drops out for its missing hero in spite of 50/1, and 7105 because none are owned. The rest
    // keep table order. The lookup uses at(), which throws if the rule asks for an item outside
    // the five.
    auto lines = YLCailiaoRules::ownedChips([&](int32_t item) { return bag.at(item); });
    std::vector<int32_t> tableOrder;
    for (const auto& line : lines) tableOrder.push_back(line.row->item_id);
    EXPECT_EQ(tableOrder, (std::vector<int32_t>{7101, 7102, 7104}));

    std::vector<int32_t> listOrder;
    for (const auto& line : YLCailiaoRules::sortedChips(lines)) listOrder.push_back(line.row->item_id);
    // CORIN is ready; DESSA (star 4) goes before BRANN (star 3).
    EXPECT_EQ(listOrder, (std::vector<int32_t>{7102, 7104, 7101}));
}

// Two separate answers are checked for the same hero. Whether it may be decomposed and what the
// bag's line says don't follow from each other: a locked hero and a star 2 hero both answer true,
// yet their lines say they can't be decomposed. Code that needs one of the answers must not derive
// it from the other.
TEST_F(MaterialRules, WhoMayBeDecomposedAndWhatTheBagSays) {
    struct Case {
        const char* what;
        std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> merc;
        bool decomposable;
        std::string reason;
    };
    // Changes the lock on the object that own() hands back, after the hero is set up and before
    // the cases are built.
    auto locked = own(10, AYLA);
    locked->isLock = 1;
    const Case cases[] = {
        {"star 3 level 1", own(1, AYLA), true, "three"},
        {"level 2", own(2, AYLA, 2), false, "不可分解（等级大于1）"},
        {"in the line-up", own(3, AYLA, 1, 1, 1), false, "不可分解（上阵状态中）"},
        {"star without a row", own(4, FEED), false, "不可分解（星级小于3）"},
        {"breakthrough material", own(5, STONE), false, "不可分解（星级小于3）"},
        {"protagonist", own(6, HERO_ONE), false, "不可分解"},
        {"star 4", own(7, DESSA), true, "four"},
        {"star 2", own(9, CORIN), true, "不可分解（星级小于3）"},
        {"locked", locked, true, "不可分解（已被锁定）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(YLCailiaoRules::decomposable(c.merc), c.decomposable);
        EXPECT_EQ(YLCailiaoRules::decomposeReason(c.merc), c.reason);
    }
}

// Turns a list of heroes into plain ids and keeps its order, so tests can compare order as well as
// membership. The cast narrows the id to the type used for picks.
std::vector<int32_t> mercIds(const std::vector<YLCailiaoRules::Merc>& list) {
    std::vector<int32_t> ids;
    for (const auto& m : list) ids.push_back(static_cast<int32_t>(m->mercId));
    return ids;
}

// Seven heroes cover the filters: 1 lists them all, 2 those of star 3 to 5, 3 star 2, 4 the
// breakthrough material. An unknown filter such as 9 gives an empty list and not the full one.
TEST_F(MaterialRules, FiltersAndSelectAll) {
    own(1, AYLA);
    own(2, BRANN);  // rank 2: never picked by select-all
    own(3, CORIN);
    own(4, DESSA);
    own(5, STONE);
    own(6, AYLA, 3);
    // The list rules read the hero that own() returns here, so the lock set on it counts for
    // select-all below.
    own(7, AYLA)->isLock = 1;
    const std::vector<int32_t> all = mercIds(YLCailiaoRules::decomposeList(1));
    EXPECT_EQ(all.size(), 7u);
    EXPECT_EQ(all.back(), 5) << "materials go last";
    EXPECT_EQ(mercIds(YLCailiaoRules::decomposeList(3)), (std::vector<int32_t>{3}));
    EXPECT_EQ(mercIds(YLCailiaoRules::decomposeList(4)), (std::vector<int32_t>{5}));
    EXPECT_TRUE(YLCailiaoRules::decomposeList(9).empty());
    // Sorted because membership alone matters here. Filter 2 goes by star: hero 6 at level 3 and
    // the locked hero 7 are still listed, though select-all passes them over.
    auto stars345 = mercIds(YLCailiaoRules::decomposeList(2));
    std::sort(stars345.begin(), stars345.end());
    EXPECT_EQ(stars345, (std::vector<int32_t>{1, 2, 4, 6, 7}));

    // Select-all is stricter than the list it gets. From seven heroes it leaves out 2 for its
    // rank, 5 as a material, 6 for its level and 7 for its lock. Hero 4 stays out too, although a
    // star 4 hero may be decomposed when picked by hand. That leaves 1 and 3.
    auto picks = YLCailiaoRules::selectAllIds(YLCailiaoRules::decomposeList(1));
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(YLCailiaoRules::selectAllIds(YLCailiaoRules::decomposeList(3)), (std::vector<int32_t>{3}));
}

// Picks are bare ids and may name heroes that are no longer owned. Toggling adds an id that is
// absent and removes one that is present, without checking the store; the count skips ids it can't
// find. So 1, 99 and 6 count as 2, and a second toggle of 6 leaves 1 and 99.
TEST_F(MaterialRules, PicksCountPruneAndWalk) {
    own(1, AYLA);
    own(4, DESSA);
    own(6, AYLA, 3);
    std::vector<int32_t> picks;
    YLCailiaoRules::toggle(picks, 1);
    YLCailiaoRules::toggle(picks, 99);  // not owned
    YLCailiaoRules::toggle(picks, 6);
    EXPECT_EQ(YLCailiaoRules::pickCount(picks), 2);
    YLCailiaoRules::toggle(picks, 6);
    EXPECT_EQ(picks, (std::vector<int32_t>{1, 99}));

    store().getBaseInfoByMercId(1)->isLock = 1;
    // Hero 1 goes because of its lock and 99 because no owned hero has that id, so nothing is
    // left.
    EXPECT_TRUE(YLCailiaoRules::pruneLocked(picks).empty());
    // Unlocked again, or the walks below would not retain hero 1.
    store().getBaseInfoByMercId(1)->isLock = 0;

    // The walk keeps the picks that can still be decomposed: 99 is not owned and 6 is at level 3,
    // so 1 remains and no confirmation is needed. Adding the star 4 hero in the second walk turns
    // the confirmation on.
    auto walk = YLCailiaoRules::walkPicks({99, 6, 1});
    EXPECT_EQ(walk.retained, (std::vector<int32_t>{1}));
    EXPECT_FALSE(walk.confirm);
    walk = YLCailiaoRules::walkPicks({1, 4});
    EXPECT_EQ(walk.retained, (std::vector<int32_t>{1, 4}));
    EXPECT_TRUE(walk.confirm);
}

// Rows of type 1 are counted in the bag and rows of type 2 by free heroes; type 0 is not listed
// even with 9 owned. Filter 1 shows both show types, while filters 2 and 3 stand for show_type 1
// and 2, one lower than the filter number. Rows with a count of 0, such as 6002, drop out.
TEST_F(MaterialRules, MaterialsCountBagItemsAndFreeHeroesByFilter) {
    writeXml(YLCailiaoMgr::STUFF_TABLE, R"(<item id="6001" type="1" des="ore" show_type="1" dun_id="[3]"/>
                                           <item id="6002" type="1" des="dust" show_type="2" dun_id="[4]"/>
                                           <item id="101" type="2" des="ayla" show_type="2" dun_id="[5]"/>
                                           <item id="301" type="2" des="corin" show_type="1" dun_id="[6]"/>
                                           <item id="6003" type="0" des="hidden" show_type="1" dun_id="[7]"/>)");
    own(1, AYLA);
    own(2, AYLA, 1, 1, 1);  // in the line-up
    own(3, CORIN);          // lent out below
    // A nonzero answer marks hero 3 as lent out, so row 301 counts no free hero and disappears
    // from the lists.
    lendToGuild([](Socket::MercId id) {
        return Module::YingLingNew::Start::model::YLStartManager::GuildHelp{id == 3 ? 60 : 0};
    });
    const std::map<int32_t, int32_t> bag{{6001, 4}, {6002, 0}, {6003, 9}};
    // Answers 0 for an id outside the map, where at() alone would throw.
    const auto count = [&](int32_t item) { return bag.count(item) ? bag.at(item) : 0; };
    auto ids = [&](int32_t type) {
        std::vector<int32_t> out;
        for (const auto& row : YLCailiaoRules::stuffList(type, count)) out.push_back(row->id);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int32_t>{6001, 101}));
    EXPECT_EQ(ids(2), (std::vector<int32_t>{6001}));
    EXPECT_EQ(ids(3), (std::vector<int32_t>{101}));
    // Two heroes of this kind are owned, but the one in the line-up isn't free, so the count is 1.
    EXPECT_EQ(YLCailiaoRules::stuffCount(YLCailiaoMgr::getInstance()->getStuffById(101), count), 1);
}

// Adds a connected loopback session to the rule tables, so that a request can be checked by the
// bytes the peer receives.
class MaterialRequests : public MaterialRules {
protected:
    void SetUp() override {
        MaterialRules::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test sends on a session
        // that never connected. TearDown still runs, and resetting an empty controller pointer
        // there does no harm.
        ASSERT_TRUE(session.connect());
        session.peer().knowClientMessage(1523, Socket::yinglingCmd::CCMD1523::describe());
        session.peer().knowClientMessage(1215, Socket::itemCmd::CCMD1215::describe());
        controller = Module::YingLingNew::Start::controller::YLStartController::getInstance();
    }
    void TearDown() override {
        controller.reset();
        // This value is kept on the shared manager, so it is set back to 0 before the next test
        // composes or shows a notice.
        YLCailiaoMgr::getInstance()->_cp_id = 0;
        MaterialRules::TearDown();
    }
    testui::ScopedTips tips;
    testsupport::ServerSession session;
    std::shared_ptr<Module::YingLingNew::Start::controller::YLStartController> controller;
};

// The lock is checked again when the request is built, so hero 3 is dropped even though it is in
// the picks. The body is a two-byte count followed by four-byte ids, high byte first; the id
// 0x0102 makes a swapped byte order visible.
TEST_F(MaterialRequests, DecomposeLeavesOutHeroesLockedSinceTheyWerePicked) {
    own(1, AYLA);
    own(0x0102, CORIN);
    own(3, AYLA)->isLock = 1;
    YLCailiaoRules::sendDecompose({1, 3, 0x0102});
    // Sending finishes on the event loop, so the test pumps it until the message has come. The
    // assertion also guards the index 0 below.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() == 1; }));
    EXPECT_EQ(session.peer().received()[0].id, 1523);
    EXPECT_EQ(session.peer().received()[0].body,
              (std::vector<uint8_t>{0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x02}));
}

// An empty pick list is still sent: the body is the two-byte count 0 with no ids after it.
TEST_F(MaterialRequests, NothingPickedSendsAnEmptyList) {
    YLCailiaoRules::sendDecompose({});
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() == 1; }));
    EXPECT_EQ(session.peer().received()[0].body, (std::vector<uint8_t>{0x00, 0x00}));
}

TEST_F(MaterialRequests, ComposeAsksForEveryHeroTheFragmentsAllowThenShowsTheNotice) {
    using Module::sysTips::tips::AwardTip;
    testsupport::ScopedTexts texts({{89, "composed"}});
    YLCailiaoRules::showComposed();  // before any composition: nothing
    EXPECT_EQ(AwardTip::getInstance().type(), 0);

    // Both fragments with a count appear in table order, so lines[0] is 7102 with 25/10 and
    // lines[1] is 7104 with 9/10.
    auto lines = YLCailiaoRules::ownedChips([](int32_t item) {
        return item == 7102 ? ChipCount{25, 10} : item == 7104 ? ChipCount{9, 10} : ChipCount{};
    });
    ASSERT_EQ(lines.size(), 2u);
    // The refused call comes first on purpose: had it sent something, that would be the first
    // message and the id and body checks below would fail.
    EXPECT_FALSE(YLCailiaoRules::compose(lines[1]));  // 9/10: nothing goes out
    EXPECT_TRUE(YLCailiaoRules::compose(lines[0]));
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() == 1; }));
    EXPECT_EQ(session.peer().received()[0].id, 1215);
    // 7102 = 0x1BBE, two heroes.
    EXPECT_EQ(session.peer().received()[0].body, (std::vector<uint8_t>{0x1B, 0xBE, 0x00, 0x02}));

    // The notice takes its hero and number from the composition just requested: fragment 7102
    // leads to hero 301, 25/10 gives 2, and the caption is text 89.
    YLCailiaoRules::showComposed();
    EXPECT_EQ(AwardTip::getInstance().type(), AwardTip::HERO);
    EXPECT_EQ(AwardTip::getInstance().cfgId(), CORIN);
    EXPECT_EQ(AwardTip::getInstance().value(), 2);
    EXPECT_EQ(AwardTip::getInstance().des(), "composed");
    // The tip is a shared instance. Left filled, it would break a later check that expects type 0
    // before any composition.
    AwardTip::resetInstance();
}

}  // namespace
