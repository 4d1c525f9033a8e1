// The growth tables read from fixture files: the advancement corrections and
// preview, the star-up recipes with their materials and stats, and the transfer
// costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MerCpStuffVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManagerItemAsks.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceFixCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceTypeCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/manager/YLDeliverMgr.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/LogLines.h"

using namespace growthtest;
using Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr;
using Module::YingLingNew::YLCompose::YLCPManager;
using Module::YingLingNew::YLDeliver::manager::YLDeliverMgr;
using Stats = Socket::yinglingCmd::SCMD1501Info;

namespace {

// Answers the compose manager's item questions from one settable number: CP_ITEM counts as held,
// while another item id counts as 0, so a recipe asking for a different item would show up as not
// ready.
class Bag : public Module::YingLingNew::YLCompose::YLCPManagerItemAsks {
public:
    int32_t itemCount(int32_t cfgId) override { return cfgId == CP_ITEM ? held : 0; }
    int32_t held = 0;
};

class GrowthTables : public GrowthEnv {
protected:
    // Sets the three nullable attributes and leaves the other fields at their defaults, which lets
    // a test see whether a calculation touched anything else.
    static std::shared_ptr<Stats> attributes(int str, int intel, int agi) {
        auto s = std::make_shared<Stats>();
        s->j_str = Socket::Int16(str);
        s->k_int = Socket::Int16(intel);
        s->l_aig = Socket::Int16(agi);
        return s;
    }
    // An absent attribute prints as "null" and not as 0, so a test can tell a value that was not
    // set from one that came out as zero.
    static std::string shown(const Stats& s) {
        auto one = [](const runtime::Nullable<Socket::Int16>& v) { return v ? std::to_string(v->value) : "null"; };
        return one(s.j_str) + " " + one(s.k_int) + " " + one(s.l_aig);
    }
};

// Rows are found by key and a missing key gives null: type 5 is there while type 4 is not. The
// correction is then picked by slot position and career.
TEST_F(GrowthTables, AdvancementRowsAndCorrections) {
    auto& advance = *YLAdvanceMgr::getInstance();
    ASSERT_TRUE(advance._hasInit);
    ASSERT_NE(advance.getCfg(0), nullptr);
    EXPECT_EQ(advance.getCfg(0)->name, "Novice");
    EXPECT_EQ(advance.getCfg(2)->need_type, 0);  // the top
    EXPECT_EQ(advance.getCfg(3), nullptr);
    EXPECT_EQ(advance.getTypeCfg(5)->name, "Frost");
    EXPECT_EQ(advance.getTypeCfg(4), nullptr);
    auto fix = advance.getFixCfg(0);
    ASSERT_NE(fix, nullptr);
    struct Case {
        int32_t pos, career, fix;
    };
    // The first three cases read real corrections: slot 1 gives +2 and slot 3 gives −1 for career
    // 2, slot 2 gives +9 for career 1. Slots 0 and 4 and careers 0 and 6 lie just outside the
    // ranges and must give 0, not a neighbouring column.
    for (const Case& c : {Case{1, 2, 2}, Case{3, 2, -1}, Case{2, 1, 9}, Case{1, 1, 0}, Case{0, 2, 0}, Case{4, 2, 0},
                          Case{1, 0, 0}, Case{1, 6, 0}})
        EXPECT_EQ(YLAdvanceMgr::getfix(c.pos, fix.get(), c.career), c.fix) << c.pos << "/" << c.career;
    // A null row is accepted and means no correction, which calMax depends on when it is called
    // without one.
    EXPECT_EQ(YLAdvanceMgr::getfix(1, nullptr, 2), 0);
}

// Bit 0 of add_type raises strength, bit 1 intelligence and bit 2 agility. The gain for a raised
// attribute is 50 + (10 + correction) × (4 − number collected), where the correction is that of
// slot 1, 2 or 3 for the career.
TEST_F(GrowthTables, PreviewRaisesTheAttributesOfTheBits) {
    auto& advance = *YLAdvanceMgr::getInstance();
    auto novice = advance.getCfg(0);  // 4 of type 3, +10 a slot, +50, strength and agility
    auto fix = advance.getFixCfg(0);
    struct Case {
        const char* name;
        int32_t addType, nowNum, career;
        int str, intel, agi;
        std::string expected;
    };
    // For the first case 3 are still to collect, so strength gains 50 + 12×3 = 86 (300 → 386) and
    // agility 50 + 9×3 = 77 (100 → 177). The two bounds would be passed without clamping: 32700 +
    // 98 is 32798, and −32760 + 50 − 72 is −32782; a plain 16-bit cast would wrap both to the
    // other sign.
    const Case cases[] = {
        {"bits 0 and 2, career 2", 5, 1, 2, 300, 200, 100, "386 200 177"},  // 50 + 12×3, 50 + 9×3
        {"bit 1 only, career 1", 2, 1, 1, 300, 200, 100, "300 307 100"},     // 50 + 19×3 on intelligence
        {"all collected", 7, 4, 2, 300, 200, 100, "350 250 150"},
        {"more than asked lowers the gain", 1, 6, 2, 300, 200, 100, "326 200 100"},  // 50 + 12×(−2)
        {"career outside 1 to 5", 4, 0, 7, 300, 200, 100, "300 200 190"},  // 50 + 10×4
        {"no bits", 0, 0, 2, 300, 200, 100, "300 200 100"},
        {"beyond 16 bits rests at the bound", 1, 0, 2, 32700, 0, 0, "32767 0 0"},
        {"below 16 bits rests at the bound", 1, 10, 2, -32760, 0, 0, "-32768 0 0"},  // 50 + 12×(−6)
    };
    for (const Case& c : cases) {
        // The row is copied before add_type changes, because novice points at the table's own row
        // and is used again after the loop with its original bits.
        auto row = std::make_shared<Module::YingLingNew::YLAdvance::manager::vo::YLAdvanceCfg>(*novice);
        row->add_type = c.addType;
        auto now = attributes(c.str, c.intel, c.agi);
        auto preview = YLAdvanceMgr::calMax(*now, c.nowNum, *row, fix.get(), c.career);
        EXPECT_EQ(shown(*preview), c.expected) << c.name;
        EXPECT_EQ(preview->h_att, 0) << c.name;  // only the three attributes are set
    }
    Stats empty;  // no attributes yet: the gain alone, the others stay null
    // With none collected the gains are 50 + 12×4 = 98 and 50 + 9×4 = 86. Intelligence is not
    // among the row's bits, so it stays null instead of turning into 0.
    EXPECT_EQ(shown(*YLAdvanceMgr::calMax(empty, 0, *novice, fix.get(), 2)), "98 null 86");
    // Without a correction row the gains are the plain ones.
    EXPECT_EQ(shown(*YLAdvanceMgr::calMax(*attributes(0, 0, 0), 3, *novice, nullptr, 2)), "60 0 60");
}

// checkCp tells whether a hero has a recipe, checkCanCp whether its level and materials suffice
// now. The loop keeps the first true throughout while the second varies.
TEST_F(GrowthTables, ComposeRecipesMaterialsAndReadiness) {
    // The bag stays in reach after it is provided, so the loop can change the held count between
    // checks.
    auto bag = std::make_shared<Bag>();
    ::common::Seams::ScopedProvider<Module::YingLingNew::YLCompose::YLCPManagerItemAsks> items(bag);
    auto& cp = *YLCPManager::getInstance();
    auto recipe = cp.get_compose_cfg(AYLA);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ((std::vector<int32_t>{recipe->mer2, recipe->lv, recipe->stuff_id}), (std::vector<int32_t>{AYLA_II, 10, 4}));
    EXPECT_EQ(cp.get_compose_cfg(FEED), nullptr);
    auto stuff = cp.get_compose_stuff(4);
    // Group 4 asks for two kinds of material: type 1 is an item, counted through the bag, and type
    // 2 is a hero, looked for among the player's own.
    ASSERT_EQ(stuff.size(), 2u);
    EXPECT_EQ((std::vector<int32_t>{stuff[0]->id, stuff[0]->num, stuff[0]->type, stuff[1]->id, stuff[1]->type}),
              (std::vector<int32_t>{CP_ITEM, 2, 1, AYLA, 2}));
    EXPECT_TRUE(cp.get_compose_stuff(9).empty());

    auto hero = own(1, AYLA, 10);
    auto dessa = own(5, DESSA, 5);  // group 9 has no rows: its level is enough
    struct Case {
        const char* name;
        int32_t lv, items;
        bool second;
        bool can;
    };
    const Case cases[] = {
        {"everything", 10, 2, true, true},
        {"one level short", 9, 2, true, false},
        {"one item short", 10, 1, true, false},
        {"the hero itself is one of the two", 10, 2, false, false},
    };
    for (const Case& c : cases) {
        hero->mercLv = c.lv;
        bag->held = c.items;
        // The cases share one store, so the second AYLA has to be taken out explicitly; left over
        // from an earlier case, it would make the last one pass as ready.
        if (c.second) own(2, AYLA, 1);
        else store().baseMercDic().erase(2);
        EXPECT_TRUE(cp.checkCp(*hero)) << c.name;
        EXPECT_EQ(cp.checkCanCp(*hero), c.can) << c.name;
    }
    EXPECT_TRUE(cp.checkCanCp(*dessa));
    EXPECT_FALSE(cp.checkCp(*own(3, FEED)));
}

TEST_F(GrowthTables, StatsAfterComposeKeepTheSkills) {
    Stats now;
    // The current attack is 1010 above the static 190, and that surplus must survive the change of
    // config: 1200 − 190 + 220 = 1230.
    now.h_att = 1200;
    now.i_def = 300;
    now.d_hp = 5000;
    now.e_maxHp = 5200;
    now.r_lead_skill = Socket::Int16(7001);
    now.s_aoyi_skill = Socket::Int16(6001);
    // Set on purpose, so that its absence from the result proves the attributes are not carried
    // over as the two skills are.
    now.j_str = Socket::Int16(40);
    // Static stats at level 10: AYLA 100 + 10×9 = 190 attack, AYLA_II 130 + 90 = 220; defence and
    // health grow alike for both.
    auto after = YLCPManager::getInstance()->getAfterAttri(now, 10, 10, AYLA, AYLA_II);
    EXPECT_EQ((std::vector<int32_t>{after->h_att, after->i_def, after->d_hp, after->e_maxHp}),
              (std::vector<int32_t>{1230, 300, 5000, 5200}));
    EXPECT_EQ(after->r_lead_skill->value, 7001);
    EXPECT_EQ(after->s_aoyi_skill->value, 6001);
    EXPECT_FALSE(after->j_str.has_value());  // the rest keep their defaults
    // A level change moves by the growth of both configs.
    after = YLCPManager::getInstance()->getAfterAttri(now, 10, 12, AYLA, AYLA_II);
    // Growth is 10 a level after the first, so AYLA_II at level 12 has 130 + 11×10 = 240, and 1200
    // − 190 + 240 = 1250.
    EXPECT_EQ(after->h_att, 1250);
}

// getCostNum takes the row with the smallest num that is not below the one asked, getTalentCostNum
// needs an exact match, and both give 0 when no row fits. Asking kind 7 for 2 finds row 3 and
// costs 5, though row 6 comes earlier in the file; the exact lookup gives 0.
TEST_F(GrowthTables, TransferCosts) {
    auto& deliver = *YLDeliverMgr::getInstance();
    struct Case {
        int32_t kind, num, threshold, exact;
    };
    // Kind 7 rows (given 6, 1, 3): 1 → 2, 3 → 5, 6 → 9; kind 6: 10 → 4, 20 → 8; kind 3 has none.
    for (const Case& c : {Case{7, 0, 2, 0}, Case{7, 1, 2, 2}, Case{7, 2, 5, 0}, Case{7, 3, 5, 5}, Case{7, 6, 9, 9},
                          Case{7, 7, 0, 0}, Case{6, 10, 4, 4}, Case{6, 15, 8, 0}, Case{6, 21, 0, 0}, Case{3, 1, 0, 0},
                          Case{1, 9, 6, 6}}) {
        EXPECT_EQ(deliver.getCostNum(c.kind, c.num), c.threshold) << c.kind << "/" << c.num;
        EXPECT_EQ(deliver.getTalentCostNum(c.kind, c.num), c.exact) << c.kind << "/" << c.num;
    }
    // The level rows in ascending num: 2 and 5 carry no item, the first of the two 9s does.
    EXPECT_EQ(deliver.getCostItemCfg(), 8800);
}

// A table the bundle lacks costs one read: later lookups do not look for it again,
// until the store's reset (the next login may bring it).
TEST_F(GrowthTables, AMissingTableIsLookedForOnceUntilTheReset) {
    using Module::YingLingNew::Start::model::YLStartManager;
    std::vector<std::string> lines;
    testsupport::logLinesTo(lines);
    // Counts failed reads by the text of the log message, so a change to that wording breaks the
    // counts. The file is matched as a substring, which works with or without a folder in front.
    auto reads = [&](const std::string& file) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(file + " not read") != std::string::npos; });
    };
    // The fixture's definition and growth tables gone as well.
    for (const std::string& file : {Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::ATT_FILE,
                                    Config::ConfigManager::CONFIG_DATA_PATH + YLStartManager::TUPO_FILE}) {
        // The file goes from the disk and from the loader's storage, since a copy kept from an
        // earlier read could still answer.
        std::filesystem::remove(bundle.path() + "/" + file);
        GameBase::LoadMgr::FileLoader::getInstance()->clearFileStorage(file);
    }
    struct Case {
        const char* file;
        std::function<bool(YLStartManager&)> lookup;  // true when it found nothing
    };
    // The ZH_FILE and TUPO_FILE cases ask through two different methods, which must share a single
    // read between them.
    const std::vector<Case> cases = {
        {YLStartManager::ZH_FILE, [](YLStartManager& s) { return !s.getZhVo(1) && s.getZhVoArray(true).empty(); }},
        {YLStartManager::COMBO_FILE, [](YLStartManager& s) { return s.getComboCfg().empty(); }},
        {YLStartManager::TUPO_FILE, [](YLStartManager& s) { return !s.getTpVoByStar(3) && s.getAllTpId().empty(); }},
        {YLStartManager::ATT_FILE, [](YLStartManager& s) { return !s.getAttCfgByMercId(AYLA); }},
    };
    // A manager of its own, not the shared instance, so no table has been looked for before the
    // counting starts.
    YLStartManager fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(c.lookup(fresh));
        EXPECT_EQ(reads(c.file), 1);
    }
    fresh.dispose();
    // The log lines keep adding up across the reset, so 2 means one new read for the two lookups
    // that follow dispose.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(c.lookup(fresh));
        EXPECT_TRUE(c.lookup(fresh));
        EXPECT_EQ(reads(c.file), 2);
    }
    testsupport::quietLog();
}

}  // namespace
