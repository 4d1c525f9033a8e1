// The talent controller against the test peer: the training requests byte for
// byte, the stored talent records and their updates, the one-second check of
// ended trainings on the stepped clock, and the talent result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/skill/Module/skill/SkillAnswers.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using common::Events::GameDispatcher;
using Module::skill::control::TalentController;
using Module::skill::control::TalentTreePage;
using testsupport::runLoopUntil;
namespace msg = Socket::yinglingCmd;

namespace {

// Stands in for the talent page and writes down what the controller calls, arguments included, in
// call order, so that a test can compare the whole sequence at once.
class Page : public TalentTreePage {
public:
    void setProNum() override { calls.push_back("pro"); }
    void skillPlayEffect(int32_t slot) override { calls.push_back("skill " + std::to_string(slot)); }
    void attrPlayEffect(int32_t index) override { calls.push_back("attr " + std::to_string(index)); }
    void updateMerList() override { calls.push_back("list"); }
    std::vector<std::string> calls;
};

// The levels other than the first attribute's stay as created, so firstLevel is also the number
// getTalentNum gives for the hero. cd is the training's end in server seconds, with 0 for no
// training.
std::shared_ptr<msg::SCMD1544Info> record(int32_t hero, int32_t firstLevel, int32_t cd = 0) {
    auto r = TalentController::createSCMD1544Info(static_cast<Socket::MercId>(hero));
    r->b_attrList.front()->b_attrLevel = Socket::Int8(firstLevel);
    r->d_cd = Socket::Int32(cd);
    return r;
}

std::shared_ptr<msg::SCMD1544> list(std::vector<std::shared_ptr<msg::SCMD1544Info>> records) {
    auto m = std::make_shared<msg::SCMD1544>();
    m->a_talentList = std::move(records);
    return m;
}

class TalentControl : public testsupport::FeatureStage {
protected:
    // The result codes show their messages as WarnTip pop-ups, which need the tips layer on stage
    // and the texts below to exist. Without them the warning checks would have nothing to compare.
    World world() const override {
        World w;
        w.tipsLayer = Layer::OnStage;
        w.tips = {"WarnTip"};
        w.texts = {{1645, "Trained"},      {1646, "Skill up"},         {1647, "Failed"},
                   {1648, "Skill at top"}, {1649, "Attribute at top"}, {1711, "Not enough"}};
        return w;
    }
    // The configuration files are written before the controller is first fetched, and the session
    // is connected before that too, so that the controller starts with both in place.
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The talent tree (feature 21) opens at level 99.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", "<sys/>");
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "main_role_index.xml", "<root/>");
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys_open.xml",
                     R"(<sys_open><item id="21" lv="99" enopen_des="locked"/></sys_open>)");
        ASSERT_TRUE(session.connect());
        ctrl = TalentController::getInstance();
        // Keeps the type of each subscribed event in order. Only a parameter that is a map
        // replaces the last one, so an event without one leaves the earlier map readable.
        for (const char* type : {GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                                 common::Events::MGEvents::MAINPAGE_NEW_CHANGE,
                                 common::Events::EffectMessage::FlutterWordEffect, TalentController::SHOW_CONTENT})
            subs += GameDispatcher::addNotify(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                  events.push_back(e->type());
                                                  if (e->param.isMap()) last = e->param;
                                              }));
    }
    // The subscriptions capture this fixture, so they are dropped first, before anything taken
    // down afterwards can still send an event. Disposing the timer manager keeps the one-second
    // check from running on into the next test.
    void TearDown() override {
        subs.clear();
        ctrl.reset();
        FeatureStage::TearDown();
        common::Time::TimerManage::disposeInstance();
    }
    // Sends a message from the peer and runs the loop until a listener of its own has seen it. The
    // listener refers to a local counter, so its token is held just for this call. A failed wait
    // ends this helper but not the calling test, as is usual for ASSERT in a helper.
    void answer(uint16_t id, const std::shared_ptr<Socket::Message>& body) {
        int handled = 0;
        auto token = session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
        session.peer().send(id, body);
        ASSERT_TRUE(runLoopUntil([&] { return handled > 0; })) << id;
    }
    // Gives the kind and text of the tip now showing, or an empty string when there is none. A tip
    // stays there until another replaces it, so a test for "no new warning" must compare with the
    // value from before.
    static std::string warning() {
        const auto& shown = common::uiComponents::manager::TipsManager::showing();
        return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
    }
    // One second on the stepped clock and one engine frame of that length.
    void oneSecond() {
        // Both steps are needed: the clock decides whether a training has ended, and the frame
        // makes the one-second timer fire. Advancing the clock alone would send nothing.
        session.clock().advance(1000);
        common::Time::TimerManage::getInstance().newFrameHandler(1.0);
    }
    // Enters a bare hero, with nothing but its id, among the owned heroes.
    void own(int32_t hero) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = static_cast<Socket::MercId>(hero);
        Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic()[merc->mercId] = merc;
    }
    // Lists the hero ids in stored order. It reads the stored list directly, so a list must have
    // arrived first; before that talentInfo() is null.
    std::vector<int32_t> heroes() const {
        std::vector<int32_t> ids;
        for (const auto& r : ctrl->talentInfo()->a_talentList) ids.push_back(r->a_mercId->value);
        return ids;
    }

    testsupport::ServerSession session;
    std::shared_ptr<TalentController> ctrl;
    runtime::Subscriptions subs;
    std::vector<std::string> events;
    runtime::Value last;
};

TEST_F(TalentControl, RequestsGoOutByteForByte) {
    ctrl->toGetTalentList();
    // The hero id has four different bytes, so a wrong byte order would show in the expected body.
    // The 258 below does the same for the timer request: 0x0102 goes out as 0, 0, 1, 2.
    ctrl->toUpgrade(0x01020304, 1, 0, 7);
    ctrl->toReset(9);
    ctrl->toFinishNow(9, 1);
    ctrl->tiFinisheTimer(258);
    const auto frames = session.takeSent();
    // Has to be fatal, since the loop below indexes the frames by the expected count.
    ASSERT_EQ(frames.size(), 5u);
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> want{
        {1544, {}},
        {1536, {1, 2, 3, 4, 1, 0, 0, 7}},  // hero, auto-buy, guaranteed success, index (i16)
        {1537, {0, 0, 0, 9}},
        {1545, {0, 0, 0, 9, 1}},
        {1546, {0, 0, 1, 2}},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(frames[i].id, want[i].first) << i;
        EXPECT_EQ(frames[i].body, want[i].second) << i;
    }
}

TEST_F(TalentControl, TheFirstListIsStoredAndLaterOnesUpdateKnownHeroes) {
    EXPECT_EQ(ctrl->getTalentNum(5), 0);  // before any list: a zero record, not kept
    EXPECT_EQ(ctrl->talentInfo(), nullptr);

    // With nothing stored yet the whole list is taken over. Each list that is not empty sends two
    // events, which gives the totals of 4 and 6 further down.
    answer(1544, list({record(5, 1), record(7, 2)}));
    ASSERT_TRUE(ctrl->talentInfo());
    EXPECT_EQ(events, (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE", "MAINPAGE_NEW_CHANGE"}));
    EXPECT_EQ(last.get("type").toNumber(), 31);
    EXPECT_EQ(last.get("key").toNumber(), 111);

    auto page = std::make_shared<Page>();
    ctrl->_talentView = page;
    // Hero 7 is known and goes from 2 to 4. Hero 9 has no record yet, so its entry is passed over
    // instead of being added.
    answer(1544, list({record(7, 4), record(9, 3)}));
    EXPECT_EQ(heroes(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(ctrl->getTalentNum(7), 4);
    EXPECT_EQ(page->calls, (std::vector<std::string>{"list"}));
    EXPECT_EQ(events.size(), 4u);

    // Asking for hero 9 keeps its zero record, which the next list then replaces.
    EXPECT_EQ(ctrl->getHasSkillUpgradeNUm(9), 0);
    EXPECT_EQ(heroes(), (std::vector<int32_t>{5, 7, 9}));
    answer(1544, list({record(9, 6)}));
    EXPECT_EQ(ctrl->getTalentNum(9), 6);
    // The growth transfer prices a hero's talent at this level.
    Module::skill::provideSkillAnswers();
    EXPECT_EQ(::common::Seams::Seam<Module::YingLingNew::YLDeliver::view::YLDeliverTalentAsks>::ask().talentNum(9), 6);

    answer(1544, list({}));  // an empty list changes nothing
    EXPECT_EQ(events.size(), 6u);

    // Dropping the stored list makes the next one count as a first list again, which is why the
    // unknown hero 3 is accepted here.
    ctrl->dispose();
    EXPECT_EQ(ctrl->talentInfo(), nullptr);
    answer(1544, list({record(3, 1)}));
    EXPECT_EQ(heroes(), (std::vector<int32_t>{3}));
}

TEST_F(TalentControl, EndedTrainingsAreReportedEverySecondUntilCleared) {
    own(1);
    own(2);
    own(3);
    // The server time is set in milliseconds while the training ends are in seconds. At second
    // 150, hero 1 has no training, hero 2's ended at 100 and hero 3's runs until 200.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(150 * 1000.0);
    answer(1544, list({record(1, 0, 0), record(2, 0, 100), record(3, 0, 200)}));
    // An ended training still occupies its place until the server clears it, so heroes 2 and 3
    // both count.
    EXPECT_EQ(ctrl->getCurrentUpgradeNum(), 2);
    // Throws away whatever has been sent so far, so that the frames below come from the timer
    // alone.
    session.takeSent();

    // The clock reaches 151 and then 152. The report for hero 2 must be repeated in the second
    // round because no answer has cleared its end, while hero 3 stays silent with its end still
    // ahead.
    for (int second = 0; second < 2; ++second) {
        oneSecond();
        const auto frames = session.takeSent();
        ASSERT_EQ(frames.size(), 1u) << second;
        EXPECT_EQ(frames[0].id, 1546);
        EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0, 0, 0, 2}));
    }
    // An end of 0 clears the training. The report stops, and hero 3 is the one still counted.
    answer(1544, list({record(2, 1, 0)}));
    oneSecond();
    EXPECT_TRUE(session.takeSent().empty());
    EXPECT_EQ(ctrl->getCurrentUpgradeNum(), 1);
    // The free places are the allowance minus the running trainings, here 0 - 1. The result is not
    // held at zero, and the main page's count passes it on as it is.
    EXPECT_EQ(ctrl->getNowCanUpgradeNum(), -1);  // no VIP allowance at all without the VIP table
    EXPECT_EQ(Module::skill::MainpageSkillAnswers().count(Module::mainpage::controller::MainpageQuery::TalentUpgrades),
              -1);
}

// One server result and what it must cause. fontSize and color are compared just when floating is
// set, and page lists the expected calls on the talent page in order.
struct Reaction {
    int32_t code;
    const char* content;
    bool floating;
    int32_t fontSize;
    int32_t color;
    std::vector<std::string> page;
    const char* warning;  // "" for none
};

TEST_F(TalentControl, ResultCodesGiveTheirTextsAndEffects) {
    const std::vector<Reaction> cases{
        {4803, "true", true, 26, 0x00FF00, {}, ""},
        {4803, "skill_ok", true, 26, 0x00FF00, {"pro", "skill 2"}, ""},
        {4803, "failed_to_upgrade", true, 52, 0xFF0000, {"pro"}, ""},
        {4803, "skill_reach_max_level", false, 0, 0, {}, "Skill at top"},
        {4803, "not_enought_item", false, 0, 0, {}, "Not enough"},
        {4803, "attr_reach_max_level", false, 0, 0, {}, "Attribute at top"},
        {4803, "other", false, 0, 0, {}, ""},
        {4804, "3", false, 0, 0, {"attr 3"}, ""},
        {4805, "true", false, 0, 0, {}, ""},
    };
    // Entries 1 to 6 are attributes and the skills start at 7, so index 8 is the second skill and
    // the page is expected to get slot 8 - 6 = 2.
    ctrl->skillIndex = 8;
    for (const auto& c : cases) {
        auto page = std::make_shared<Page>();
        // A new page and an empty event list for each case keep the calls of one result out of the
        // next comparison.
        ctrl->_talentView = page;
        events.clear();
        const auto shownBefore = warning();
        auto m = std::make_shared<Socket::sysCmd::SCMD9002>();
        m->a_ErrCode = Socket::Int16(c.code);
        m->b_Content = std::string(c.content);
        answer(9002, m);
        SCOPED_TRACE(c.content);
        EXPECT_EQ(events.size(), c.floating ? 1u : 0u);
        if (c.floating) {
            EXPECT_EQ(last.get("fontSize").toNumber(), c.fontSize);
            EXPECT_EQ(last.get("color").toNumber(), c.color);
        }
        EXPECT_EQ(page->calls, c.page);
        // Without an expected text the tip must be the one seen before the answer, since an
        // earlier case's warning is still showing.
        EXPECT_EQ(warning(), *c.warning ? std::string("WarnTip: ") + c.warning : shownBefore);
    }
    // With the page closed a raised attribute shows nothing.
    ctrl->_talentView.reset();
    events.clear();
    auto up = std::make_shared<Socket::sysCmd::SCMD9002>();
    up->a_ErrCode = Socket::Int16(4804);
    up->b_Content = std::string("3");
    answer(9002, up);
    EXPECT_TRUE(events.empty());
}

// The fixture opens feature 21 at level 99, which the account has not reached, so asking for the
// tree leads to the content request instead. SHOW_TREE itself is not among the subscribed types
// and does not appear in the list.
TEST_F(TalentControl, ALockedTreeAsksForTheTalentContent) {
    GameDispatcher::sendNotify(TalentController::SHOW_TREE);
    EXPECT_EQ(events, (std::vector<std::string>{TalentController::SHOW_CONTENT}));
}

}  // namespace
