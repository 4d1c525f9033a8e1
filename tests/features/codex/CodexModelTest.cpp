// The codex models over fixture tables: the chapter queries with their counts
// and kinds, and the older codex's entries, badge, groups and counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/codex/Module/tujian/cmd/TuJianCmd.h"
#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"

namespace {

using ::common::Events::GameDispatcher;
using Module::tujian::cmd::TuJianCmd;
using Module::tujian::message::TuJianMessage;
using Module::tujian::model::TuJianProxy;
using Module::tujian2::manager::Tujian2Mgr;

// Chapter 2 comes first in the file: chapters go by id all the same. Chapter 3
// holds only a hidden row; chapter 4 only "def" rows, one hero twice.
const char* const kChapters = R"(<data>
  <item id="2" sort="1" cfg="21" is_show="1" name="Second" attri="hp"/>
  <item id="2" sort="2" cfg="22" is_show="1" name="Second" attri="att"/>
  <item id="1" sort="1" cfg="11" is_show="1" name="First" attri="att"/>
  <item id="1" sort="2" cfg="12" is_show="1" name="First" attri="crit"/>
  <item id="1" sort="3" cfg="13" is_show="0" name="First" attri="att"/>
  <item id="3" sort="1" cfg="31" is_show="0" name="Hidden" attri="att"/>
  <item id="4" sort="1" cfg="41" is_show="1" name="Walls" attri="def"/>
  <item id="4" sort="2" cfg="41" is_show="1" name="Walls" attri="def"/>
</data>)";

// File order is 2, 1, 3, so a result in id order proves sorting. Group 3 shares heroes 11 and 41
// with group 1 and 22 with group 2, which lets one collected set complete one group or two.
const char* const kGroups = R"(<data>
  <item id="2" yingLing1Id="21" xianShiId1="21" yingLing2Id="22" xianShiId2="22" yingLing3Id="11" xianShiId3="11" attributeType="hp" attributeValue="50" zuHeName="Two"/>
  <item id="1" yingLing1Id="11" xianShiId1="11" yingLing2Id="12" xianShiId2="12" yingLing3Id="41" xianShiId3="41" attributeType="att" attributeValue="10" zuHeName="One"/>
  <item id="3" yingLing1Id="11" xianShiId1="11" yingLing2Id="22" xianShiId2="22" yingLing3Id="41" xianShiId3="41" attributeType="crit" attributeValue="5" zuHeName="Three"/>
</data>)";

// Sets just the id and the state; the other fields stay as the message's constructor leaves them.
std::shared_ptr<Socket::tujian::SCMD3001> entry(int32_t id, int32_t state) {
    auto msg = std::make_shared<Socket::tujian::SCMD3001>();
    msg->a_id = Socket::Int16(static_cast<int16_t>(id));
    msg->d_state = Socket::Int8(static_cast<int8_t>(state));
    return msg;
}

class CodexModel : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        // Text n reads "tn", so an expected "t258" shows directly which text id the code looked
        // up.
        for (int32_t n : {257, 258, 259, 260, 261, 1618, 1619, 1620, 1621})
            w.texts.emplace_back(n, "t" + std::to_string(n));
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // Both tables have to be in place before a test makes its first query, since the models
        // read them from the bundle.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + Tujian2Mgr::CFG_FILE, kChapters);
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + TuJianProxy::GROUP_FILE, kGroups);
        // Records the four notifications in order of arrival, with the payload beside the type.
        // The type pointer is captured by value, as the loop variable changes on each round; a
        // missing event is stored as a null value.
        for (const char* type :
             {TuJianMessage::tuJianAddItem, TuJianMessage::tuJianItemUpdate, TuJianMessage::tuJianUpdateList,
              GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE})
            mEvents += GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                                     events.emplace_back(type, e ? e->data() : runtime::Value());
                                                 }));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they go before the base class takes the stage
        // down; a notification sent in between would otherwise still write into events.
        mEvents.clear();
        FeatureStage::TearDown();
    }
    static Tujian2Mgr& codex() { return *Tujian2Mgr::getInstance(); }
    // "id:own/tot" per chapter of the kind.
    static std::vector<std::string> chapters(int32_t kind) {
        std::vector<std::string> out;
        for (const auto& row : codex().getAllChap(kind))
            out.push_back(std::to_string(row->id) + ":" + std::to_string(row->own) + "/" + std::to_string(row->tot));
        return out;
    }
    // Payloads of one type as text, in arrival order; a null payload reads "null", so it still
    // counts in the size.
    std::vector<std::string> names(const std::string& type) const {
        std::vector<std::string> out;
        for (const auto& [t, v] : events)
            if (t == type) out.push_back(v.isNull() ? "null" : v.toString());
        return out;
    }

    // Grows over the whole test. A test that wants to count from a certain point clears it there.
    std::vector<std::pair<std::string, runtime::Value>> events;
    runtime::Subscriptions mEvents;
};

TEST_F(CodexModel, ChaptersByKindCountExactConfigsOnce) {
    using S = std::vector<std::string>;
    EXPECT_EQ(chapters(1), (S{"1:0/2", "2:0/2", "4:0/2"})) << "nothing collected; hidden rows and chapters left out";
    // The repeated 11 counts once: chapter 1 shows rows 11 and 12 and owns 1 of 2. Chapter 4 holds
    // 41 in two rows and both count, giving 2/2. 99 is in no chapter and changes nothing. Under a
    // narrower kind, totals cover that kind's rows alone, so chapter 1 is 1/1 for attack, and a
    // chapter without such rows is left out.
    codex()._hasArr = {11, 11, 41, 99};
    const std::vector<std::tuple<int32_t, S>> cases = {
        {Tujian2Mgr::KIND_ALL, {"1:1/2", "2:0/2", "4:2/2"}},
        {Tujian2Mgr::KIND_ATT, {"1:1/1", "2:0/1"}},
        {Tujian2Mgr::KIND_DEF, {"4:2/2"}},
        {Tujian2Mgr::KIND_HP, {"2:0/1"}},
        {Tujian2Mgr::KIND_OTHER, {"1:0/1"}},
        {7, {}},
    };
    for (const auto& [kind, expected] : cases) EXPECT_EQ(chapters(kind), expected) << "kind " << kind;
}

// getChap writes its counts into the chapter's first matching row and returns that shared row. A
// caller that needs the counts after another query has to copy them first.
TEST_F(CodexModel, ChapterQueriesShareTheFirstRowsAndMissWithoutRows) {
    codex()._hasArr = {11};
    auto all = codex().getChap(1, Tujian2Mgr::KIND_ALL);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->name, "First");
    EXPECT_EQ(all->tot, 2);
    // The same row heads chapter 1 of kind 2: its counts now are kind 2's.
    auto att = codex().getChap(1, Tujian2Mgr::KIND_ATT);
    // Shared pointers compare by address, so this checks that it is the same object and not an
    // equal one.
    EXPECT_EQ(att, all);
    // Of chapter 1's shown rows just 11 has "att", so the total that was 2 above now reads 1
    // through the older pointer.
    EXPECT_EQ(all->tot, 1);
    // Chapter 4 exists but has no attack row, and chapter 9 does not exist: both miss in the same
    // way, with a null chapter or an empty list.
    EXPECT_FALSE(codex().getChap(4, Tujian2Mgr::KIND_ATT));
    EXPECT_TRUE(codex().getChapInfo(4, Tujian2Mgr::KIND_ATT).empty());
    EXPECT_TRUE(codex().getChapInfo(9, Tujian2Mgr::KIND_ALL).empty());
    std::vector<int32_t> cfgs;
    for (const auto& row : codex().getChapInfo(2, Tujian2Mgr::KIND_ALL)) cfgs.push_back(row->cfg);
    EXPECT_EQ(cfgs, (std::vector<int32_t>{21, 22})) << "file order inside a chapter";
    ASSERT_TRUE(codex().getFirst(Tujian2Mgr::KIND_HP));
    EXPECT_EQ(codex().getFirst(Tujian2Mgr::KIND_HP)->cfg, 21);
    EXPECT_FALSE(codex().getFirst(7));
}

TEST_F(CodexModel, ABrokenTableYieldsNoChapters) {
    // Replaces SetUp's table before the first query of this test, so the cut-off XML is what gets
    // parsed. The queries then answer with an empty list and a null row instead of throwing.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + Tujian2Mgr::CFG_FILE, "<data><item id=");
    EXPECT_TRUE(codex().getAllChap(1).empty());
    EXPECT_FALSE(codex().getFirst(1));
}

TEST_F(CodexModel, EntriesAddUpdateAndCountTheBadge) {
    auto& proxy = *TuJianProxy::instance();
    proxy.addList({entry(12, 1), entry(11, 0)});
    proxy.addList({entry(11, 1), entry(21, 1), entry(22, 0)});
    // The add events show that a list is walked from its end: {12, 11} announces 11 and then 12,
    // and {11, 21, 22} announces 22 and then 21. The second 11 is already listed and raises no
    // event.
    EXPECT_EQ(names(TuJianMessage::tuJianAddItem), (std::vector<std::string>{"11", "12", "22", "21"}));
    EXPECT_EQ(names(TuJianMessage::tuJianUpdateList).size(), 2u);
    EXPECT_EQ(proxy.getItem(11)->d_state->value, 0) << "a listed hero keeps its record";
    proxy.addList({});
    EXPECT_EQ(names(TuJianMessage::tuJianUpdateList).size(), 3u) << "also for an empty list";

    // Starts the event counts afresh; the badge counter lives in the proxy and is not touched by
    // this.
    events.clear();
    proxy.updateItem(entry(41, 0));
    EXPECT_EQ(proxy.newCount(), 0u) << "state 0 adds without a badge";
    // The badge counts updates and not heroes: the same hero with state 1 twice makes 2. Adding 41
    // above raised no update event, so there are two of those for three calls.
    proxy.updateItem(entry(11, 1));
    proxy.updateItem(entry(11, 1));
    EXPECT_EQ(proxy.newCount(), 2u);
    EXPECT_EQ(names(TuJianMessage::tuJianItemUpdate).size(), 2u);
    std::vector<int32_t> badge;
    for (const auto& [type, value] : events)
        if (type == GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE) {
            EXPECT_EQ(value.get("type").toInt(), TuJianProxy::BADGE_TYPE);
            EXPECT_EQ(value.get("key").toInt(), 301);
            badge.push_back(value.get("msgNum").toInt());
        }
    // One message per step with the running total, so the screen is told 1 and then 2.
    EXPECT_EQ(badge, (std::vector<int32_t>{1, 2}));
    // The order of the two resets matters here: dispose empties the list and keeps the count, so
    // the later zero can be put down to disposeWhenLogout.
    proxy.dispose();
    EXPECT_TRUE(proxy.getList().empty());
    EXPECT_EQ(proxy.newCount(), 2u) << "the first-data reset leaves the badge";
    proxy.disposeWhenLogout();
    EXPECT_EQ(proxy.newCount(), 0u);
}

TEST_F(CodexModel, GroupsByKindCompletionAndCounts) {
    auto& proxy = *TuJianProxy::instance();
    // Called before any group query on purpose: the calculation does not read the table by itself
    // and finds no groups.
    proxy.calcTuJianZuHeNum();
    EXPECT_EQ(proxy.getTuJianZuHeTotalNum(), 0u) << "counts need the table read";
    auto ids = [](const std::vector<TuJianProxy::Group>& groups) {
        std::vector<uint32_t> out;
        for (const auto& g : groups) out.push_back(g->id);
        return out;
    };
    // Kind 0 takes in the three groups, 1 is attack and 4 is crit. This query also reads the
    // table, and afterwards the proxy reports that its counts need calculating.
    EXPECT_EQ(ids(proxy.getTuJianZuHeVo(0)), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(ids(proxy.getTuJianZuHeVo(1)), (std::vector<uint32_t>{1}));
    EXPECT_EQ(ids(proxy.getTuJianZuHeVo(4)), (std::vector<uint32_t>{3}));
    EXPECT_TRUE(proxy.getNeedCalcTuJianZuHeNum());
    EXPECT_EQ(proxy.getTuJianZuHeVo(0).front()->yingLing1State, 0) << "no entry keeps the state";
    // Completes group 1 (11, 12, 41). Group 2 has 21 at state 0 and no 22, and group 3 lacks 22 as
    // well, so the counts below are 1 of 3.
    proxy.addList({entry(11, 1), entry(12, 1), entry(41, 1), entry(21, 0)});
    auto one = proxy.getTuJianZuHeVo(1).front();
    EXPECT_EQ(std::make_tuple(one->yingLing1State, one->yingLing2State, one->yingLing3State), std::make_tuple(1, 1, 1));
    proxy.calcTuJianZuHeNum();
    EXPECT_EQ(proxy.getTuJianZuHeTotalNum(), 3u);
    EXPECT_EQ(proxy.getCurtuJianZuHeNum(), 1u);

    // Completion follows the chapter codex's collected configs, in ascending group id.
    EXPECT_FALSE(proxy.getTuJianaZuHeVoByYingLingId(11));
    // Holds the members of group 3, while group 1 still lacks 12. The entries added above do not
    // help here, which is why the lookup was null before this line. With 12 added, groups 1 and 3
    // are both complete and the lower id wins.
    codex()._hasArr = {11, 22, 41};
    ASSERT_TRUE(proxy.getTuJianaZuHeVoByYingLingId(11));
    EXPECT_EQ(proxy.getTuJianaZuHeVoByYingLingId(11)->id, 3u);
    codex()._hasArr = {11, 12, 22, 41};
    EXPECT_EQ(proxy.getTuJianaZuHeVoByYingLingId(11)->id, 1u);
    EXPECT_FALSE(proxy.getTuJianaZuHeVoByYingLingId(99)) << "in no group";
}

TEST_F(CodexModel, SeriesAndKindWords) {
    // Types 0 to 4 map to texts 257 to 261. Type 5 is past the end and gets an empty name and the
    // same white as type 0.
    const std::vector<std::tuple<uint32_t, std::string, uint32_t>> series = {
        {0, "t257", 0xFFFFFF}, {1, "t258", 0x00FF00}, {4, "t261", 0xEB6100}, {5, "", 0xFFFFFF}};
    for (const auto& [type, name, color] : series) {
        EXPECT_EQ(TuJianCmd::getXiLieTypeStr(type), name);
        EXPECT_EQ(TuJianCmd::getXiLieTypeColor(type), color);
    }
    // Kind 0 shares text 257 with the series names, while kind 3 comes from the second run of
    // texts, at 1620; 5 is out of range and gives an empty string.
    EXPECT_EQ(TuJianCmd::getArrtiTypeDes(0), "t257");
    EXPECT_EQ(TuJianCmd::getArrtiTypeDes(3), "t1620");
    EXPECT_EQ(TuJianCmd::getArrtiTypeDes(5), "");
    // One object serves the four cases, since the kind is derived from attributeType alone in this
    // check.
    Module::tujian::model::TuJianZuHeVo vo;
    for (const auto& [code, kind] :
         std::vector<std::pair<std::string, int32_t>>{{"att", 1}, {"def", 2}, {"hp", 3}, {"crit", 4}}) {
        vo.attributeType = code;
        EXPECT_EQ(TuJianProxy::vo2type(vo), kind) << code;
    }
}

}  // namespace
