// The help pages over fixture tables: the six tables by id and page, detail
// lines by topic and unlock, a table that fails to read, every link of the
// entries and lines, the controller's pages, a list page's rows, and the
// equipment page's ranges, kinds and order.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"
#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipView.h"
#include "features/guide/Module/raiders/raidersInfo/RaidersInfoItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainItem.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainView.h"
#include "features/guide/Module/raiders/vo/RaidersBattleCfg.h"
#include "features/guide/Module/raiders/vo/RaidersBuffCfg.h"
#include "features/guide/Module/raiders/vo/RaidersInfo.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "features/guide/Module/raiders/vo/RaidersMer.h"
#include "features/guide/Module/raiders/vo/RaidersShenqi.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::raiders::Manager::RaidersMgr;
using Module::raiders::raidersEquip::RaidersEquipView;

// Rows out of id order; id 4 twice (the later row stays); types 99, 100 and a
// negative one at the page boundary.
const char* const kMain = R"(<root>
  <item id="7" type="100" icon="1" title="Codex" des="c"/>
  <item id="4" type="1" icon="1" title="old" des="x"/>
  <item id="2" type="99" icon="2" title="Edge" des="e"/>
  <item id="4" type="3" icon="2" title="Topic" des="t"/>
  <item id="9" type="-5" icon="1" title="Negative" des="n"/>
  <item id="8" type="101" icon="1" title="Second" des="s"/>
</root>)";
// Topic 4's lines: one leading nowhere, one to the summoning (feature 13, level 30),
// one to the hero fragments; line 1 belongs to no topic yet (type 0).
const char* const kInfo = R"(<root>
  <item id="5" type="4" des="summon" sys_id="9"/>
  <item id="3" type="4" des="plain" sys_id="0"/>
  <item id="6" type="4" des="chips" sys_id="52"/>
  <item id="1" type="0" des="unset" sys_id="0"/>
  <item id="2" type="8" des="other" sys_id="0"/>
</root>)";
// The higher id comes first here and in the buff and battle tables below. A getter that kept file
// order would return 2, 1 for this table and fail the id checks.
const char* const kMer = R"(<root><item id="2" icon="2" name="B"/><item id="1" icon="1" name="A"/></root>)";
// Two artefacts name item 1011; the lower id is met first.
const char* const kShenqi = R"(<root>
  <item id="3" cfg="1011" hd_id="30"/>
  <item id="1" cfg="1011" hd_id="10"/>
  <item id="2" cfg="1012" hd_id="20"/>
</root>)";
const char* const kBuff = R"(<root><item id="3" icon="1" name="C"/><item id="1" icon="2" name="A"/></root>)";
const char* const kBattle = R"(<root><item id="5" name="E"/><item id="2" name="B"/></root>)";

// Reduces rows to their ids in the order given, so one comparison checks which rows came back and
// how they were sorted. Each row is dereferenced unchecked, so the list must hold no null
// pointers.
template <class T>
std::vector<int32_t> idsOf(const std::vector<std::shared_ptr<T>>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

// Every test starts from the six tables on disk and an account at level 10. The model reads the
// tables at the first getter call and not before, which lets a test still remove or replace a
// table after SetUp has run.
class Raiders : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        w.silentSocket = true;
        // Each text reads as "k" plus its own number, so 369 gives "k369".
        // KindLabelsAreTheKindTexts compares against these strings, so a change of pattern here
        // has to be made in its cases too.
        for (int32_t n : {369, 370, 371, 372, 1556}) w.texts.emplace_back(n, "k" + std::to_string(n));
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // When the base stage did not come up, no table is written and the level is left alone.
        // GoogleTest still runs TearDown in that case, so TearDown may rely on nothing that is set
        // below this line.
        if (!ready()) return;
        writeTable("sys.xml", "<sys/>");
        writeTable("sys_open.xml", R"(<root><item id="13" lv="30" dun="0"/></root>)");
        writeTable("main_role_index.xml", "<root/>");
        writeTable(RaidersMgr::MAIN_FILE, kMain);
        writeTable(RaidersMgr::INFO_FILE, kInfo);
        writeTable(RaidersMgr::MER_FILE, kMer);
        writeTable(RaidersMgr::SHENQI_FILE, kShenqi);
        writeTable(RaidersMgr::BUFF_FILE, kBuff);
        writeTable(RaidersMgr::BATTLE_FILE, kBattle);
        // Below the level 30 that sys_open.xml sets for feature 13, so the line leading to the
        // summoning starts out hidden. The level is a static that outlives the test, hence the
        // reset to 0 in TearDown.
        Config::AccountInfo::level = 10;
    }
    void TearDown() override {
        // The listeners capture this fixture and append to its events, so they are dropped before
        // the base class takes the stage down. An event raised during that work then finds no
        // listener here.
        mEvents.clear();
        Config::AccountInfo::level = 0;
        FeatureStage::TearDown();
    }
    // Writes under the same data path the model loads from. A second call for one file puts that
    // file back, which the test of the unreadable table uses to let the next load succeed.
    void writeTable(const std::string& file, const std::string& rows) {
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, rows);
    }
    // Records the bus events a link may raise, as "type payload".
    void listen(const std::vector<std::string>& types) {
        // Each listener copies its type, because the loop variable refers to a string in the
        // caller's temporary list, and that list is gone by the time an event arrives.
        for (const auto& type : types)
            mEvents +=
                GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                              const auto data = e ? e->data() : runtime::Value();
                                              // A missing event, a null or an undefined payload is
                                              // written as "-", so a bare bag event reads
                                              // "MERC_SHOW_BAG -", while area 33 with payload 88
                                              // reads "evt_show_content_33 88".
                                              events.push_back(type + " " + (data.isNullish() ? "-" : data.toString()));
                                          }));
    }
    std::vector<std::string> events;
    runtime::Subscriptions mEvents;
};

// The first page takes the types below 100, negative ones included: ids 2 (type 99), 4 (type 3)
// and 9 (type -5). The second takes id 7 with type 100 exactly and id 8 with 101.
TEST_F(Raiders, TablesListByIdAndSplitThePagesAt100) {
    auto& model = *RaidersMgr::getInstance();
    EXPECT_EQ(idsOf(model.getMianCfgs()), (std::vector<int32_t>{2, 4, 9}));
    EXPECT_EQ(idsOf(model.getMianCfgs2()), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(model.getMianCfgs()[1]->title, "Topic");
    EXPECT_EQ(idsOf(model.getMerCfgs()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(idsOf(model.getBuffCfg()), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(idsOf(model.getBattleCfg()), (std::vector<int32_t>{2, 5}));
    ASSERT_TRUE(model.getShenqiCfg(1011));
    EXPECT_EQ(model.getShenqiCfg(1011)->hd_id, 10);
    EXPECT_FALSE(model.getShenqiCfg(1009));
    // One entry per artefact row in id order, with repeats kept: rows 1, 2 and 3 give 1011, 1012,
    // 1011. A caller that needs distinct items has to remove the duplicates itself.
    EXPECT_EQ(model.getAllShenqiCfg(), (std::vector<int32_t>{1011, 1012, 1011}));
    EXPECT_TRUE(model.hasInit());
}

TEST_F(Raiders, InfoLinesFollowTheTopicAndTheUnlocks) {
    auto& model = *RaidersMgr::getInstance();
    EXPECT_EQ(idsOf(model.getInfoCfgs()), (std::vector<int32_t>{1}));
    model._type = 4;
    // The summoning opens at level 30.
    EXPECT_EQ(idsOf(model.getInfoCfgs()), (std::vector<int32_t>{3, 6}));
    Config::AccountInfo::level = 30;
    EXPECT_EQ(idsOf(model.getInfoCfgs()), (std::vector<int32_t>{3, 5, 6}));
    // No row has type 12, so the result is an empty list and not the lines of the topic chosen
    // before.
    model._type = 12;
    EXPECT_TRUE(model.getInfoCfgs().empty());
}

TEST_F(Raiders, ATableThatCannotBeReadLeavesTheLoadToBeDoneAgain) {
    // The file has to go before the first getter call, since that call reads the tables. Removed
    // any later, the battle rows would already be in memory and the test would show nothing.
    std::remove((bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH + RaidersMgr::BATTLE_FILE).c_str());
    auto& model = *RaidersMgr::getInstance();
    EXPECT_TRUE(model.getBattleCfg().empty());
    EXPECT_FALSE(model.hasInit());
    // As hasInit() stayed false, the next getter starts the load afresh and finds the restored
    // file. Marking the model as loaded after a failed read would leave the battle page empty from
    // then on.
    writeTable(RaidersMgr::BATTLE_FILE, kBattle);
    EXPECT_EQ(idsOf(model.getBattleCfg()), (std::vector<int32_t>{2, 5}));
    EXPECT_TRUE(model.hasInit());
}

TEST_F(Raiders, EachLinkRaisesItsContentWindowOrBusEvent) {
    using GameBase::Main::view::map::ContentPopDic;
    // Area 0 stands for a key that no area holds. Were either lookup to give 0, the expected event
    // would equal the one for an unknown key and the case would pass without a real target, hence
    // the two checks for a positive area.
    const int32_t summonArea = ContentPopDic::getTypeByKey(PopKey::YINGLING_ZHAOHUAN);
    const int32_t settingsArea = ContentPopDic::getTypeByKey(PopKey::UI_RAIDERS_MAIN);
    ASSERT_GT(summonArea, 0);
    ASSERT_GT(settingsArea, 0);
    auto area = [](int32_t type) { return "evt_show_content_" + std::to_string(type); };
    using Module::YingLingNew::Start::controller::YLCommonEvent;
    // An event outside this list goes unrecorded, so an empty expectation proves just that none of
    // these was raised. Area 0 is included to make links with an unknown key visible.
    listen({area(0), area(32), area(33), area(35), area(36), area(summonArea), area(settingsArea),
            YLCommonEvent::MERC_SHOW_TUJIAN, YLCommonEvent::MERC_SHOW_BAG});

    struct MainCase {
        int32_t id, type;
        std::vector<std::string> raised;
    };
    // Types 1, 3, 4 and 5 lead to fixed areas with fixed payloads, 2 raises none of the events
    // listened for, and 101 raises a bus event without payload. The remaining types are taken as
    // window keys: the area is looked up from the key and the key itself is the payload.
    const MainCase mains[] = {
        {11, 1, {"evt_show_content_33 88"}},
        {12, 2, {}},
        {13, 3, {"evt_show_content_32 87"}},
        {14, 4, {"evt_show_content_35 96"}},
        {15, 5, {"evt_show_content_36 97"}},
        {16, 101, {"MERC_SHOW_TUJIAN -"}},
        {17, PopKey::UI_RAIDERS_MAIN, {area(settingsArea) + " 86"}},
        {18, PopKey::YINGLING_ZHAOHUAN, {area(summonArea) + " 9"}},
        // No area holds these keys: the event of type 0, which nothing opens.
        {19, 5000, {"evt_show_content_0 5000"}},
        {20, -3, {"evt_show_content_0 -3"}},
    };
    for (const auto& c : mains) {
        SCOPED_TRACE(c.type);
        events.clear();
        // Cleared for each case because the model is shared between them. A type 3 entry must
        // leave its own id as the topic, here 13, which the info page then uses to choose its
        // lines; the other types must leave the 0 untouched.
        RaidersMgr::getInstance()->_type = 0;
        Module::raiders::vo::RaidersMainCfg row;
        row.id = c.id;
        row.type = c.type;
        Module::raiders::raidersView::RaidersMainItem::link(row);
        EXPECT_EQ(events, c.raised);
        EXPECT_EQ(RaidersMgr::getInstance()->_type, c.type == 3 ? c.id : 0);
    }

    struct InfoCase {
        int32_t sysId;
        std::vector<std::string> raised;
    };
    // Unlike a main entry, where type -3 still raises the event of area 0, a line with sys_id 0 or
    // below raises nothing. The link itself does not test the unlock: the summoning key raises its
    // event at level 10, although getInfoCfgs leaves such a line out.
    const InfoCase infos[] = {
        {0, {}},
        {-1, {}},
        {52, {"MERC_SHOW_BAG -"}},
        {PopKey::YINGLING_ZHAOHUAN, {area(summonArea) + " 9"}},
        {5000, {"evt_show_content_0 5000"}},
    };
    auto bag = Module::YingLingNew::YLCailiao::Manager::YLCailiaoMgr::getInstance();
    for (const auto& c : infos) {
        SCOPED_TRACE(c.sysId);
        events.clear();
        // Starts on tab 1 so that a change can be seen. The link with sys_id 52 must move the bag
        // to tab 2 as well as raise its event, and the other links must leave the tab alone.
        bag->_curTab = 1;
        Module::raiders::vo::RaidersInfo row;
        row.sys_id = c.sysId;
        Module::raiders::raidersInfo::RaidersInfoItem::link(row);
        EXPECT_EQ(events, c.raised);
        EXPECT_EQ(bag->_curTab, c.sysId == 52 ? 2 : 1);
    }
}

TEST_F(Raiders, TheControllerOpensEachPageOnceOnItsEvent) {
    using Ctrl = Module::raiders::Controler::RaidersCtrl;
    auto ctrl = Ctrl::getInstance();
    // The names stand in the order of Ctrl::Page, since the loop uses one index for both. A page
    // added or moved in that enum needs the same change here.
    const std::string classes[] = {"RaidersMainView",  "RaidersMainView2", "RaidersInfoView",  "RaidersMerView",
                                   "RaidersEquipView", "RaidersBuffView",  "RaidersBattleView"};
    for (int32_t i = 0; i < Ctrl::PAGES; ++i) {
        const auto page = static_cast<Ctrl::Page>(i);
        EXPECT_FALSE(ctrl->view(page));
        GameDispatcher::sendNotify(PopKey::showEvent(Ctrl::keys()[page]), runtime::Value(42));
        ASSERT_TRUE(ctrl->view(page));
        EXPECT_EQ(ctrl->view(page)->className(), classes[i]);
        EXPECT_EQ(ctrl->view(page)->key(), Ctrl::keys()[page]);
        const auto first = ctrl->view(page);
        // The first event carried 42 and this one carries nothing; both are accepted. The page is
        // already held, so the event must reuse it and not build a second view.
        GameDispatcher::sendNotify(PopKey::showEvent(Ctrl::keys()[page]));
        EXPECT_EQ(ctrl->view(page), first);
    }
    ctrl->disposeViewResource();
    EXPECT_FALSE(ctrl->view(Ctrl::MAIN));
}

TEST_F(Raiders, AListPageListsItsEntriesOnceItsCellLayoutsAreIn) {
    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    bundle.write(ui + "welfare/welfare_cz.ui", uiFile(R"(<view><component type="Sprite" name="page">
      <component type="Label" name="_N_label_act1" text="a" x="0" y="0" width="10" height="10"/>
      <component type="Label" name="_N_label_act2" text="b" x="0" y="0" width="10" height="10"/>
      </component></view>)"));
    bundle.write(ui + "raiders/raiders_main.ui",
                 uiFile(R"(<view><component type="Sprite" name="cell"></component></view>)"));
    auto page = std::make_shared<Module::raiders::raidersView::RaidersMainView>();
    // The list exists once the layouts have loaded, which takes turns of the event loop. The check
    // is fatal because the lines after it dereference the list.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->list() != nullptr; }));
    const auto& items = page->list()->DataProvider()->data();
    ASSERT_TRUE(items);
    std::vector<int32_t> ids;
    // An item that does not hold a main row unboxes to null and is skipped, so a wrongly boxed
    // entry shows up as a missing id in the comparison and not as a crash.
    for (const auto& item : *items)
        if (const auto* row = item.unbox<std::shared_ptr<Module::raiders::vo::RaidersMainCfg>>())
            ids.push_back((*row)->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 9}));
    EXPECT_EQ(page->list()->x(), 27);
    EXPECT_EQ(page->list()->y(), 22);
    page->dispose();
}

TEST_F(Raiders, ThePagesGoBackToThePoolAndComeOutOfItAgain) {
    using Ctrl = Module::raiders::Controler::RaidersCtrl;
    auto ctrl = Ctrl::getInstance();
    auto open = [&](Ctrl::Page page) {
        GameDispatcher::sendNotify(PopKey::showEvent(Ctrl::keys()[page]));
        return ctrl->view(page);
    };
    const auto first = open(Ctrl::MAIN);
    first->splitBorn();
    EXPECT_EQ(ctrl->view(Ctrl::MAIN), first);
    // After splitBack the controller no longer holds the page, though the pool does. The next show
    // event takes the same object out again, so any state a page keeps between showings has to be
    // reset by the page.
    first->splitBack();
    EXPECT_FALSE(ctrl->view(Ctrl::MAIN));
    EXPECT_EQ(open(Ctrl::MAIN), first);
    first->splitBack();
    // The pool keeps one page: the second main page's pushes the first out.
    open(Ctrl::MAIN2)->splitBack();
    const auto again = open(Ctrl::MAIN);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    ctrl->disposeViewResource();
}

TEST_F(Raiders, TheEquipmentPageRebuildsOnBagChangesWhileShown) {
    // The rows differ in id, level and the shown flag alone; both types are fixed at 1, so the
    // list that comes out depends on nothing else.
    auto equipment = [](int32_t id, int32_t level, int32_t shown) {
        runtime::Map row{{"id", id},
                         {"name", "e" + std::to_string(id)},
                         {"type_1", 1},
                         {"type_2", 1},
                         {"level", level},
                         {"quality", 3},
                         {"show_tujian", shown}};
        return runtime::Value::object(std::move(row));
    };
    // Each row tests one limit of the range 100 to 140: 1020 sits on the lower end, 1021 is one
    // above the top, 1022 is in range but not shown, 1011 is an artefact one level short, and 1012
    // is an artefact in range.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({equipment(1020, 100, 1), equipment(1021, 141, 1), equipment(1022, 120, 0),
                            equipment(1011, 99, 1), equipment(1012, 130, 1)}));
    auto view = std::make_shared<RaidersEquipView>();
    EXPECT_TRUE(view->rows().empty());
    // The view was built directly and has not come out of the pool, so it counts as hidden and a
    // bag change must not make it build rows.
    GameDispatcher::sendNotify(Module::Item::ItemEvent::ITEM_CHANGE);
    EXPECT_TRUE(view->rows().empty());
    view->OnGetFromPool();
    GameDispatcher::sendNotify(Module::Item::ItemEvent::ITEM_CHANGE);
    // No hero in line-up 1: levels 100 to 140, the artefact 1012 first.
    std::vector<int32_t> ids;
    for (const auto& row : view->rows()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1012, 1020}));
    // Leaving the pool and returning to it are paired, so the view is put back before it is
    // disposed and does not end while still counted as shown.
    view->OnPutIntoPool();
    view->dispose();
}

// A plain TEST, as rangeOf works from its arguments and needs no stage. It has its own suite name
// because GoogleTest does not allow TEST and TEST_F to share one.
TEST(RaidersEquipRanges, LabelsChooseKindAndLevelRange) {
    struct Case {
        std::string label;
        int32_t average, low, high;
    };
    // A listed band such as "51~100" gives its own limits whatever the average. Other labels,
    // "301~350" among them, go by the average: low is the average less 20 but at least 100, and
    // high is 40 above low. So 130 gives 110 to 150, and 110 gives 100 to 140.
    const Case cases[] = {
        {"", 110, 100, 140},          {"", 130, 110, 150},      {"", 0, 100, 140},
        {"1~50", 130, 1, 50},         {"51~100", 0, 51, 100},   {"251~300", 0, 251, 300},
        {"Team band", 200, 180, 220}, {"301~350", 0, 100, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label + " " + std::to_string(c.average));
        const auto range = RaidersEquipView::rangeOf(c.label, c.average);
        EXPECT_EQ(range.low, c.low);
        EXPECT_EQ(range.high, c.high);
    }
}

TEST_F(Raiders, KindLabelsAreTheKindTexts) {
    // The kinds do not follow the text numbers: 371 is kind 4 and 372 is kind 3. A label that
    // matches none of the four gives 0, which order() takes as every kind.
    const std::pair<std::string, int32_t> cases[] = {{"k369", 1}, {"k370", 2},    {"k371", 4},
                                                     {"k372", 3}, {"Weapons", 0}, {"", 0}};
    for (const auto& [label, kind] : cases) EXPECT_EQ(RaidersEquipView::kindOf(label), kind) << label;
}

TEST_F(Raiders, EquipmentOrdersArtefactsThenLevelCareerKindAndStat) {
    using Module::Item::Record::ItemCfg;
    auto cfg = [](int32_t id, int32_t level, int32_t career, int32_t kind, int32_t stat, int32_t shown = 1) {
        auto item = std::make_shared<ItemCfg>();
        item->id = id;
        item->level = level;
        item->career = career;
        item->type_2 = kind;
        // The stat goes into the field that belongs to the kind: attack for 1, defence for 2,
        // health for the others. Among otherwise equal rows the higher value leads, as with 4
        // (attack 80) before 3 (attack 50).
        item->att = kind == 1 ? stat : 0;
        item->def = kind == 2 ? stat : 0;
        item->hp = kind != 1 && kind != 2 ? stat : 0;
        item->show_tujian = shown;
        return item;
    };
    const std::vector<std::shared_ptr<ItemCfg>> table = {
        cfg(1, 100, 0, 2, 10),      // career 0, kind 2
        cfg(2, 100, 0, 1, 10),      // career 0, kind 1: before 1
        cfg(3, 100, 2, 1, 50),      // career 2 first of the listed careers
        cfg(4, 100, 2, 1, 80),      // higher attack first
        cfg(5, 100, 7, 3, 1),       // a career not in the order: before every listed one
        cfg(6, 120, 4, 1, 1),       // higher level first
        cfg(7, 90, 1, 4, 1),        // an artefact, though of a lower level
        cfg(8, 100, 1, 1, 5),       // career 1 after 5 and 3
        cfg(9, 100, 3, 1, 5),       // career 3 after 2
        cfg(10, 130, 0, 1, 99, 0),  // not shown in the help
        cfg(11, 100, 0, 1, 10),     // equal to 2: keeps table order
    };
    RaidersEquipView view;
    auto ids = [](const std::vector<std::shared_ptr<ItemCfg>>& rows) {
        std::vector<int32_t> out;
        for (const auto& row : rows) out.push_back(row->id);
        return out;
    };
    // Artefact 7 leads at level 90, which also shows that order() applies no level range. Then
    // comes 6 at level 120, and the level 100 rows follow by career: 5, then 4 and 3, 9, 8, and
    // last 2, 11 and 1. Id 42 matches no row and has no effect.
    EXPECT_EQ(ids(view.order(table, 0, {7, 42})), (std::vector<int32_t>{7, 6, 5, 4, 3, 9, 8, 2, 11, 1}));
    EXPECT_EQ(ids(view.order(table, 1, {})), (std::vector<int32_t>{6, 4, 3, 9, 8, 2, 11}));
    EXPECT_EQ(ids(view.order(table, 2, {})), (std::vector<int32_t>{1}));
    // The shown flag outweighs the artefact list: item 10 is named as an artefact but has the flag
    // at 0, so it stays out.
    EXPECT_TRUE(view.order({cfg(10, 1, 0, 1, 1, 0)}, 0, {10}).empty());
    view.dispose();
}

}  // namespace
