// Plunder's model: reports by type, the new-defence count feeding the tab count
// and the content's "new" mark (gated by feature 10, shared with the arena's
// unseen records), deleting, marking read, and the setters' events.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/arena/support/ArenaEnv.h"

namespace pvptest {
namespace {

using arenatest::ArenaEnv;
using arenatest::model;
using arenatest::reportIds;

using ::common::Events::GameDispatcher;
using ::common::Events::ParamEvent;
using Module::pvp::model::PVPEvent;
using Module::pvp::model::PVPManager;
namespace msg = ::Socket::pvpCmd;

PVPManager& pvp() { return *PVPManager::getInstance(); }
constexpr auto report = arenatest::plunderReport;

// Records the plunder events, tab counts and marks in one list in the order they arrive, because
// the tests check the sequence as well as the values.
class PVPModel : public ArenaEnv {
protected:
    void SetUp() override {
        ArenaEnv::SetUp();
        if (!ready()) return;
        connect();
        // The model is a singleton, so the list is emptied first. This happens before the
        // listeners are added, and its events are not recorded in seen.
        pvp().setReportList({});
        events();
        for (const char* type :
             {PVPEvent::REPORT_LIST_CHANGE, PVPEvent::ROB_INFO_CHANGE, PVPEvent::WEEK_AWARD_INFO_CHANGE})
            mBus +=
                GameDispatcher::addNotify(type, runtime::Listener([this, type](ParamEvent*) { seen.push_back(type); }));
        using GameBase::Main::event::MainStatusEvent;
        const std::string tab = MainStatusEvent::MAIN_TAB_MSG_CHANGE, mark = MainStatusEvent::NEW_TIP_STATUS_CHANGE;
        mBus += GameDispatcher::addNotify(tab, runtime::Listener([this, tab](ParamEvent* e) {
                                              // Written as type/key/count, so "3/1902/2" means two
                                              // new reports for key 1902 under type 3.
                                              seen.push_back(tab + " " + e->param.get("type").toString() + "/" +
                                                             e->param.get("key").toString() + "/" +
                                                             e->param.get("msgNum").toString());
                                          }));
        mBus += GameDispatcher::addNotify(
            mark, runtime::Listener([this, mark](ParamEvent* e) {
                seen.push_back(mark + " " + e->param.get("type").toString() + "/" + e->param.get("show").toString());
            }));
    }
    void TearDown() override {
        mBus.clear();
        ArenaEnv::TearDown();
    }
    // The plunder events, tab counts and marks since the last call, in order.
    std::vector<std::string> raised() {
        events();
        auto out = std::move(seen);
        // A vector that was moved from has no guaranteed content, so it is cleared explicitly
        // before the next events are recorded.
        seen.clear();
        return out;
    }
    // Locks feature 10 by asking for level 99, or unlocks it with an empty table. The order
    // matters: the new file is written, the stored copy of the old one is dropped, and then the
    // manager is reset so that it reads the table afresh.
    void lockFeature(bool locked) {
        writeTable("sys_open.xml", locked ? R"(<item id="10" lv="99" enopen_des="x"/>)" : "");
        GameBase::LoadMgr::FileLoader::getInstance()->clearFileStorage(Config::ConfigManager::CONFIG_DATA_PATH +
                                                                       "sys_open.xml");
        GameBase::GameMain::Model::EntryMgr::resetInstance();
    }
    // The arguments are id, type and new flag. Reports 2, 3 and 5 are defences (type 2), and of
    // these 2 and 5 are new, so the count is 2. Report 1 is new too, but it is an attack.
    static PVPManager::ReportList mixed() {
        return {report(1, 1, 1), report(2, 2, 1), report(3, 2, 0), report(4, 1, 0), report(5, 2, 1)};
    }

    std::vector<std::string> seen;
    runtime::Subscriptions mBus;
};

TEST_F(PVPModel, ReportsByType) {
    pvp().setReportList(mixed());
    struct Case {
        int32_t type;
        std::vector<int32_t> ids;
    };
    // Type 0 means no filter and gives the whole list. An unknown type such as 7 gives an empty
    // list. The original order is kept in every case.
    for (const Case& c : std::vector<Case>{{0, {1, 2, 3, 4, 5}}, {1, {1, 4}}, {2, {2, 3, 5}}, {7, {}}})
        EXPECT_EQ(reportIds(pvp().getReportListByType(c.type)), c.ids) << "type " << c.type;
    EXPECT_EQ(pvp().newDefendReportNum(), 2) << "new attack reports are never counted";
}

TEST_F(PVPModel, AssigningTheListRaisesTheTabCountAndTheMark) {
    struct Case {
        const char* what;
        PVPManager::ReportList reports;
        int32_t arenaUnseen;
        bool locked;
        std::vector<std::string> raised;
    };
    // The tab count comes from new defence reports alone. The mark is on if that count or the
    // arena's unseen number is above 0, and a locked feature turns it off without touching the
    // count. So three unseen arena records give a count of 0 with the mark on.
    const std::vector<Case> cases = {
        {"new defence reports",
         mixed(),
         0,
         false,
         {"REPORT_LIST_CHANGE", "MAIN_TAB_MSG_CHANGE 3/1902/2", "NEW_TIP_STATUS_CHANGE 3/true"}},
        {"only new attack reports",
         {report(1, 1, 1)},
         0,
         false,
         {"REPORT_LIST_CHANGE", "MAIN_TAB_MSG_CHANGE 3/1902/0", "NEW_TIP_STATUS_CHANGE 3/false"}},
        {"the arena's unseen records",
         {},
         3,
         false,
         {"REPORT_LIST_CHANGE", "MAIN_TAB_MSG_CHANGE 3/1902/0", "NEW_TIP_STATUS_CHANGE 3/true"}},
        {"a locked feature hides the mark",
         mixed(),
         3,
         true,
         {"REPORT_LIST_CHANGE", "MAIN_TAB_MSG_CHANGE 3/1902/2", "NEW_TIP_STATUS_CHANGE 3/false"}},
    };
    for (const Case& c : cases) {
        lockFeature(c.locked);
        model().setNewReportNum(c.arenaUnseen);
        // Drops whatever the lock and the arena number raised, so that the comparison covers the
        // assignment alone.
        raised();
        pvp().setReportList(c.reports);
        EXPECT_EQ(raised(), c.raised) << c.what;
    }
}

TEST_F(PVPModel, DeletingAndMarkingRead) {
    pvp().setReportList(mixed());
    raised();
    // Report 2 was one of the two new defences, so the count falls to 1 and report 5 keeps the
    // mark on.
    pvp().deleteReport(2);
    EXPECT_EQ(reportIds(pvp().reportList()), (std::vector<int32_t>{1, 3, 4, 5}));
    EXPECT_EQ(raised(), (std::vector<std::string>{"REPORT_LIST_CHANGE", "MAIN_TAB_MSG_CHANGE 3/1902/1",
                                                  "NEW_TIP_STATUS_CHANGE 3/true"}));
    pvp().deleteReport(99);
    EXPECT_EQ(reportIds(pvp().reportList()), (std::vector<int32_t>{1, 3, 4, 5}));
    EXPECT_EQ(raised().size(), 3u) << "no match still assigns the list again";

    // The flags are changed on the reports already in the list, without assigning it again. The
    // new count therefore has to be announced by the caller.
    pvp().setAllReportRead();
    EXPECT_EQ(raised(), std::vector<std::string>{}) << "marking read raises nothing by itself";
    for (const auto& r : pvp().reportList()) EXPECT_EQ(r->i_isNew->value, 0);
    EXPECT_EQ(pvp().newDefendReportNum(), 0);
}

TEST_F(PVPModel, SettersRaiseTheirEvents) {
    // An empty message is enough, since the setters announce the change without looking for a
    // difference. Neither one touches the tab count or the mark.
    pvp().setRobInfo(std::make_shared<msg::SCMD1900>());
    pvp().setWeekAward(std::make_shared<msg::SCMD1906>());
    EXPECT_EQ(raised(), (std::vector<std::string>{"ROB_INFO_CHANGE", "WEEK_AWARD_INFO_CHANGE"}));
}

}  // namespace
}  // namespace pvptest
