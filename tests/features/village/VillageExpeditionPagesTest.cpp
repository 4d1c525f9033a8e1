// The village's expedition and tool pages over their sample layouts: a slot's
// state at the exact time boundaries as a table, the heroes' and monsters'
// places on the track, the one "FINISH_DUN" of a run and the bounded asking of a
// server that keeps it unsettled, the page's taps and collect-all, the slots'
// bus listeners when the list rebuilds or goes, the crew rows, the reward rows
// of every kind, and the tool page's durations, alert, price tip and auto flag;
// every request checked byte for byte at the peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/common/Display/EffectMovie.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageDunAwardItem.h"
#include "features/village/Module/village/view/VillageDunChooseItem.h"
#include "features/village/Module/village/view/VillageDunItem.h"
#include "features/village/Module/village/view/VillageDunList.h"
#include "features/village/Module/village/view/VillageDunView.h"
#include "features/village/Module/village/view/VillageToolItem.h"
#include "features/village/Module/village/view/VillageToolList.h"
#include "features/village/Module/village/view/VillageToolView.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "platform/runtime/net/SocketPump.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/village/support/VillageEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace villagetest {
namespace {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::manager::TipsManager;
using Module::sysTips::tips::SaleTip;
using Module::sysTips::tips::WarnTip;
using Module::village::controller::VillageCtrl;
using Module::village::manager::VillageMgr;
using Module::village::view::VillageDunAwardItem;
using Module::village::view::VillageDunChooseItem;
using Module::village::view::VillageDunItem;
using Module::village::view::VillageDunList;
using Module::village::view::VillageDunView;
using Module::village::view::VillageToolItem;
using Module::village::view::VillageToolView;
using Module::village::vo::VillageInstance;
namespace msg = Socket::villageCmd;

// These ids appear as plain numbers in the icon column of the monster table in SetUp, so a change
// here has to be made there too.
constexpr int32_t TRACK_MONSTER = 3001, TRACK_BOSS = 3002;

// The fields are derived from the arguments so that the expected values can be worked out: hero
// 102 is named H102, costs its stars plus 2, and its resId of 2 leads to the head picture 2.png. A
// rank of 1 gives the elite mark.
runtime::Value crewHero(int32_t id, int32_t star, int32_t rank) {
    return runtime::Value::object({{"id", runtime::Value(id)},
                                   {"name", runtime::Value("H" + std::to_string(id))},
                                   {"mainId", runtime::Value(id)},
                                   {"star", runtime::Value(star)},
                                   {"rank", runtime::Value(rank)},
                                   {"cost", runtime::Value(star + 2)},
                                   {"resId", runtime::Value(id % 10)}});
}

// The boss tag decides the size of the frame around the picture: 0 gets the monster frame, 2 the
// boss frame.
runtime::Value monsterRow(int32_t id, int32_t bossTag, int32_t headId) {
    return runtime::Value::object(
        {{"id", runtime::Value(id)}, {"bossTag", runtime::Value(bossTag)}, {"headId", runtime::Value(headId)}});
}

// The fixture writes the sample layouts and small tables into the bundle, then builds real views
// over them on the stage. Two bus listeners record the finished runs and the openings of the crew
// window. The views are kept here, so the references given out by built() hold until TearDown.
class VillageExpeditionPages : public VillageEnv {
protected:
    World world() const override {
        World w = VillageEnv::world();
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        // Views, tips and alerts need layers that are really on the stage, since the tests tap
        // them and read which tip is showing.
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.tips = {WarnTip::NAME, SaleTip::NAME};
        // Texts 296 to 299 name the reward kinds 3 to 6, and 873 to 876 are the unit letters in
        // times such as "01m40s".
        w.texts = {{296, "t296"}, {297, "t297"}, {298, "t298"}, {299, "t299"},
                   {873, "d"},    {874, "h"},    {875, "m"},    {876, "s"}};
        return w;
    }
    // All layouts and tables go into the bundle before any test builds a view or asks the model
    // for a row. With the base environment not ready, nothing is written and ctrl stays null.
    void SetUp() override {
        VillageEnv::SetUp();
        if (!ready()) return;
        const std::string source = testsupport::sourceDir() + "/features/village/sample/ui/";
        // The samples are kept as XML and converted on the way in, since the views load them as
        // .ui files from the path of the configuration manager.
        for (const char* name :
             {"village/village_dun", "village/village_dun_item", "village/village_house", "village/village_housegood",
              "village/village_choose_yl_list", "village/village_dun_award_item", "village/village_choose_yl"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        // Mine 1: marks 0, 1 and 5, a monster and a boss, and three more rows past the seventh.
        writeTable(VillageMgr::DUN_MON_FILE,
                   R"(<m id="1" pos="2" icon="0"/><m id="1" pos="4" icon="1"/><m id="1" pos="5" icon="5"/>
                      <m id="1" pos="6" icon="3001"/><m id="1" pos="8" icon="3002"/><m id="1" pos="10" icon="5"/>
                      <m id="1" pos="0" icon="5"/><m id="1" pos="9" icon="5"/>)");
        // The three tools cover the branches of the tool page: 501 has a lower rate than the
        // running bonus of 30 and can be bought, 502 has a higher one and cannot, and 503 is of
        // another type with no rate. The time is in minutes.
        writeTable(VillageMgr::TOOL_FILE, R"(<t id="501" type="2" rate="20" time="90" canBuy="1" price="30"/>
                                             <t id="502" type="2" rate="50" time="120" canBuy="0" price="0"/>
                                             <t id="503" type="1" rate="0" time="100" canBuy="1" price="15"/>)");
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + "copy_monster.cfg",
                     amf3Table({monsterRow(TRACK_MONSTER, 0, 6), monsterRow(TRACK_BOSS, 2, 7)}));
        auto tool = [](int32_t id, int32_t quality) {
            return runtime::Value::object({{"id", runtime::Value(id)},
                                           {"name", runtime::Value("Tool" + std::to_string(id))},
                                           {"item_icon", runtime::Value(id)},
                                           {"quality", runtime::Value(quality)}});
        };
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + "item_main.cfg",
                     amf3Table({tool(501, 1), tool(502, 2), tool(503, 3)}));
        // Heroes 101 and 102 share their stars and differ only in rank, so a different speed
        // between them comes from the rank; 103 has the fewest stars.
        bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + "yl_cs.cfg",
                     amf3Table({crewHero(101, 5, 0), crewHero(102, 5, 1), crewHero(103, 1, 0)}));
        connect();
        ctrl = VillageCtrl::getInstance();
        // Records every announced mine id beside the controller, which listens to the same event.
        // An event without its object is noted as -1, so it would still be noticed.
        mBus += GameDispatcher::addNotify(VillageInstance::FINISH_DUN,
                                          runtime::Listener([this](::common::Events::ParamEvent* e) {
                                              finished.push_back(e ? e->param.toInt() : -1);
                                          }));
        mBus += GameDispatcher::addNotify(VillageInstance::VILLAGE_CHOOSE_YL_VIEW_OPEN,
                                          runtime::Listener([this](::common::Events::ParamEvent*) { ++crewOpened; }));
    }
    // The listeners capture this fixture and go first. The views and the controller are then
    // released while the base environment still stands.
    void TearDown() override {
        mBus.clear();
        views.clear();
        ctrl.reset();
        VillageEnv::TearDown();
    }
    // Builds a view, puts it on the stage and waits until its skin is there; before that its named
    // children cannot be found. A wait that runs out fails the test but still returns the view.
    template <class View, class... Args>
    View& built(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        stage().addChild(view);
        // The fixture shares ownership, so the returned reference stays valid even if the stage
        // lets go of the view.
        views.push_back(view);
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return view->skin() != nullptr; }));
        return *view;
    }
    // Lets the virtualised list put its rows on the stage.
    void turn(int n) {
        for (int i = 0; i < n; ++i) engine().advanceTime(1.0 / 30);
    }
    // mine() takes the id, end, awards and heroes; the start time and the progress in percent are
    // added afterwards. An end of 0 together with a progress describes a paused run.
    static std::shared_ptr<msg::SCMD5000Info> record(int32_t id, int32_t start, int32_t end, int32_t awards,
                                                     int32_t process, std::vector<int32_t> heroes) {
        auto info = mine({id, end, awards, std::move(heroes)});
        info->b_start_time = start;
        info->d_process = process;
        return info;
    }
    static std::string text(engine::display::DisplayObject& view, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(&view, name));
        return field ? field->text() : "<none>";
    }
    // The fallback is a colour that no test expects, so a missing field fails the comparison.
    static uint32_t colour(engine::display::DisplayObject& view, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(&view, name));
        return field ? field->color() : 0xDEAD;
    }
    // A child that is not there counts as hidden, so a false result does not prove that it exists.
    static bool shown(engine::display::DisplayObject& view, const char* name) {
        auto* child = tour::HeadlessTap::findNamed(&view, name);
        return child && child->visible();
    }
    // The positions are cut to whole numbers. A hidden or missing sprite gives "-", which keeps
    // the places of the others: one hero reads "450 - - - - ".
    static std::string heroXs(const VillageDunItem& slot) {
        std::string out;
        for (int32_t n = 1; n <= VillageDunItem::HEROES; ++n) {
            auto* sprite = slot.hero(n);
            out += sprite && sprite->visible() ? std::to_string(static_cast<int>(sprite->x())) + " " : "- ";
        }
        return out;
    }
    // Answers the price tip by running the callback stored in its content with the button's name,
    // without a tap on the tip itself.
    static void answerTip(const char* button) {
        const auto& tip = TipsManager::showing();
        ASSERT_EQ(tip.kind, SaleTip::NAME);
        const auto* callBack = tip.content.get("callBack").unbox<SaleTip::CallBack>();
        ASSERT_TRUE(callBack);
        (*callBack)(button);
    }
    static void answerAlert(const std::string& name) {
        // Exactly one alert may be open. A test that answers twice thereby also checks that the
        // first answer closed its alert.
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        for (const auto& b : Alert::openAlerts().back()->buttons())
            if (b->name() == name) return tap(b.get());
        ADD_FAILURE() << "no button " << name;
    }
    // Hands over the recorded mine ids and leaves the list empty, so each check sees only the runs
    // announced since the last one.
    std::vector<int32_t> takeFinished() { return std::exchange(finished, {}); }
    // "1" for each of a reward row's three boxes shown, else "0".
    static std::string boxesShown(const VillageDunAwardItem& row) {
        std::string out;
        for (int32_t b = 1; b <= VillageDunAwardItem::BOXES; ++b)
            out += row.box(b) && row.box(b)->visible() ? "1" : "0";
        return out;
    }

    std::shared_ptr<VillageCtrl> ctrl;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> views;
    std::vector<int32_t> finished;
    int crewOpened = 0;

private:
    // Declared last, so even without TearDown the subscriptions would go before the members their
    // listeners write to.
    runtime::Subscriptions mBus;
};

// ---- the slot

TEST_F(VillageExpeditionPages, TheSlotFollowsItsRecordAtTheTimeBoundaries) {
    const double nowMs = NOW * 1000.0;
    // The expected look of a slot for one record. The digging flag stands for a run in progress
    // and selects the extra check of the miner's place.
    struct Case {
        const char* what;
        std::shared_ptr<msg::SCMD5000Info> info;
        std::string line;
        uint32_t colour;
        bool award, digging;
        std::string heroes;  // x of sprites 1 to 5, "-" hidden
    };
    // A start of -1 marks a mine that is still locked, and its end field then holds the hall level
    // that opens it, here 3, instead of a time.
    auto locked = record(4, -1, 3, 0, 0, {});
    // The first hero stands 40 behind the progress point 180 + 310 * p, and each further hero
    // another 40 back. At half way that is 335, so 295, 255, 215 and so on; at the end it is 490,
    // so 450 and 410. A sixth hero has no sprite. An award outranks the time, as the reward row
    // still has 100 seconds left. An end equal to now is still running, and one second past it is
    // settling.
    const std::vector<Case> cases = {
        {"locked", locked, "", 0xFFFFFF, false, false, "- - - - - "},
        {"reward", record(1, NOW - 100, NOW + 100, 1, 0, {101}), VillageDunItem::TAKE_AWARD, 0x00FF00, true, false,
         "450 - - - - "},
        {"paused at half", record(1, NOW - 100, 0, 0, 50, {101, 102, 103}), VillageDunItem::PAUSED, 0xFF0000, false,
         false, "295 255 215 - - "},
        {"running, its last millisecond", record(1, NOW - 100, NOW, 0, 0, {101, 102}), "00m00s", 0xFFFFFF, false, true,
         "450 410 - - - "},
        {"running, half way", record(1, NOW - 100, NOW + 100, 0, 0, {101, 102, 103, 101, 102, 103}), "01m40s", 0xFFFFFF,
         false, true, "295 255 215 175 135 "},
        {"running without length", record(1, NOW + 10, NOW + 10, 0, 0, {101}), "00m10s", 0xFFFFFF, false, true,
         "450 - - - - "},
        {"settling", record(1, NOW - 100, NOW - 1, 0, 0, {101}), VillageDunItem::SETTLING, 0xFFFFFF, false, false,
         "450 - - - - "},
    };
    for (const auto& c : cases) {
        // The row that ends exactly now depends on this: one second more and it would be settling.
        setNow(NOW);
        auto& slot = built<VillageDunItem>(c.info);
        EXPECT_EQ(slot.stateLine()->text(), c.line) << c.what;
        // A locked slot has no state line, so its colour is not compared.
        if (!c.line.empty()) { EXPECT_EQ(slot.stateLine()->color(), c.colour) << c.what; }
        EXPECT_EQ(shown(slot, "_N_award_tip"), c.award) << c.what;
        EXPECT_EQ(slot.playing(), c.digging) << c.what;
        EXPECT_EQ(heroXs(slot), c.heroes) << c.what;
        // Works out the share of the time passed independently of the slot. A run whose start
        // equals its end would divide by zero and counts as complete, which puts the miner at the
        // far end.
        if (c.digging) {
            const double p =
                c.info->c_end_time == c.info->b_start_time
                    ? 1
                    : (nowMs - c.info->b_start_time * 1000.0) / ((c.info->c_end_time - c.info->b_start_time) * 1000.0);
            EXPECT_DOUBLE_EQ(slot.digging()->x(), VillageDunItem::getX(p) + VillageDunItem::DIG_AHEAD) << c.what;
        }
        // A locked slot does not listen on the bus; the record's pointer tells it apart from the
        // others.
        EXPECT_EQ(slot.listening(), c.info != locked) << c.what;
    }
    // Built again so that the sentence with the needed level can be read from it.
    auto& closed = built<VillageDunItem>(locked);
    EXPECT_EQ(text(closed, "_N_label_open_des"), "市政厅3级开启该地下城");
    EXPECT_EQ(text(closed, "_N_label_name"), "") << "mine 4 has no row; the layout's text stays";
    EXPECT_FALSE(shown(closed, "_N_bg"));
}

// A monster shows only while its place is strictly ahead of the progress, and only the first seven
// rows have a place in the slot at all.
TEST_F(VillageExpeditionPages, MonstersStandAheadOfTheHeroesWithTheirMarksAndFrames) {
    // Paused at a tenth: every monster row ahead of it shows, the seventh row (pos 0) never.
    auto& slot = built<VillageDunItem>(record(1, NOW - 100, 0, 0, 10, {101}));
    struct Mark {
        int32_t index;
        double y;
        bool frame;
        double frameSide;
    };
    // The height depends on the icon: 95 for mark 0, 92 for mark 1, 97 for mark 5, 90 for a
    // monster and 80 for a boss. Only the last two have a frame.
    for (const Mark& m : {Mark{0, 95, false, 0}, Mark{1, 92, false, 0}, Mark{2, 97, false, 0},
                          Mark{3, 90, true, VillageDunItem::MONSTER_FRAME},
                          Mark{4, 80, true, VillageDunItem::BOSS_FRAME}, Mark{5, 97, false, 0}}) {
        auto* pic = slot.monster(m.index);
        ASSERT_TRUE(pic && pic->visible()) << m.index;
        // The table's pos divided by ten. The monster at pos 6 stands at 180 + 310 * 0.6 = 366, so
        // its frame starts at x 360 and y 80.
        const double pos[] = {0.2, 0.4, 0.5, 0.6, 0.8, 1.0};
        EXPECT_DOUBLE_EQ(pic->x(), 180 + 310 * pos[m.index]) << m.index;
        EXPECT_DOUBLE_EQ(pic->y(), m.y) << m.index;
        auto* frame = slot.monsterFrame(m.index);
        if (!m.frame) continue;
        ASSERT_TRUE(frame && frame->visible()) << m.index;
        EXPECT_DOUBLE_EQ(frame->x(), pic->x() - 6) << m.index;
        EXPECT_DOUBLE_EQ(frame->y(), pic->y() - 10) << m.index;
        EXPECT_DOUBLE_EQ(frame->width(), m.frameSide) << m.index;
    }
    EXPECT_FALSE(slot.monster(6)->visible()) << "pos 0 is never ahead";
    // This row stands at pos 9, well ahead of the heroes, so only the limit of seven keeps it
    // hidden.
    EXPECT_FALSE(slot.monster(7)->visible()) << "an eighth row is never shown";

    // Half way: what is behind goes; at the end (reward) every monster goes, pos 10 included.
    slot.vo()->d_process = 50;
    // The same record object is passed in again, so setInfo has to read its fields anew and must
    // not skip a pointer it already holds.
    slot.setInfo(slot.vo());
    std::string seen;
    for (int32_t i = 0; i < 7; ++i) seen += slot.monster(i)->visible() ? "1" : "0";
    // Positions 2, 4 and 5 are gone, as a monster exactly at the progress point is no longer
    // ahead. Positions 6, 8 and 10 remain, and the row at 0 was never shown.
    EXPECT_EQ(seen, "0001110");
    // An award counts as full progress, so even the monster at pos 10 is no longer ahead.
    slot.vo()->f_award_num = 1;
    slot.setInfo(slot.vo());
    seen.clear();
    for (int32_t i = 0; i < 7; ++i) seen += slot.monster(i)->visible() ? "1" : "0";
    EXPECT_EQ(seen, "0000000");
}

// The slot itself notices that its run has ended and raises the event, the controller sends the
// request, and the local award mark changes the line without any reply from the server.
TEST_F(VillageExpeditionPages, ARunThatEndsIsAnnouncedOnceAndShowsItsRewardBeforeTheAnswer) {
    auto info = record(1, NOW - 100, NOW + 1, 0, 0, {101});
    auto& slot = built<VillageDunItem>(info);
    frames();
    // The run ends at NOW + 1. Seconds 0 and 1 still count as running, second 2 finds it over, and
    // second 3 checks that it is not announced again.
    for (int32_t second = 0; second < 4; ++second) {
        setNow(NOW + second);
        slot.setInfo(info);
    }
    EXPECT_EQ(takeFinished(), std::vector<int32_t>{1});
    EXPECT_EQ(frames(), std::vector<std::string>{"5000:0 1"});
    // The accepted ask has set the award mark on the shared record, which moves the slot past the
    // settling state.
    EXPECT_EQ(slot.stateLine()->text(), VillageDunItem::TAKE_AWARD) << "before the server's answer";
}

// Here the whole path is driven by the page: a refresh redraws the slot, the slot raises
// FINISH_DUN, the controller decides whether to ask, and the answer sets the record back to
// unsettled.
TEST_F(VillageExpeditionPages, AServerThatKeepsTheRunUnsettledIsAskedABoundedNumberOfTimesByThePage) {
    session.peer().on(5000, [](testsupport::ProtocolPeer& peer, const testsupport::ProtocolPeer::Received&) {
        auto m = std::make_shared<msg::SCMD5000>();
        m->a_dun_list = {mine({1, NOW - 1, 0, {101}})};
        peer.send(5000, m);
    });
    setMines({{1, NOW - 1, 0, {101}}});
    auto& page = built<VillageDunView>();
    // The slots appear only after some frames, and the slot's first ask happens while they are put
    // up.
    turn(10);
    // Drops the event of that first ask. The received ids are not cleared, so the last comparison
    // adds 1 for it.
    takeFinished();
    // Ten seconds of virtual time: the window refreshes the page every 30th frame.
    for (int f = 0; f < 300; ++f) {
        session.clock().advance(1000.0 / 30);
        if (f % 30 == 0) page.updateInfo();
        engine().advanceTime(1.0 / 30);
        // Lets the request and its answer pass within the frame, so the next refresh works on the
        // server's record and not on the local mark.
        for (int turn = 0; turn < 3; ++turn) {
            runtime::pumpSockets(2);
            runtime::EventLoop::instance().runPending();
        }
    }
    int asks = 0;
    for (uint16_t id : session.peer().receivedIds()) asks += id == 5000;
    // The slot's first ask, then one after each back-off.
    EXPECT_GE(asks, 2);
    // The first ask plus one for each full back-off within the ten seconds.
    EXPECT_LE(asks, 1 + static_cast<int>(10'000 / VillageCtrl::FINISHED_RETRY_MS));
    // With equal numbers, no event was raised that the controller turned down, and no ask went out
    // without an event.
    EXPECT_EQ(static_cast<int>(takeFinished().size()) + 1, asks) << "one FINISH_DUN per ask after the first";
}

// ---- the page

TEST_F(VillageExpeditionPages, ThePageShowsTheEffectsAndTheHeroesOutThenItsTapsAct) {
    // Mine 1 is running with two heroes out, and mine 2 has an award waiting and no crew. The
    // first gives the number of heroes out below, and the second is the one that a click collects.
    setMines({{1, NOW + 100, 0, {101, 102}}, {2, NOW - 100, 2, {}}});
    auto& mgr = model();
    mgr._miner_num = 2;
    // 61 seconds ahead, so the minutes and the seconds both show, as 01m01s.
    mgr._tool_add_time = NOW + 61;
    mgr._tool_add_rate = 20;
    // An effect whose time equals now is already over, unlike a run, which still counts at its
    // last second.
    mgr._tool_auto_time = NOW;
    auto& page = built<VillageDunView>();
    EXPECT_EQ(text(page, "_N_label_name"), "地下城木材增产20%");
    EXPECT_EQ(text(page, "_N_label_time"), "剩余:01m01s");
    EXPECT_EQ(text(page, "_N_label_name2"), "") << "the collection ends at now";
    EXPECT_EQ(text(page, "_N_label_time2"), "");
    // The two heroes out against the limit, in red when no more can go; raising the limit to 3
    // turns it green.
    EXPECT_EQ(page.membersShown(), "当前可派出#2/2#0xff0000#人同时探索");
    mgr._miner_num = 3;
    page.updateInfo();
    EXPECT_EQ(page.membersShown(), "当前可派出#2/3#0x00ff00#人同时探索");

    // The next main level opens mine 3: one locked row after the two open ones.
    setBuildings({{1, HALL1, 1}});
    page.updateInfo();
    turn(10);
    auto* list = page.list();
    ASSERT_EQ(list->DataProvider()->data()->size(), 3u);
    // Drops what building the page may have sent, so only the taps are left to check.
    frames();
    // Row 1 is mine 2, whose award is taken at once with 5003:0 2. Row 2 is the locked mine, and
    // its click must send nothing and open nothing.
    page.clickCard(VillageDunList::recordOf((*list->DataProvider()->data())[1]));
    page.clickCard(VillageDunList::recordOf((*list->DataProvider()->data())[2]));
    EXPECT_EQ(crewOpened, 0) << "a reward is taken; a locked mine does nothing";
    // A running mine opens the crew window. Its id goes into _curDun, which tells that window
    // which mine it is for.
    page.clickCard(VillageDunList::recordOf((*list->DataProvider()->data())[0]));
    EXPECT_EQ(crewOpened, 1);
    EXPECT_EQ(mgr._curDun, 1);
    // The button collects everything with mine id 0, the second frame expected below.
    tap(tour::HeadlessTap::findNamed(&page, "_N_btn_award"));
    EXPECT_EQ(frames(), (std::vector<std::string>{"5003:0 2", "5003:0 0"}));
}

// A slot that stays subscribed after leaving the list would go on reacting to the bus, so both
// ways of leaving are checked: a rebuild with fewer rows and the disposal of the list.
TEST_F(VillageExpeditionPages, SlotsStopListeningWhenTheListDropsThemOrGoes) {
    setBuildings({{1, HALL3, 1}});  // no level left to open more mines: open slots only
    setMines({{1, NOW + 100, 0, {101}}, {2, NOW + 100, 0, {102}}, {3, NOW + 100, 0, {103}}});
    auto& page = built<VillageDunView>();
    turn(10);
    auto slots = [&] {
        std::vector<std::shared_ptr<VillageDunItem>> out;
        for (const auto& row : page.list()->onStageItems())
            out.push_back(std::dynamic_pointer_cast<VillageDunItem>(row.DisplayItem));
        return out;
    };
    // These shared pointers keep the dropped slots alive, so they can still be asked whether they
    // listen.
    auto before = slots();
    ASSERT_EQ(before.size(), 3u);
    for (const auto& s : before) EXPECT_TRUE(s->listening());
    // Clears buildings and mines alike, so the hall has to be set again; without it a locked row
    // could join the one open mine.
    model().dispose();
    setBuildings({{1, HALL3, 1}});
    setMines({{1, NOW + 100, 0, {101}}});
    page.updateInfo();
    turn(10);
    auto after = slots();
    ASSERT_EQ(after.size(), 1u);
    // The list may reuse any of the three slots for the remaining mine, so the number is checked
    // and not which one it is.
    int listening = 0;
    for (const auto& s : before) listening += s->listening();
    EXPECT_EQ(listening, 1) << "only the slot still on the stage";
    EXPECT_TRUE(after.front()->listening());
    // Disposing of the list must also release the slot that was still showing.
    page.list()->dispose();
    for (const auto& s : before) EXPECT_FALSE(s->listening());
}

// ---- crew and reward rows

TEST_F(VillageExpeditionPages, CrewRowsShowTheSpeedOfTheirRankTheEliteMarkAndTheTick) {
    setMines({{1, NOW + 100, 0, {102}}});
    // The tick marks heroes who belong to the crew of this mine, so only 102 has it.
    model()._curDun = 1;
    struct Row {
        int32_t hero;
        std::string speed;
        bool elite, tick;
        int32_t star;
    };
    // With five stars each, rank 0 gives hero 101 a speed of 6 and rank 1 gives hero 102 a speed
    // of 10, along with the elite mark. Hero 103 has one star and a speed of 1.
    for (const Row& r : {Row{101, "探索速度:6", false, false, 5}, Row{102, "探索速度:10", true, true, 5},
                         Row{103, "探索速度:1", false, false, 1}}) {
        auto& row = built<VillageDunChooseItem>(r.hero);
        EXPECT_EQ(text(row, "_name"), "H" + std::to_string(r.hero));
        EXPECT_EQ(colour(row, "_name"), Color::StarColor(r.star));
        EXPECT_EQ(text(row, "_speed"), r.speed) << r.hero;
        EXPECT_EQ(shown(row, "_N_canvas_jy"), r.elite) << r.hero;
        EXPECT_EQ(shown(row, "_gou"), r.tick) << r.hero;
        // The cost comes from crewHero: five stars give 7, one star gives 3.
        EXPECT_EQ(text(row, "_cost"), std::to_string(r.star + 2));
    }
    auto& row = built<VillageDunChooseItem>(101);
    // The row keeps what it showed before; it is neither emptied nor hidden.
    row.setInfo(999);
    EXPECT_EQ(text(row, "_name"), "H101") << "an id without a config leaves the row";
}

// Five rows of three boxes go through the kinds 1 to 15, one for each entry of the table; two
// further records check the limit of three boxes and an empty list.
TEST_F(VillageExpeditionPages, RewardRowsShowEveryKindAndAtMostThree) {
    auto awardRecord = [](int32_t dun, std::vector<int32_t> kinds) {
        auto info = std::make_shared<msg::SCMD5006Info>();
        info->a_id = Socket::Int16(dun);
        // One more than the mine's id, so mine 1 must read as two turns and a row that mixed the
        // two fields would fail.
        info->b_turns = Socket::Int16(dun + 1);
        info->c_awards.clear();
        for (int32_t kind : kinds) {
            auto a = std::make_shared<msg::SCMD5006Award>();
            a->a_type = Socket::Int8(kind);
            // Only kind 2 needs a configuration id: 102 leads through the hero's resId to 2.png.
            // Kind 1 gets id 0, for which no item is defined.
            a->b_cfg = Socket::Int16(kind == 2 ? 102 : 0);
            // Ten times the kind, so every box has an amount of its own and swapped boxes would
            // show.
            a->c_num = kind * 10;
            info->c_awards.push_back(a);
        }
        return info;
    };
    struct Box {
        std::string name;
        uint32_t colour;
        std::string icon;
    };
    // The entry for a kind stands at index kind - 1. A colour of 0 means that the name's colour is
    // not compared.
    const std::vector<Box> expected = {
        {"", 0, ""},  // an item without a definition: no icon
        {"", 0, "Assets/ModelPic/Player/Head/2.png"},
        {"t297", 0xFFFFFF, "Assets/GoodsIcon/45.png"},
        {"t296", 0xFFFFFF, "Assets/GoodsIcon/44.png"},
        {"t298", 0xFFFFFF, "Assets/GoodsIcon/43.png"},
        {"t299", 0xFFFFFF, "Assets/GoodsIcon/52.png"},
        {"天赋", 0xFFFFFF, "Assets/GoodsIcon/55.png"},
        {"精灵积分", 0xFFFFFF, "Assets/GoodsIcon/55.png"},
        {"公会战积分", 0xFFFFFF, "Assets/GoodsIcon/55.png"},
        {"徽章积分", 0xFFFFFF, "Assets/GoodsIcon/55.png"},
        {"召唤积分", 0xFFFFFF, "Assets/GoodsIcon/55.png"},
        {"团队经验", 0xFFFFFF, "Assets/GoodsIcon/241.png"},
        {"上阵英灵经验", 0xFFFFFF, "Assets/GoodsIcon/243.png"},
        {"木材", 0x00FF00, "Assets/GoodsIcon/42.png"},
        {"", 0, ""},  // a kind outside 1 to 14
    };
    for (int32_t r = 0; r < 5; ++r) {
        // The rows begin at kinds 1, 4, 7, 10 and 13, so the last one ends with 15, which is no
        // known kind but still shows its box and amount.
        const int32_t first = r * 3 + 1;
        auto& row = built<VillageDunAwardItem>(awardRecord(1, {first, first + 1, first + 2}));
        EXPECT_EQ(text(row, "_name"), "1.Cave");
        EXPECT_EQ(text(row, "_turn"), "探索2次");
        for (int32_t b = 1; b <= 3; ++b) {
            // In the second row, first is 4, so box 1 reads index 4 + 1 - 2 = 3, the entry of kind
            // 4.
            const Box& want = expected[first + b - 2];
            auto* box = row.box(b);
            ASSERT_TRUE(box && box->visible());
            // Every box has children of the same names, so the search starts at the box and not at
            // the row.
            auto* name = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(box, "_award_name"));
            auto* num = dynamic_cast<engine::text::TextField*>(tour::HeadlessTap::findNamed(box, "_award_num"));
            const int32_t kind = first + b - 1;
            EXPECT_EQ(name->text(), want.name) << kind;
            if (want.colour) { EXPECT_EQ(name->color(), want.colour) << kind; }
            EXPECT_EQ(num->text(), "x" + std::to_string(kind * 10)) << kind;
            EXPECT_EQ(row.iconShown(b), want.icon) << kind;
        }
    }
    // The fourth award has no box and is left out without disturbing the first three.
    auto& four = built<VillageDunAwardItem>(awardRecord(2, {3, 4, 5, 6}));
    EXPECT_EQ(boxesShown(four), "111");
    EXPECT_EQ(text(four, "_name"), "2.Pit");
    // With no awards all three boxes are hidden, while the number of turns still shows.
    auto& none = built<VillageDunAwardItem>(awardRecord(7, {}));
    EXPECT_EQ(boxesShown(none), "000");
    EXPECT_EQ(text(none, "_turn"), "探索8次");
}

// ---- the tool page

TEST_F(VillageExpeditionPages, ToolsShowTheirHoursAndTheFirstIsChosen) {
    auto& page = built<VillageToolView>();
    turn(10);
    // Nothing has been clicked yet; the page chooses the first tool by itself.
    EXPECT_EQ(model()._cur_tool_id, 501);
    std::vector<std::string> hours;
    // Minutes become hours with at most one decimal: 90 gives 1.5h, 120 gives 2h without a
    // decimal, and 100 / 60 is rounded to 1.7h. The star added here stands for the visible choice
    // mark.
    for (const auto& cell : page.list()->getCells()) {
        auto* tool = dynamic_cast<VillageToolItem*>(cell.get());
        ASSERT_TRUE(tool);
        hours.push_back(text(*tool, "_N_label_time") + (tool->chosenMark()->visible() ? "*" : ""));
    }
    EXPECT_EQ(hours, (std::vector<std::string>{"1.5h*", "2h", "1.7h"}));
    EXPECT_EQ(text(page, "_N_label_itemname"), "Tool501");
    EXPECT_EQ(text(page, "_N_label_num"), "当前拥有: 0");
    EXPECT_TRUE(shown(page, "_N_bottom1")) << "501 can be bought";
    // Tool 502 has canBuy 0, so choosing it hides the purchase part that 501 showed.
    page.clickCard(VillageMgr::getInstance()->getToolById(502));
    EXPECT_FALSE(shown(page, "_N_bottom1"));
}

// Two questions may come before a request: an alert when the tool's rate is above that of the
// running bonus, and a price tip when the tick is on and none is owned. The last byte of 5031
// carries the flag.
TEST_F(VillageExpeditionPages, UsingAToolAsksWhatItMustThenSendsWithTheAutoFlag) {
    auto& mgr = model();
    // A bonus of 30 percent that still runs for ten minutes. Tool 501 with 20 stays below it and
    // needs no alert, while 502 with 50 goes above it.
    mgr._tool_add_time = NOW + 600;
    mgr._tool_add_rate = 30;
    auto& page = built<VillageToolView>();
    frames();
    auto* panel = tour::HeadlessTap::findNamed(&page, "_touch");
    ASSERT_TRUE(panel);

    // 501: a lower rate than the running bonus, none owned, the tick on: the price tip, then 5031 with 1.
    tap(panel);
    ASSERT_TRUE(page.tickSeen());
    // Cancel comes first. The second round finds no frame before its own answer, which shows that
    // cancelling sent nothing.
    for (const char* button : {SaleTip::CANCEL_BUTTON, SaleTip::OK_BUTTON}) {
        page.useTool();
        EXPECT_TRUE(Alert::openAlerts().empty());
        // The price of tool 501 in the table.
        EXPECT_EQ(TipsManager::showing().content.get("money").toInt(), 30);
        EXPECT_TRUE(frames().empty()) << "the tip comes first";
        answerTip(button);
    }
    // A single frame for the two rounds: 501 is 1 * 256 + 245, followed by the flag 1 for the
    // tick.
    EXPECT_EQ(frames(), std::vector<std::string>{"5031:0 0 1 245 1"});

    // 502: a higher rate asks first; only OK goes on, and it is not for sale: 5031 with 0 at once.
    page.clickCard(mgr.getToolById(502));
    EXPECT_FALSE(page.tickSeen()) << "choosing another tool clears the tick";
    // Again the cancelled round comes first, and the empty frames of the second prove that only OK
    // sends.
    for (const char* button : {"CANCEL", "OK"}) {
        page.useTool();
        EXPECT_EQ(Alert::openAlerts().back()->text(), "使用木材增产50%后，木材增产30%将失效");
        EXPECT_TRUE(frames().empty());
        answerAlert(button);
    }
    EXPECT_EQ(frames(), std::vector<std::string>{"5031:0 0 1 246 0"});

    // 503 after the tick was set on 501: the tick went with the choice, so no tip and 0.
    page.clickCard(mgr.getToolById(501));
    // Puts the tick on again while 501 is chosen, so that the next choice has something to clear.
    tap(panel);
    page.clickCard(mgr.getToolById(503));
    // Tool 503 can be bought and none is owned, so with the tick still on the price tip would come
    // first. The frame goes out directly, with the flag 0.
    page.useTool();
    EXPECT_EQ(frames(), std::vector<std::string>{"5031:0 0 1 247 0"});
}

}  // namespace
}  // namespace villagetest
