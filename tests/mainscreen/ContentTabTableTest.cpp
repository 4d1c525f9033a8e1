// The content tab table: rows by type, the tab marked by a request, the tab
// lists built from the features' state, lookups by page key across the table
// and tabs added or removed at run time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudage.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicActivityAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicArenaAsks.h"
#include "tests/support/GameFolders.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TempDir.h"

using common::Seams::Seam;
using GameBase::Main::event::ShowContentEvent;
using GameBase::Main::view::map::ContentEntry;
using GameBase::Main::view::map::ContentPopDic;
using GameBase::Main::view::map::ContentPopDicActivityAsks;
using GameBase::Main::view::map::ContentPopDicArenaAsks;

namespace {

// The arena's and the activity registry's states the run-time tabs are built from.
struct FeatureStates : ContentPopDicArenaAsks, ContentPopDicActivityAsks {
    // The fixture fills these answers in and the table reads them through its two seams. Both
    // flags start false and the set starts empty, so a test that sets nothing sees the closed
    // state of each feature.
    bool isStartArena() override { return arenaStarted; }
    bool hasCompetency() override { return competent; }
    // Both activity questions are answered from the one set, so an id in running counts as begun
    // and as open at once. A test here cannot tell which of the two the table asked.
    bool activityIsBegin(int32_t id) override { return running.count(id) > 0; }
    bool isActivityOpenById(int32_t id) override { return running.count(id) > 0; }
    bool arenaStarted = false;
    bool competent = false;
    std::set<int32_t> running;
};

// A null entry gives an empty list, the same as an entry without tabs. Where the difference
// matters, a test has to check the pointer as well.
std::vector<int32_t> keysOf(const ContentEntry* entry) {
    std::vector<int32_t> keys;
    if (entry)
        for (const auto& tab : entry->tabs) keys.push_back(tab->key);
    return keys;
}

// Unlike keysOf this reads the entry without a null check, so it may only be given a type that has
// a row.
std::vector<int32_t> selectedOf(const ContentEntry* entry) {
    std::vector<int32_t> keys;
    for (const auto& tab : entry->tabs)
        if (tab->isSelected) keys.push_back(tab->key);
    return keys;
}

class ContentTabTable : public ::testing::Test {
protected:
    // The tables are written and the seams filled before the content table is reset, so the first
    // lookup of a test builds it from this test's texts, flags and activities.
    void SetUp() override {
        testsupport::enterGameFolders(bundle, user);
        invitations(true);
        Seam<ContentPopDicArenaAsks>::provide(states);
        Seam<ContentPopDicActivityAsks>::provide(states);
        ContentPopDic::resetTable();
    }
    // The content table is static and would carry registered tabs, marks and counts into the next
    // test, so it is reset here too. The two folders are members and live until after this has
    // run, so they still exist when the game leaves them.
    void TearDown() override {
        Seam<ContentPopDicArenaAsks>::withdraw();
        Seam<ContentPopDicActivityAsks>::withdraw();
        ContentPopDic::resetTable();
        testsupport::leaveGameFolders();
    }
    // Writes the three config tables: rules go into sys_open as they stand, and open becomes the
    // value 1 or 0 of item 166. Both singletons are then dropped, because they could go on
    // answering from what was loaded before. The content table is not reset here, so lists
    // requested afterwards have to notice the change on their own.
    void invitations(bool open, const std::string& rules = "") {
        bundle.write("Assets/Config/LoadJIT/sys_open.xml", "<data>" + rules + "</data>");
        bundle.write("Assets/Config/LoadJIT/main_role_index.xml", "<data/>");
        bundle.write("Assets/Config/LoadJIT/sys.xml",
                     std::string("<data><item id=\"166\" value=\"") + (open ? "1" : "0") + "\"/></data>");
        GameBase::LoadMgr::FileLoader::resetInstance();  // reads the table again
        GameBase::GameMain::Model::EntryMgr::resetInstance();
    }
    // Replaces the whole set, so activities of an earlier case do not stay on.
    void running(std::set<int32_t> ids) { states->running = std::move(ids); }

    // The fixture and both seams share this one object. A test can therefore change a flag after
    // SetUp and the next question from the table gets the new answer.
    std::shared_ptr<FeatureStates> states = std::make_shared<FeatureStates>();
    testsupport::TempDir bundle;
    testsupport::TempDir user;
};

TEST_F(ContentTabTable, RowsGiveTabsDefaultPageAndTitles) {
    testsupport::ScopedTexts texts({{1039, "Equip"}, {1642, "Wash"}});
    ContentPopDic::resetTable();  // titles are read when the table is built
    struct Case {
        int32_t type;
        int32_t defaultKey;
        std::vector<int32_t> keys;
    };
    // The default page is not simply the first tab: type -100 lists -1 and then 1, and opens 1. An
    // empty key list stands for a type without a row.
    const Case cases[] = {
        {-100, 1, {-1, 1}},
        {1, 35, {35}},
        {8, 36, {36, 118, 119, 121, 57}},
        {30, 137, {137, 79, 76, 75}},
        {1100, 1100, {1100, 130, 1118, 1119}},
        {2002, 2002, {2002, 255, 2200, 72}},
        {20, 0, {}},  // no row: nothing opens
        {22, 0, {}},
        {1101, 0, {}},
        {1103, 0, {}},
    };
    for (const auto& c : cases) {
        const ContentEntry* entry = ContentPopDic::getTypeArr(c.type, -1);
        // An empty key list doubles as the expectation of a null entry. This works only because
        // each listed type that has a row also has at least one tab; a row without tabs would need
        // a field of its own.
        EXPECT_EQ(entry != nullptr, !c.keys.empty()) << c.type;
        EXPECT_EQ(keysOf(entry), c.keys) << c.type;
        if (entry) { EXPECT_EQ(entry->defaultKey, c.defaultKey) << c.type; }
        if (entry) { EXPECT_EQ(entry->titleImage, 1) << c.type; }
    }
    // Tab 0 of type 8 is key 36 and tab 2 is key 119, so the two names show that texts 1039 and
    // 1642 reach the right tabs.
    const ContentEntry* equip = ContentPopDic::getTypeArr(8, -1);
    EXPECT_EQ(equip->tabs[0]->name, "Equip");
    EXPECT_EQ(equip->tabs[2]->name, "Wash");
    EXPECT_EQ(ContentPopDic::getTypeArr(9, -1)->tabs[3]->name, "传递属性");  // a title kept in the table itself

    // The totals cover the rows not listed above: a row or tab that is added or lost changes 75 or
    // 151 even if no case names it. Whoever changes the table on purpose has to adjust these
    // numbers.
    size_t tabs = 0;
    for (const auto& row : ContentPopDic::KEY_MAP_DIC()) tabs += row.entry.tabs.size();
    EXPECT_EQ(ContentPopDic::KEY_MAP_DIC().size(), 75u);
    EXPECT_EQ(tabs, 151u);
}

// The three requests build on each other, since the marks live in the table between calls. The
// first marks 119, the second asks for no tab and finds 119 still marked, the third moves the mark
// to 36 and must clear 119. In another order the middle line would prove nothing.
TEST_F(ContentTabTable, ARequestMarksOnlyItsTab) {
    EXPECT_EQ(selectedOf(ContentPopDic::getTypeArr(8, 119)), std::vector<int32_t>{119});
    EXPECT_EQ(selectedOf(ContentPopDic::getTypeArr(8, -1)), std::vector<int32_t>{119});  // -1 keeps the marks
    EXPECT_EQ(selectedOf(ContentPopDic::getTypeArr(8, 36)), std::vector<int32_t>{36});
}

TEST_F(ContentTabTable, RunTimeListsFollowTheFeatures) {
    struct Case {
        const char* what;
        int32_t type;
        std::set<int32_t> activities;
        bool arenaStarted;
        bool competent;
        std::vector<int32_t> keys;
        int32_t defaultKey;
        // Open unless a case says otherwise; only the case with closed invitations names this
        // field.
        bool invitations = true;
    };
    // The arena cases separate two conditions. Key 1905 needs both a started arena and the
    // qualification: it is missing when only competent is set and also when only the arena has
    // started. The other added keys, 1906, 1907 and 1908, need just the start. Closing the
    // invitations takes 66 and 67 off the welfare list, and its default stays 45 although that is
    // the fourth tab.
    const Case cases[] = {
        {"no diamond activity", 37, {}, false, false, {}, 0},
        {"two diamond activities", 37, {34, 86}, false, false, {100, 124}, 100},
        {"arena not started", 3, {}, false, true, {1900, 1902, 1903}, 1900},
        {"arena started", 3, {}, true, true, {1900, 1902, 1905, 1906, 1907, 1903, 1908}, 1900},
        {"arena started, not qualified", 3, {}, true, false, {1900, 1902, 1906, 1907, 1903, 1908}, 1900},
        {"welfare, invitations open", 6, {}, false, false, {117, 320, 61, 45, 300, 66, 67}, 45},
        {"welfare, invitations closed", 6, {}, false, false, {117, 320, 61, 45, 300}, 45, false},
        {"ranking 43 and 74", 47, {43, 74}, false, false, {330, 331, 333, 332, 336}, 330},
        {"ranking none", 47, {}, false, false, {}, 0},
        {"summoning 49", 55, {49}, false, false, {350, 352}, 350},
    };
    // The content table is not reset between the cases, so each lookup has to build its list anew
    // from the current state. A list kept from the case before would fail here, for example when
    // the arena starts.
    for (const auto& c : cases) {
        invitations(c.invitations);
        running(c.activities);
        states->arenaStarted = c.arenaStarted;
        states->competent = c.competent;
        const ContentEntry* entry = ContentPopDic::getTypeArr(c.type, -1);
        // A run-time type whose list is empty still has an entry, with default key 0, while a type
        // without a row gives null. The check ends the test on null because the next lines read
        // through the pointer.
        ASSERT_NE(entry, nullptr) << c.what;
        EXPECT_EQ(keysOf(entry), c.keys) << c.what;
        EXPECT_EQ(entry->defaultKey, c.defaultKey) << c.what;
    }
}

// Without the arena or the activity registry every condition is false.
TEST_F(ContentTabTable, RunTimeListsWithoutTheFeaturesAreTheClosedOnes) {
    // Taken while the providers are still there and answer false to everything, this is the list
    // that the lookup without providers has to match.
    const std::vector<int32_t> closedArena = keysOf(ContentPopDic::getTypeArr(3, -1));
    Seam<ContentPopDicArenaAsks>::withdraw();
    Seam<ContentPopDicActivityAsks>::withdraw();
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(3, -1)), closedArena);
    // Each tab of types 37 and 47 hangs on some activity, so nothing is left of them. Type 55
    // below keeps 350, which needs none.
    for (int32_t type : {37, 47})
        EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(type, -1)), std::vector<int32_t>{}) << type;
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(55, -1)), std::vector<int32_t>{350});
}

// The lists of run-time types are rebuilt at each request, but their tab records are kept by key.
// Without that a badge count would be lost whenever a list is asked for again.
TEST_F(ContentTabTable, RunTimeRecordsAreSharedByKeyAndKeepTheirCounts) {
    auto* welfare = ContentPopDic::getTypeArr(6, -1);
    auto record = welfare->tabs[3];
    // Position 3 follows from the welfare order 117, 320, 61, 45. The test stops here if that
    // order changes, since the checks below would then be about another tab.
    ASSERT_EQ(record->key, 45);
    // The count serves as a marker: a record made anew by the rebuild would not carry the 2.
    record->msgNum = 2;
    EXPECT_EQ(ContentPopDic::getTypeArr(6, -1)->tabs[3], record);  // rebuilt, same record
    // The key alone picks the record, so asking with a different name still gives the one that
    // exists.
    EXPECT_EQ(ContentPopDic::getKeyObject(45, "renamed"), record);
    EXPECT_EQ(record->msgNum, 2);
    // The static row of type 18 has a record of its own.
    EXPECT_NE(ContentPopDic::getTypeArr(18, -1)->tabs[0], record);
}

TEST_F(ContentTabTable, PageKeysAreFoundAcrossTheTableInTableOrder) {
    struct Case {
        int32_t key;
        int32_t type;
    };
    // Keys in several rows answer the first row of the table.
    const Case cases[] = {{36, 8}, {9999, 0}, {45, 6}, {255, 2}, {75, 30}, {-1, -100}, {1117, 1102}, {99, 37}};
    for (const auto& c : cases) EXPECT_EQ(ContentPopDic::getTypeByKey(c.key), c.type) << c.key;
    // This check looks at one type only: 119 belongs to type 8, type 9 has a row without it, and
    // type 20 has no row, which gives false as well.
    EXPECT_TRUE(ContentPopDic::isContentKey(119, 8));
    EXPECT_FALSE(ContentPopDic::isContentKey(119, 9));
    EXPECT_FALSE(ContentPopDic::isContentKey(119, 20));
}

// Type 43 starts with the single tab 98 and the list grows step by step: 98, then 98 500, then 501
// 98 500, then 501 98 500 502. An index past the end appends, just as -1 does.
TEST_F(ContentTabTable, TabsRegisteredAndRemovedAtRunTime) {
    // A key the type already has is not added a second time.
    ContentPopDic::registerTabToType(98, "double", 43, 0);  // already there
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(43, -1)), std::vector<int32_t>{98});
    ContentPopDic::registerTabToType(500, "end", 43, 5);  // past the end
    ContentPopDic::registerTabToType(501, "front", 43, 0);
    ContentPopDic::registerTabToType(502, "last", 43, -1);
    ContentPopDic::registerTabToType(503, "nowhere", 20, 0);  // no row
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(43, -1)), (std::vector<int32_t>{501, 98, 500, 502}));
    EXPECT_EQ(ContentPopDic::getTypeArr(43, -1)->tabs[0]->name, "front");
    // The first call removes the tab. The second finds it gone and the third names a type without
    // a row, and neither changes anything.
    ContentPopDic::unRegisterTabKey(98, 43);
    ContentPopDic::unRegisterTabKey(98, 43);
    ContentPopDic::unRegisterTabKey(98, 20);
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(43, -1)), (std::vector<int32_t>{501, 500, 502}));
}

// A tab registered on a run-time type stays through the rebuilds, at its
// place among the built tabs, until it is removed.
TEST_F(ContentTabTable, TabsRegisteredOnRunTimeListsOutliveTheirRebuilds) {
    // Activity 33 contributes key 99, so type 37 has one built tab that the registered one has to
    // stand in front of.
    running({33});
    ContentPopDic::registerTabToType(98, "first", 37, 0);
    ContentPopDic::registerTabToType(98, "again", 37, 0);  // already there
    // Registered with -1 on a list that grows from three built tabs to seven, so the tab must stay
    // behind the last one and not at a fixed index.
    ContentPopDic::registerTabToType(600, "tail", 3, -1);
    // Copies the shared pointer, so the record can still be compared after the list it came from
    // has been rebuilt several times.
    auto record = ContentPopDic::getTypeArr(37, -1)->tabs[0];
    record->msgNum = 3;
    struct Case {
        const char* what;
        int32_t type;
        std::set<int32_t> activities;
        bool arenaStarted;
        std::vector<int32_t> keys;
        int32_t defaultKey;
    };
    // The default page comes from the built tabs: it is 99 even though 98 stands first, and 0 when
    // 98 is the only tab left.
    const Case cases[] = {
        {"its activity", 37, {33}, false, {98, 99}, 99},
        {"more activities", 37, {33, 34, 86}, false, {98, 99, 100, 124}, 99},
        {"no activity", 37, {}, false, {98}, 0},
        {"arena not started", 3, {}, false, {1900, 1902, 1903, 600}, 1900},
        {"arena started", 3, {}, true, {1900, 1902, 1905, 1906, 1907, 1903, 1908, 600}, 1900},
    };
    for (const auto& c : cases) {
        running(c.activities);
        states->arenaStarted = c.arenaStarted;
        states->competent = true;
        const ContentEntry* entry = ContentPopDic::getTypeArr(c.type, -1);
        EXPECT_EQ(keysOf(entry), c.keys) << c.what;
        EXPECT_EQ(entry->defaultKey, c.defaultKey) << c.what;
    }
    // The last case left no activity running, so 98 is the only tab of type 37 and sits at index
    // 0.
    const auto& kept = ContentPopDic::getTypeArr(37, 98)->tabs[0];
    EXPECT_EQ(kept, record);  // the same record: its name, badge and mark last
    EXPECT_EQ(kept->name, "first");
    EXPECT_EQ(kept->msgNum, 3);
    EXPECT_TRUE(ContentPopDic::isContentKey(98, 37));

    // Once removed, the tab must not come back with the next rebuild: activity 33 brings only its
    // own key 99.
    ContentPopDic::unRegisterTabKey(98, 37);
    running({33});
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(37, -1)), std::vector<int32_t>{99});
    ContentPopDic::registerTabToType(98, "first", 37, 0);
    ContentPopDic::resetTable();  // forgets what was registered
    EXPECT_EQ(keysOf(ContentPopDic::getTypeArr(37, -1)), std::vector<int32_t>{99});
}

TEST_F(ContentTabTable, TheTowerTabsNeedTheirFeaturesUnlocked) {
    using GameBase::GameMain::Model::EntryMgr;
    using GameBase::Main::model::PanelJumpJudage;
    testsupport::ScopedTexts texts({{1155, " locked"}});
    // Feature 19 is the only one with a rule, and it needs level 99. The tip expected below is its
    // enopen_des followed by text 1155.
    invitations(true, R"(<item id="19" lv="99" dun="0" sort="0" open_des="" enopen_des="Level 99"/>)");
    std::vector<std::string> tips;
    // Writes each tip down as its kind, a colon and its text. It keeps a reference to the vector,
    // which is declared before it and so outlives it.
    struct Tips : GameBase::GameMain::Model::EntryMgrUiAsks {
        explicit Tips(std::vector<std::string>& tips) : tips(tips) {}
        void showTip(const std::string& kind, const runtime::Value& text, bool, double, double) override {
            tips.push_back(kind + ":" + text.toString());
        }
        std::vector<std::string>& tips;
    };
    // Held by pointer so that the provider can be ended before the tips are compared, not only at
    // the end of the test.
    auto shown = std::make_unique<common::Seams::ScopedProvider<GameBase::GameMain::Model::EntryMgrUiAsks>>(
        std::make_shared<Tips>(tips));
    EXPECT_FALSE(PanelJumpJudage::canOpen(75));  // feature 19 locked
    EXPECT_TRUE(PanelJumpJudage::canOpen(76));   // feature 18 has no rule
    EXPECT_TRUE(PanelJumpJudage::canOpen(63));
    shown.reset();
    // One tip for three checks: the refused tab warned once and the two that may open said
    // nothing.
    EXPECT_EQ(tips, std::vector<std::string>{"WarnTip:Level 99 locked"});
}

TEST(ShowContentEvent, NamesGiveTheirTypeNumber) {
    struct Case {
        std::string name;
        int32_t type;
    };
    // The number is whatever follows the prefix, with its minus sign. Text that is no number, or
    // nothing at all, gives 0.
    const Case cases[] = {{"evt_show_content_1101", 1101},
                          {"evt_show_content_-100", -100},
                          {"evt_show_content_abc", 0},
                          {"evt_show_content_", 0},
                          {ShowContentEvent::EVENT_SHOW_CONTENT_SKILL_TALENT_PREVIEW, 53},
                          {ShowContentEvent::EVENT_SHOW_CONTENT_PVP, 3}};
    for (const auto& c : cases) EXPECT_EQ(ShowContentEvent::getType(c.name), c.type) << c.name;
}

}  // namespace
