// The system controller against the loopback peer: each error code of 9002 gets
// its own answer (a warning tip, a dialog, a request, a neighbour's call, or
// nothing), the copy-entry dialog opens once at a time, the shutdown notice
// takes only a number as its moment, and the server flags drive the badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "net/Socket/sysCmd/SCMD9011.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/ui/support/ScopedTips.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/Module/sysTips/SysCallRankAsks.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/SysGuildAsks.h"
#include "ui/Module/sysTips/SysLoginAsks.h"
#include "ui/Module/sysTips/tips/CloseNoticeTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using common::Events::GameDispatcher;
using common::Seams::Seam;
using common::uiComponents::Alert;
using common::uiComponents::manager::TipsManager;
using GameBase::GameMain::Model::EnergyBuyMgr;
using GameBase::LayerMgr::LayerMgr;
using Module::sysTips::SysController;
using testsupport::runLoopUntil;
namespace msg = Socket::sysCmd;

namespace {

// Runs the real controller on a loopback connection. A test sends it server frames and then reads
// the effects where they end up: the tip in TipsManager, the open dialogs in Alert, the stamina
// boxes in energyAlerts, calls to neighbours in calls, and requests in the peer's received
// messages. Most of these are static or shared, so they are cleared between tests, and in the long
// error test between cases as well.
class SysControllerTest : public testui::UiFixture {
protected:
    // The copy catalogue, guild, ranking and login data: the offer below, the
    // calls recorded.
    struct LaterLibraries : Module::sysTips::SysCopyAsks,
                            Module::sysTips::SysGuildAsks,
                            Module::sysTips::SysCallRankAsks,
                            Module::sysTips::SysLoginAsks {
        // Works on the fixture itself and not on copies, so a test can change the offer between
        // two frames and read the calls at once. The fixture must therefore outlive its place in
        // the seams.
        explicit LaterLibraries(SysControllerTest& test) : test(test) {}
        // Asked anew for each dialog; an empty offer means that the terms are not known yet.
        std::optional<SysController::CopyOffer> copyOffer() override { return test.offer; }
        bool copySceneUp() override { return false; }
        void exitGuild() override { test.calls.push_back("exitGuild"); }
        // Written as one string for easy comparison: kind 9 with true becomes "reward 9 taken",
        // with false just "reward 9".
        void setCallRewardTaken(int32_t kind, bool taken) override {
            test.calls.push_back("reward " + std::to_string(kind) + (taken ? " taken" : ""));
        }
        // Records the text as it came, unparsed.
        void noticeText(const std::string& json) override { test.calls.push_back(json); }
        SysControllerTest& test;
    };

    void SetUp() override {
        startUi(true, 640, 960);
        StageManager::StageProxy::setGStage(&stage());
        LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(LayerMgr::TipsLayer);
        TipsManager::clear();
        TipsManager::regist<testui::StandInTip>("WarnTip");
        // If this fails, SetUp ends here with controller still null; GoogleTest then leaves out
        // the test body and goes on to TearDown.
        ASSERT_TRUE(session.connect());
        // The peer needs these descriptions to decode the two flag messages into objects. The copy
        // purchase is not described here, and its test compares raw bytes instead.
        session.peer().knowClientMessage(SysController::CMD_FLAG, msg::CCMD9005::describe());
        session.peer().knowClientMessage(SysController::CMD_SET_FLAG, msg::CCMD9006::describe());
        struct EnergyAlerts : GameBase::GameMain::Model::EnergyBuyMgrUiAsks {
            explicit EnergyAlerts(std::vector<std::string>& texts) : texts(texts) {}
            void showAlert(const std::string& text, int32_t, CloseHandler, bool, double, double,
                           const runtime::Value&) override {
                // Keeps only the text and drops the close handler, so no answer ever follows from
                // such a box.
                texts.push_back(text);
            }
            std::vector<std::string>& texts;
        };
        // One object stands behind all four seams, so their calls land in a single list in the
        // order they were made.
        auto later = std::make_shared<LaterLibraries>(*this);
        Seam<Module::sysTips::SysCopyAsks>::provide(later);
        Seam<Module::sysTips::SysGuildAsks>::provide(later);
        Seam<Module::sysTips::SysCallRankAsks>::provide(later);
        Seam<Module::sysTips::SysLoginAsks>::provide(later);
        common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::provide(
            std::make_shared<EnergyAlerts>(energyAlerts));
        // Created last, when the connection and everything it may ask are in place.
        controller = &SysController::getInstance();
    }

    void TearDown() override {
        // The controller goes before the seams it asks. The seams have to be emptied in any case,
        // as their providers hold references into this fixture, which is about to be destroyed.
        SysController::resetInstance();
        Seam<Module::sysTips::SysCopyAsks>::withdraw();
        Seam<Module::sysTips::SysGuildAsks>::withdraw();
        Seam<Module::sysTips::SysCallRankAsks>::withdraw();
        Seam<Module::sysTips::SysLoginAsks>::withdraw();
        EnergyBuyMgr::resetInstance();
        common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::withdraw();
        Module::sysTips::tips::CloseNoticeTip::resetInstance();
        TipsManager::clear();
        Alert::resetStatics();
        LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        UiFixture::TearDown();
    }

    // Sends a frame and waits until the controller has had it.
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        ASSERT_TRUE(session.serverSends(id, body)) << id;
    }

    // Sends frame 9002, the one that carries a code and a text from the server. The code passes
    // through Int16, whose limit of 32767 is well above the highest code used here, 4900.
    void error(int32_t code, const std::string& text) {
        auto message = std::make_shared<msg::SCMD9002>();
        message->a_ErrCode = Socket::Int16(code);
        message->b_Content = text;
        serverSends(SysController::CMD_ERROR, message);
    }

    // The ids of every request the peer got, once a last marker (9011) arrived.
    std::vector<int32_t> requestsSent() {
        // Sends a request of its own as an end mark. One connection keeps its order, so once 9011
        // is the last message received, everything sent earlier has arrived too. That makes an
        // empty result meaningful without waiting for some fixed time. If code 105 caused a
        // request, the peer holds that id and then 9011, and the mark is taken off below.
        controller->requestNotice();
        auto& received = session.peer().received();
        EXPECT_TRUE(runLoopUntil([&] { return !received.empty() && received.back().id == 9011; }));
        std::vector<int32_t> ids;
        for (const auto& got : received) ids.push_back(got.id);
        ids.pop_back();
        // Emptied so that the next call reports only what was sent after this one.
        session.peer().clearReceived();
        return ids;
    }

    // Presses a button of the single open dialog by its name and not by its text, which depends on
    // the text table.
    void press(const std::string& name) {
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        auto alert = Alert::openAlerts().front();
        for (auto& button : alert->buttons()) {
            if (button->name() != name) continue;
            // The button's position is relative to the dialog, so both are added, and half the
            // size leads to the middle.
            const double x = alert->x() + button->x() + button->width() / 2;
            const double y = alert->y() + button->y() + button->height() / 2;
            touch("began", x, y);
            touch("ended", x, y);
            // Leaves at once, since the press may have closed the dialog whose buttons the loop is
            // walking over.
            return;
        }
        FAIL() << "no button " << name;
    }

    testsupport::ServerSession session;
    // The purchase question is put together from pieces: "Pay " 20 " diamonds" " buy " 3 "
    // entries" gives "Pay 20 diamonds buy 3 entries?". The question mark is not among the texts
    // and is added by the code.
    testsupport::ScopedTexts texts{{1202, "Go to alchemy?"}, {1203, "Go"},   {1256, "Pay "},
                                   {338, " diamonds"},       {838, " buy "}, {337, " entries"},
                                   {1138, "No diamonds"}};
    SysController* controller = nullptr;
    // Price 20, 3 entries, copy id 1005. Tests may empty or replace it while running.
    std::optional<SysController::CopyOffer> offer = SysController::CopyOffer{20, 3, 1005};
    std::vector<std::string> energyAlerts;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SysControllerTest, EachErrorCodeGetsItsOwnAnswer) {
    struct Case {
        int32_t code;
        std::string tip;                  // the warning tip's text, "" for none
        std::string alert;                // the dialog's text, "" for none
        std::vector<int32_t> requests;    // sent to the server
        std::vector<std::string> energy;  // the stamina purchase's boxes
        std::vector<std::string> calls;   // neighbours called
    };
    // Each row names the one expected effect and leaves the other columns empty, so a reaction in
    // a second place fails as well. Codes without an answer of their own, such as 120 and 0, show
    // the server's text. 115, 4802 to 4804 and 4900 are passed over in silence, and 4805 checks
    // that this silence ends right after 4804.
    const std::vector<Case> cases = {
        {115, "", "", {}, {}, {}},
        {120, "text 120", "", {}, {}, {}},
        {106, "", "Go to alchemy?", {}, {}, {}},
        {105, "", "", {SysController::CMD_STAMINA_TERMS}, {}, {}},
        {107, "", "", {}, {"No diamonds"}, {}},
        {108, "", "", {}, {"No diamonds"}, {}},
        {612, "", "", {}, {}, {"exitGuild"}},
        {2006, "", "Pay 20 diamonds buy 3 entries?", {}, {}, {}},
        {4801, "", "", {}, {}, {"reward 9 taken"}},
        {4802, "", "", {}, {}, {}},
        {4803, "", "", {}, {}, {}},
        {4804, "", "", {}, {}, {}},
        {4900, "", "", {}, {}, {}},
        {4805, "text 4805", "", {}, {}, {}},
        {0, "text 0", "", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // These two only ever grow, so what the previous code left has to go first.
        energyAlerts.clear();
        calls.clear();
        error(c.code, "text " + std::to_string(c.code));
        EXPECT_EQ(TipsManager::showing().kind, c.tip.empty() ? "" : "WarnTip");
        if (!c.tip.empty()) {
            EXPECT_EQ(TipsManager::showing().content.toString(), c.tip);
            EXPECT_TRUE(TipsManager::showing().modal);
            EXPECT_EQ(TipsManager::showing().x, -1);
        }
        ASSERT_EQ(Alert::openAlerts().size(), c.alert.empty() ? 0u : 1u);
        if (!c.alert.empty()) {
            EXPECT_EQ(Alert::openAlerts().front()->text(), c.alert);
            // Closes the dialog for the next case, which expects to find only its own. As the
            // requests are read afterwards, this also shows that cancelling sends nothing.
            press("CANCEL");
        }
        EXPECT_EQ(requestsSent(), c.requests);
        EXPECT_EQ(energyAlerts, c.energy);
        EXPECT_EQ(calls, c.calls);
        // A tip left showing would be taken for the answer to the next code.
        TipsManager::hide();
    }
}

TEST_F(SysControllerTest, DialogButtonsOpenThePageOrBuyEntries) {
    std::vector<std::string> shown;
    // Holds the subscription for the length of the test. It is declared after the vector its
    // listener writes to and so is destroyed before it.
    runtime::Subscriptions subs;
    subs += GameDispatcher::addNotify(SysController::EVENT_SHOW_ALCHEMY,
                                      runtime::Listener([&](runtime::Event* e) { shown.push_back(e->type()); }));
    error(SysController::CODE_GO_ALCHEMY, "");
    press("CANCEL");
    EXPECT_TRUE(shown.empty());
    error(SysController::CODE_GO_ALCHEMY, "");
    EXPECT_EQ(Alert::openAlerts().front()->buttons().front()->text(), "Go");
    press("YES");
    EXPECT_EQ(shown.size(), 1u);

    error(SysController::CODE_BUY_COPY, "");
    // The same code while its dialog is open must not stack a second one.
    error(SysController::CODE_BUY_COPY, "");
    EXPECT_EQ(Alert::openAlerts().size(), 1u) << "one offer at a time";
    press("YES");
    auto& received = session.peer().received();
    // The request travels over the connection, so the loop has to run until the peer has it.
    ASSERT_TRUE(runLoopUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].id, SysController::CMD_BUY_COPY);
    // 0x03ED is 3 * 256 + 237 = 1005, the id from the offer, in four bytes with the highest first.
    EXPECT_EQ(received[0].body, (std::vector<uint8_t>{0, 0, 0x03, 0xED})) << "the copy id as a bare int";
    session.peer().clearReceived();
    error(SysController::CODE_BUY_COPY, "");
    EXPECT_EQ(Alert::openAlerts().size(), 1u) << "a closed offer can come again";
    press("CANCEL");

    // Without terms no dialog opens, and the mark that an offer is open must not be left set, or
    // the next code 2006 would be swallowed although nothing is on the screen.
    offer.reset();
    error(SysController::CODE_BUY_COPY, "");
    EXPECT_TRUE(Alert::openAlerts().empty()) << "no terms yet: no dialog";
    offer = SysController::CopyOffer{20, 3, 1005};
    error(SysController::CODE_BUY_COPY, "");
    EXPECT_EQ(Alert::openAlerts().size(), 1u) << "an offer that could not show does not block later ones";
    press("CANCEL");
    // The first purchase was cleared above, so an empty list shows that the cancelled offers sent
    // nothing.
    EXPECT_EQ(requestsSent(), std::vector<int32_t>{});
}

TEST_F(SysControllerTest, ShutdownNoticeNeedsANumberForItsMoment) {
    using Module::sysTips::tips::CloseNoticeTip;
    struct Case {
        std::string moment;
        std::optional<int32_t> leftTime;
    };
    // The whole text has to be a number, with blanks around it allowed: " 42 " gives 42, but
    // "12abc" is refused and not read as 12. 99999999999 lies above the int32_t limit of
    // 2147483647 and is refused too, not wrapped to some other moment.
    for (const auto& c : std::vector<Case>{{"1700000000", 1700000000}, {" 42 ", 42}, {"soon", std::nullopt},
                                           {"", std::nullopt}, {"12abc", std::nullopt},
                                           {"99999999999", std::nullopt}}) {
        SCOPED_TRACE(c.moment);
        CloseNoticeTip::resetInstance();
        auto tip = CloseNoticeTip::getInstance();
        // A value no case sends, so an untouched field can be told from one that was written. A
        // refused moment has to leave both this and the announcement alone.
        tip->leftTime = -7;
        auto message = std::make_shared<msg::SCMD4300>();
        message->a_type = Socket::Int8(SysController::BROADCAST_SHUTDOWN);
        message->b_Content = "closing";
        message->c_other = c.moment;
        serverSends(SysController::CMD_BROADCAST, message);
        EXPECT_EQ(tip->leftTime, c.leftTime.value_or(-7));
        EXPECT_EQ(tip->desc, c.leftTime ? "closing" : "");
    }
}

TEST_F(SysControllerTest, ServerFlagsDriveTheBadgesAndChangeOnlyWithTheServer) {
    std::vector<runtime::Value> events;
    runtime::Subscriptions subs;
    // Collects three kinds of event in one list, so both their number and their order can be
    // checked.
    for (const char* type : {SysController::EVENT_TAB_MSG, SysController::EVENT_TIP_STATUS,
                             SysController::EVENT_SUMMON_CHANGE})
        subs += GameDispatcher::addNotify(type, runtime::Listener([&](runtime::Event* e) {
                                              auto* event = static_cast<common::Events::ParamEvent*>(e);
                                              events.push_back(runtime::Value::object(
                                                  {{"type", runtime::Value(e->type())}, {"data", event->param}}));
                                          }));
    // Global state that outlives a test, so it is set to a known value here.
    common::Consts::Global::IsShowMenuTip_ZH = false;
    auto flag = [&](int32_t type, int32_t value) {
        auto message = std::make_shared<msg::SCMD9005>();
        message->a_type = Socket::Int16(type);
        message->b_value = value;
        serverSends(SysController::CMD_FLAG, message);
    };
    // A flag the server has not sent reads as 0.
    EXPECT_EQ(controller->getTypeValue(SysController::FLAG_NEW_GOODS), 0);
    // One new-goods flag raises two events: first the tab's number, then whether the badge shows.
    // The number in the event is 6 while the stored flag is 3, so the two must not be confused.
    flag(SysController::FLAG_NEW_GOODS, 3);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].get("data").get("msgNum").toInt(), 6);
    EXPECT_EQ(events[0].get("data").get("key").toInt(), 63);
    EXPECT_TRUE(events[1].get("data").get("show").toBoolean());
    EXPECT_EQ(controller->getTypeValue(SysController::FLAG_NEW_GOODS), 3);

    // Only sends a request. The stored value stays 3 until the server's own frame changes it, so
    // the client never shows a state the server has not confirmed.
    controller->setTypeValue(SysController::FLAG_NEW_GOODS, 0);
    EXPECT_EQ(controller->getTypeValue(SysController::FLAG_NEW_GOODS), 3) << "until the server answers";
    auto& received = session.peer().received();
    ASSERT_TRUE(runLoopUntil([&] { return !received.empty(); }));
    auto sent = std::dynamic_pointer_cast<msg::CCMD9006>(received[0].message);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value, 0);
    session.peer().clearReceived();

    events.clear();
    // The server's answer now clears the flag: the same two events come again, with number 0 and
    // the badge off.
    flag(SysController::FLAG_NEW_GOODS, 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].get("data").get("msgNum").toInt(), 0);
    EXPECT_FALSE(events[1].get("data").get("show").toBoolean());
    EXPECT_FALSE(common::Consts::Global::IsShowMenuTip_SYS);

    events.clear();
    flag(SysController::FLAG_SUMMON, 1);
    // The summon flag has its own single event and leaves the tab and badge events alone.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].get("type").toString(), SysController::EVENT_SUMMON_CHANGE);

    // Forgets the flags: the summon flag was 1 a moment ago and now reads 0.
    controller->dispose();
    EXPECT_EQ(controller->getTypeValue(SysController::FLAG_SUMMON), 0);
}

// The text is handed on exactly as received; the controller does not take the list apart.
TEST_F(SysControllerTest, NoticeListTextGoesToTheLoginData) {
    auto message = std::make_shared<msg::SCMD9011>();
    message->a_noticeStr = R"([{"id":2}])";
    serverSends(SysController::CMD_NOTICE_LIST, message);
    EXPECT_EQ(calls, std::vector<std::string>{R"([{"id":2}])"});
}

TEST_F(SysControllerTest, WithoutTheLaterLibrariesTheirCodesDoNothing) {
    Seam<Module::sysTips::SysCopyAsks>::withdraw();
    Seam<Module::sysTips::SysGuildAsks>::withdraw();
    Seam<Module::sysTips::SysCallRankAsks>::withdraw();
    Seam<Module::sysTips::SysLoginAsks>::withdraw();
    // Clears what the seams noted about unanswered questions in earlier tests, so that the trace
    // lines expected below do not depend on the order of tests.
    common::Seams::resetUnanswered();
    std::vector<std::string> lines;
    // The handler is global and writes into a local vector. The previous one is kept and put back
    // before the vector goes out of scope.
    auto kept = runtime::setTraceHandler([&lines](const std::string& line) { lines.push_back(line); });
    for (int32_t code :
         {SysController::CODE_NOT_IN_GUILD, SysController::CODE_CALL_REWARD_TAKEN, SysController::CODE_BUY_COPY}) {
        SCOPED_TRACE(code);
        error(code, "text");
        // A code whose neighbour is absent must not fall back to the warning tip, although the
        // frame carries a text.
        EXPECT_EQ(TipsManager::showing().kind, "");
        EXPECT_TRUE(Alert::openAlerts().empty());
    }
    auto notices = std::make_shared<msg::SCMD9011>();
    notices->a_noticeStr = "[]";
    serverSends(SysController::CMD_NOTICE_LIST, notices);
    runtime::setTraceHandler(kept);
    EXPECT_TRUE(calls.empty());
    // The trace names the question that found no provider, so a missing neighbour leaves a sign
    // even though the player sees nothing.
    for (const char* line : {"SysCallRankAsks.setCallRewardTaken: nothing provides an answer",
                             "SysCopyAsks.copyOffer: nothing provides an answer"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(requestsSent(), std::vector<int32_t>{});
}
