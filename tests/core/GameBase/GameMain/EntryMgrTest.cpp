/*
 * Checks the system tables behind EntryMgr: plain values, feature unlock rules and role indexes.
 * The first getInstance reads three XML files from the bundle, sets the loading mask and announces
 * that the tables are ready. Questions about dungeons, tips and heroes go out through seams, which
 * the fixture answers from its own fields, so a test steers the result by changing those fields or
 * withdrawing a seam. Files and seams therefore have to be in place before the first call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgrDungeonAsks.h"
#include "core/GameBase/GameMain/Model/EntryMgrHeroAsks.h"
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/TestEnv.h"

using common::Seams::Seam;
using GameBase::GameMain::Model::EntryMgr;
using GameBase::GameMain::Model::EntryMgrDungeonAsks;
using GameBase::GameMain::Model::EntryMgrHeroAsks;
using GameBase::GameMain::Model::EntryMgrUiAsks;
using runtime::Value;

namespace {

// Reads in binary so the table reaches the bundle byte for byte. A file that cannot be opened
// yields an empty string, which shows up later as a failing table.
std::string entryFixture(const std::string& name) {
    std::ifstream in(testsupport::fixturePath("tables/" + name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Fixture that installs good tables, provides the seams and records what EntryMgr asks of them.
class Entry : public CoreEnv {
protected:
    // The dungeon records, the tips, the loading mask and the roster, as the test keeps them.
    struct Answers : EntryMgrDungeonAsks, EntryMgrUiAsks, EntryMgrHeroAsks {
        // Keeps a reference to the fixture, which is why TearDown withdraws the seams before the
        // fixture is destroyed.
        explicit Answers(Entry& test) : t(test) {}
        bool isDungeonOpen(int32_t dun) override { return t.openDungeons.count(dun) != 0; }
        void showTip(const std::string& name, const Value& data, bool modal, double x, double y) override {
            // Flattens a tip into one comparable string such as "WarnTip|text|modal|-1,-1"; the
            // coordinates are cut to whole numbers.
            t.tips.push_back(name + "|" + data.toString() + "|" + (modal ? "modal" : "modeless") + "|" +
                             std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        }
        void setLoadMask(bool on) override { t.masks.push_back(on); }
        std::vector<VocationGroup> vocationGroups() override {
            return {{1, {1001, 1101, 1201}}, {2, {2001, 2101, 2201}}, {3, {3001, 3101}}};
        }
        Entry& t;
    };

    void SetUp() override {
        CoreEnv::SetUp();
        EntryMgr::resetInstance();
        common::Events::GameDispatcher::dispose();
        // Attached before the first getInstance, because the event is sent during that call. The
        // listener calls getInstance again, so the instance and its values must already be in
        // place when the event goes out.
        common::Events::GameDispatcher::addNotify("evt_sys_cfg_inited", runtime::Listener([this](runtime::Event*) {
                                                      // Listeners read values at once.
                                                      announced.push_back(EntryMgr::getInstance()->getSysValue(76).toInt());
                                                  }));
        auto answers = std::make_shared<Answers>(*this);
        Seam<EntryMgrDungeonAsks>::provide(answers);
        Seam<EntryMgrUiAsks>::provide(answers);
        Seam<EntryMgrHeroAsks>::provide(answers);
        auto texts = std::make_shared<Config::ConfigDictionary>(Config::ConfigDictionary::classOf<Config::LanguageCfg>());
        // The suffix expected at the end of a locked feature's tip.
        texts->OriginalDict()->set(Value(1155), Value::object({{"id", 1155}, {"name", " (locked)"}}));
        Config::LanguageConfig::_langCfgDic = texts;
        Config::AccountInfo::level = 1;
        // Only writes the files; nothing is read until a test first asks for the instance.
        for (const char* name : {"sys.xml", "sys_open.xml", "main_role_index.xml"}) install(name, entryFixture(name));
    }
    void TearDown() override {
        EntryMgr::resetInstance();
        Seam<EntryMgrDungeonAsks>::withdraw();
        Seam<EntryMgrUiAsks>::withdraw();
        Seam<EntryMgrHeroAsks>::withdraw();
        Config::AccountInfo::level = 0;
        common::Events::GameDispatcher::dispose();
        CoreEnv::TearDown();
    }
    // Overwrites a table in the bundle. A table that was already read also needs a FileLoader
    // reset, or the cached text is used again.
    void install(const std::string& name, const std::string& text) {
        bundle.write("Assets/Config/LoadJIT/" + name, text);
    }

    std::set<int32_t> openDungeons;
    std::vector<std::string> tips;
    std::vector<bool> masks;
    std::vector<int32_t> announced;
};

}  // namespace

TEST_F(Entry, SystemValuesFromTheTable) {
    auto mgr = EntryMgr::getInstance();
    EXPECT_TRUE(EntryMgr::_IsCfgInited);
    EXPECT_EQ(EntryMgr::getInstance(), mgr);
    EXPECT_EQ(announced, (std::vector<int32_t>{150}));  // once, with the values readable
    EXPECT_EQ(mgr->getSysValue(76).toInt(), 150);
    EXPECT_EQ(mgr->getSysValue(112).toInt(), 120);
    EXPECT_EQ(mgr->getSysValue(200).toInt(), 4);
    EXPECT_DOUBLE_EQ(mgr->getSysValue(301).toNumber(), 2.5);
    // The same cell can be read as text or as a number; text that is no number reads as 0.
    EXPECT_EQ(mgr->getSysValue(302).toString(), "gold");
    EXPECT_EQ(mgr->getSysValue(302).toInt(), 0);
    EXPECT_TRUE(mgr->getSysValue(300).isNull());  // not an "item" row
    EXPECT_TRUE(mgr->getSysValue(9999).isNull());
    EXPECT_EQ(masks, (std::vector<bool>{true}));
    EXPECT_FALSE(mgr->isOpenInvite());  // 166 is 0

    for (const char* label : {"Time used:main_role_index.xml:", "Time used:sys_open.xml:", "Time used:sys.xml:"}) {
        bool found = false;
        // rfind with position 0 tests for a prefix, since the measured time after the label
        // varies.
        for (const std::string& l : logLines) found = found || l.rfind(label, 0) == 0;
        EXPECT_TRUE(found) << label;
    }
}

TEST_F(Entry, LoadMaskAndInvitationSwitches) {
    struct Case {
        const char* rows;
        bool mask;
        bool invite;
    };
    // The mask is on for any value above 0 and off for a missing row. The invitation is on when
    // its row is missing or exactly 1; 0, 2 and unreadable text turn it off.
    const Case cases[] = {
        {"", false, true},
        {R"(<item id="77" value="0"/><item id="166" value="1"/>)", false, true},
        {R"(<item id="77" value="1"/><item id="166" value="0"/>)", true, false},
        {R"(<item id="77" value="3"/><item id="166" value="2"/>)", true, false},
        {R"(<item id="77" value="-1"/><item id="166" value="x"/>)", false, false},
    };
    for (const Case& c : cases) {
        // The instance has to go as well as the loader's cache, since the tables are read only
        // when an instance is made.
        EntryMgr::resetInstance();
        masks.clear();
        GameBase::LoadMgr::FileLoader::resetInstance();  // the loader caches what it read
        install("sys.xml", std::string("<sys>") + c.rows + "</sys>");
        auto mgr = EntryMgr::getInstance();
        // A list of one shows that the mask is set once per start, also when the answer is off.
        EXPECT_EQ(masks, (std::vector<bool>{c.mask})) << c.rows;
        EXPECT_EQ(mgr->loadMaskOpen(), c.mask) << c.rows;
        EXPECT_EQ(mgr->isOpenInvite(), c.invite) << c.rows;
    }
}

TEST_F(Entry, UnlockByLevelAndDungeon) {
    auto mgr = EntryMgr::getInstance();
    struct Case {
        int32_t feature;
        int32_t level;
        bool dungeonOpen;
        bool unlocked;
    };
    // A rule may ask for a level, a dungeon or both. Feature 2 needs both: at level 1 it waits for
    // the dungeon, and at level 0 the open dungeon does not help. Features without a rule count as
    // open.
    const Case cases[] = {
        {1, 9, true, false},   {1, 10, false, true},  // level 10, no dungeon
        {2, 1, false, false},  {2, 1, true, true},     {2, 0, true, false},
        {3, 50, true, false},  // its dungeon has no record
        {4, 2, false, true},   {4, 1, false, false},  // the later rule replaced the earlier
        {5, 0, false, true},   {6, 0, false, true},   {77, 0, false, true},
    };
    for (const Case& c : cases) {
        Config::AccountInfo::level = c.level;
        openDungeons.clear();
        // 501 is the one dungeon ever opened here, so feature 3 stays locked even at level 50.
        if (c.dungeonOpen) openDungeons.insert(501);
        EXPECT_EQ(mgr->checkOpen(c.feature), c.unlocked) << c.feature << " at level " << c.level;
    }
    auto rule = mgr->getOpenVo(1);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->sort, 3);
    EXPECT_EQ(rule->open_des, "Arena");
    // Feature 5 has a row without conditions: the level defaults to 0 and the text to empty, not
    // null.
    auto bare = mgr->getOpenVo(5);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->lv, 0);
    EXPECT_EQ(bare->enopen_des, "");
    // No rule gives a null pointer although checkOpen answers true, so callers must test the
    // result before reading it.
    EXPECT_EQ(mgr->getOpenVo(6), nullptr);
}

TEST_F(Entry, LockedFeatureShowsTheWarningTip) {
    auto mgr = EntryMgr::getInstance();
    Config::AccountInfo::level = 1;
    EXPECT_FALSE(mgr->checkOpenAndShowTip(2));
    // The rule's own text followed by text 1155, shown as a modal tip.
    EXPECT_EQ(tips, (std::vector<std::string>{"WarnTip|Clear the first dungeon (locked)|modal|-1,-1"}));
    tips.clear();
    openDungeons.insert(501);
    EXPECT_TRUE(mgr->checkOpenAndShowTip(2));
    EXPECT_TRUE(mgr->checkOpenAndShowTip(42));  // no rule
    EXPECT_TRUE(tips.empty());

    // Without the dungeon records and the tips, a rule with a dungeon stays locked and nothing is shown.
    Seam<EntryMgrDungeonAsks>::withdraw();
    Seam<EntryMgrUiAsks>::withdraw();
    // Dungeon 501 is still in the fixture's set, but with the seam withdrawn nobody can confirm
    // it, and the answer falls to locked.
    EXPECT_FALSE(mgr->checkOpenAndShowTip(2));
}

TEST_F(Entry, HelpKeysNameFeatures) {
    // Several keys may lead to one feature, as 319 and 9 both give 13. Keys outside the mapping,
    // including 0 and negative ones, give 0.
    const std::pair<int32_t, int32_t> cases[] = {{8, 1},    {10, 3},   {32, 3},    {85, 4},  {69, 5},  {49, 6},
                                                 {1100, 7}, {83, 8},   {65, 9},    {1903, 10}, {21, 11}, {43, 12},
                                                 {319, 13}, {9, 13},   {0, 0},     {1, 0},   {-8, 0},  {1904, 0}};
    for (const auto& [key, feature] : cases) EXPECT_EQ(EntryMgr::getSysIdByKey(key), feature) << key;
}

TEST_F(Entry, RoleIndexFallsBackToTheFirstVocationLine) {
    auto mgr = EntryMgr::getInstance();
    const std::pair<int32_t, int32_t> cases[] = {
        {1001, 11}, {2001, 21}, {4001, -3},  // own rows
        {2101, 15}, {3101, 15},              // same stage of line 1
        {2201, 0},                           // line 1's hero at that stage has no row
        {9999, 0},                           // in no line
    };
    for (const auto& [id, index] : cases) EXPECT_EQ(mgr->get_role_index(id), index) << id;

    struct OneLine : EntryMgrHeroAsks {
        std::vector<VocationGroup> vocationGroups() override { return {{2, {2001, 2101}}}; }
    };
    // Replaces the roster after the tables were loaded. That 2101 now gives 0 instead of 15 shows
    // the groups are asked for at each lookup and not kept.
    Seam<EntryMgrHeroAsks>::provide(std::make_shared<OneLine>());
    EXPECT_EQ(mgr->get_role_index(2101), 0);  // no line 1
}

TEST_F(Entry, AMissingOrBrokenTableFailsTheFirstCallWhichIsTriedAgain) {
    GameBase::LoadMgr::FileLoader::resetInstance();
    // The item element is never closed, so the parser rejects the file.
    install("sys_open.xml", "<sys_open><item id='1' lv='2'></sys_open>");
    EXPECT_THROW(EntryMgr::getInstance(), runtime::Error);
    // A failed start must leave no trace: neither the flag nor the event may claim that the tables
    // are ready.
    EXPECT_FALSE(EntryMgr::_IsCfgInited);
    EXPECT_TRUE(announced.empty());

    // Drops the broken text from the loader's cache; otherwise the repaired file would not be
    // read.
    GameBase::LoadMgr::FileLoader::resetInstance();
    install("sys_open.xml", entryFixture("sys_open.xml"));
    // Now the other two tables are good and sys.xml is missing, which has to fail the call as
    // well.
    std::remove((bundle.path() + "/Assets/Config/LoadJIT/sys.xml").c_str());
    EXPECT_ANY_THROW(EntryMgr::getInstance());

    install("sys.xml", entryFixture("sys.xml"));
    // The third attempt succeeds without resetting EntryMgr, so the two failures left no
    // half-built instance behind.
    EXPECT_EQ(EntryMgr::getInstance()->getSysValue(76).toInt(), 150);
    // One announcement over three attempts: only the successful one sends the event.
    EXPECT_EQ(announced.size(), 1u);
}
