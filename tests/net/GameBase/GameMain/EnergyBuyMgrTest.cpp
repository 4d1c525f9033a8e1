#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/Log.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrVipAsks.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/economyCmd/SCMD2503.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/LogLines.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TempDir.h"

using GameBase::GameMain::Model::EnergyBuyMgr;
using Socket::economyCmd::SCMD2502;

namespace {

// Records what is sent; delivers server messages to the registered handlers.
class StaminaSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t id, const MVCBase::MessageBody&) override { sent.push_back(id); }
    // Returns an empty subscription, so dropping the result ends nothing: a handler stays in the
    // map until removeCmdListener erases it.
    runtime::Subscription addCmdListener(int32_t id, const CmdHandler& handler) override {
        handlers[id].push_back(handler);
        return {};
    }
    void removeCmdListener(int32_t id, const CmdHandler& handler) override { std::erase(handlers[id], handler); }
    std::vector<uint32_t> sent;
    std::map<int32_t, std::vector<CmdHandler>> handlers;
};

// One alert as the manager asked for it. The close handler is kept so that a test can answer the
// alert later, or more than once.
struct Shown {
    std::string text;
    int32_t flags;
    bool modal;
    std::string labels;  // "OKLabel|CancelLabel|pay", or "-" for none
    EnergyBuyMgr::CloseHandler onClose;
};

class StaminaPurchase : public ::testing::Test {
protected:
    void SetUp() override {
        // Silences trace output and keeps the former handler, which TearDown puts back.
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
        // The 120 here is the amount that the expected texts carry, as in "Buy 20 for 120".
        bundle.write("Assets/Config/LoadJIT/sys.xml", R"(<sys><item id="112" value="120"/></sys>)");
        bundle.write("Assets/Config/LoadJIT/sys_open.xml", "<sys_open/>");
        bundle.write("Assets/Config/LoadJIT/main_role_index.xml", "<main_role_index/>");
        using GameBase::Log::controller::Log;
        Log::EnableLog = true;
        Log::IsToFile = true;
        testsupport::logLinesTo(logLines);
        // Disposed before the subscription below is made, since listeners left by an earlier test
        // must not be there and this one must survive.
        common::Events::GameDispatcher::dispose();
        mSubs += common::Events::GameDispatcher::addNotify(
            EnergyBuyMgr::EVENT_SHOW_RECHARGE,
            runtime::Listener([this](runtime::Event* e) { recharges.push_back(e->type()); }));
        MVCBase::GivenConnection::provide(socket);
        // One object implements both interfaces and is provided to both seams. It holds a
        // reference to the fixture, so TearDown has to withdraw it from both before the fixture is
        // destroyed.
        struct Answers : GameBase::GameMain::Model::EnergyBuyMgrUiAsks, GameBase::GameMain::Model::EnergyBuyMgrVipAsks {
            explicit Answers(StaminaPurchase& test) : t(test) {}
            void showAlert(const std::string& text, int32_t flags, CloseHandler onClose, bool modal, double width,
                           double height, const runtime::Value& labels) override {
                EXPECT_EQ(width, 370);
                EXPECT_EQ(height, 200);
                // Flattens the labels into one string that a table row can compare. A key that was
                // not given reads as "undefined", which is how a row shows that there is no "pay"
                // entry.
                std::string l = labels.isNullish()
                                    ? "-"
                                    : labels.get("OKLabel").toString() + "|" + labels.get("CancelLabel").toString() +
                                          "|" + labels.get("pay").toString();
                t.alerts.push_back({text, flags, modal, l, std::move(onClose)});
            }
            // The texts name the level above this one: 3 here gives "Vip4more" and "Max 4 next 2
            // times".
            int32_t vipLevel() override { return 3; }
            StaminaPurchase& t;
        };
        auto answers = std::make_shared<Answers>(*this);
        common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::provide(answers);
        common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrVipAsks>::provide(answers);
    }
    void TearDown() override {
        // The manager goes first, while the seams and the connection it was using are still
        // provided.
        EnergyBuyMgr::resetInstance();
        common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::withdraw();
        common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrVipAsks>::withdraw();
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
        testsupport::quietLog();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        // The recharge listener captures the fixture, so it is dropped before the dispatcher
        // itself is disposed.
        mSubs.clear();
        common::Events::GameDispatcher::dispose();
        runtime::EventLoop::instance().reset();
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
        runtime::setTraceHandler(mTrace);
    }

    // Builds the body of a terms answer. The result selects the alert, the cost is the number
    // shown in its text, and added tells apart the two texts for a player who has no purchases
    // left but can recharge.
    static std::shared_ptr<SCMD2502> answer(int32_t result, int32_t cost = 20, int32_t added = 0) {
        auto m = std::make_shared<SCMD2502>();
        m->a_ResultType = common::BaseData::Int8(result);
        m->b_ChargeNum = common::BaseData::Int32(0);
        m->c_AddedTime = common::BaseData::Int8(added);
        m->d_Cost = common::BaseData::Int32(cost);
        return m;
    }
    // Presses a button of the last alert.
    void press(int32_t button) {
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_FALSE(alerts.empty());
        const Shown& last = alerts.back();
        ASSERT_TRUE(last.onClose);
        // Imitates what the alert hands back: an object when it was opened with labels, otherwise
        // a default value. The recharge path depends on this difference, since it does not open
        // the page on OK without the labels.
        runtime::Value param;
        if (last.labels != "-") param = runtime::Value::object({{"OKLabel", runtime::Value("x")}});
        // The event is a local, so the handler gets a pointer that is valid during the call and no
        // longer.
        EnergyBuyMgr::AlertClose event{button, param};
        last.onClose(&event);
    }
    EnergyBuyMgr& mgr() { return EnergyBuyMgr::GetInstance(); }

    testsupport::TempDir bundle, user;
    testsupport::ScopedTexts texts{{1138, "NoDia"},
                                   {1139, "Charge"},
                                   {1140, "Later"},
                                   {1141, "Buy "},
                                   {1142, " for {0}"},
                                   {1143, "Short "},
                                   {1144, " gives 100 of 100"},
                                   {1145, "Vip"},
                                   {1146, "more"},
                                   {1147, "Max "},
                                   {1148, " next "},
                                   {1149, " times"},
                                   {1150, "GoVip"},
                                   {1151, "No"},
                                   {1152, "Done"},
                                   {1153, "Low "},
                                   {1154, " buy 100 (100)"}};
    std::shared_ptr<StaminaSocket> socket = std::make_shared<StaminaSocket>();
    std::vector<Shown> alerts;
    std::vector<std::string> logLines;
    std::vector<std::string> recharges;
    runtime::Subscriptions mSubs;

private:
    runtime::TraceHandler mTrace;
};

constexpr int32_t kOk = EnergyBuyMgr::ALERT_OK;
constexpr int32_t kCancel = EnergyBuyMgr::ALERT_CANCEL;

}  // namespace

TEST_F(StaminaPurchase, EachAnswerShowsItsAlert) {
    // Each row pairs a result code with the alert it must open. The code for no purchases left but
    // able to recharge has two rows, because an added count of 0 gives the VIP text and a count of
    // 2 gives the text with the numbers. Code 9 stands for a result that opens nothing.
    struct Case {
        int32_t result;
        int32_t added;
        const char* text;  // "" for no alert
        int32_t flags;
        bool modal;
        const char* labels;
    } cases[] = {
        {SCMD2502::RESULT_NO_DIAMOND, 0, "NoDia", kOk + kCancel, true, "Charge|Later|20"},
        {SCMD2502::RESULT_HAS_ENERGY, 0, "Buy 20 for 120", kOk + kCancel, true, "-"},
        // Only the first "100" is the stamina a purchase gives.
        {SCMD2502::RESULT_NO_ENERGY, 0, "Short 20 gives 120 of 100", kOk + kCancel, true, "-"},
        {SCMD2502::RESULT_NO_TIME_CAN_CHARGE, 0, "Vip4more", kOk + kCancel, true, "GoVip|No|undefined"},
        {SCMD2502::RESULT_NO_TIME_CAN_CHARGE, 2, "Max 4 next 2 times", kOk + kCancel, true, "GoVip|No|undefined"},
        {SCMD2502::RESULT_NO_TIME_NO_CHARGE, 0, "Done", kOk, false, "-"},
        {9, 0, "", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each row, so a size of one below means that this answer opened exactly one
        // alert.
        alerts.clear();
        mgr().Handler2502(answer(c.result, 20, c.added));
        if (*c.text == 0) {
            EXPECT_TRUE(alerts.empty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, c.text);
        EXPECT_EQ(alerts[0].flags, c.flags);
        EXPECT_EQ(alerts[0].modal, c.modal);
        EXPECT_EQ(alerts[0].labels, c.labels);
        // The "Done" alert has a single button and nothing to decide, so it is the one shown
        // without a close handler.
        EXPECT_EQ(bool(alerts[0].onClose), c.result != SCMD2502::RESULT_NO_TIME_NO_CHARGE);
    }
    // There is no expectation to check: the call has to return without a crash.
    mgr().Handler2502(nullptr);  // a frame without a body
}

TEST_F(StaminaPurchase, BuysOnlyWhenThePlayerConfirms) {
    mgr().TryBuyEnergy();
    // Asking to buy sends a request for the terms and no purchase yet.
    EXPECT_EQ(socket->sent, std::vector<uint32_t>{EnergyBuyMgr::CMD_TERMS});
    mgr().Handler2502(answer(SCMD2502::RESULT_HAS_ENERGY));
    press(kCancel);
    // Still the terms request alone: cancelling must not add a command.
    EXPECT_EQ(socket->sent.size(), 1u);
    mgr().Handler2502(answer(SCMD2502::RESULT_NO_ENERGY));
    press(kOk);
    EXPECT_EQ(socket->sent, (std::vector<uint32_t>{EnergyBuyMgr::CMD_TERMS, EnergyBuyMgr::CMD_BUY}));

    // The server's confirmation is a log line.
    for (const auto& handler : socket->handlers[EnergyBuyMgr::CMD_BUY])
        handler(std::make_shared<Socket::economyCmd::SCMD2503>());
    EXPECT_EQ(logLines.back(), EnergyBuyMgr::LOG_BOUGHT);
}

TEST_F(StaminaPurchase, RechargeOpensOnlyOnOkWithTheLabels) {
    mgr().Handler2502(answer(SCMD2502::RESULT_NO_DIAMOND));
    press(kCancel);
    // Three closes that must not open the page: Cancel, no event at all, and OK with a value that
    // carries no labels.
    alerts.back().onClose(nullptr);
    EnergyBuyMgr::AlertClose withoutLabels{kOk, runtime::Value()};
    alerts.back().onClose(&withoutLabels);
    EXPECT_TRUE(recharges.empty());
    press(kOk);
    // Spelled out rather than taken from the constant the fixture subscribes with, so a change of
    // the event name fails here.
    EXPECT_EQ(recharges, std::vector<std::string>{"evt_show_content_5"});
    EXPECT_EQ(logLines.back(), "前往充值");
    EXPECT_TRUE(socket->sent.empty());  // opening the page buys nothing
}

TEST_F(StaminaPurchase, TheShortOfStaminaOfferShowsOnceAtATime) {
    // With this flag set, an answer opens the "Low" offer instead of the "Buy" one, and it does so
    // once until that offer is closed.
    mgr().setClientKnowNotEnoughEnergy(true);
    mgr().Handler2502(answer(SCMD2502::RESULT_HAS_ENERGY, 30));
    mgr().Handler2502(answer(SCMD2502::RESULT_HAS_ENERGY, 30));  // while it is open: ignored
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Low 30 buy 120 (100)");
    press(kCancel);  // re-arms it
    EXPECT_TRUE(socket->sent.empty());
    mgr().Handler2502(answer(SCMD2502::RESULT_HAS_ENERGY, 30));
    ASSERT_EQ(alerts.size(), 2u);
    press(kOk);
    // The purchase is the sole command sent, as this offer was never preceded by TryBuyEnergy() in
    // the test. Confirming also clears the flag, which the next check reads.
    EXPECT_EQ(socket->sent, std::vector<uint32_t>{EnergyBuyMgr::CMD_BUY});
    EXPECT_FALSE(mgr().notEnoughEnergy());

    // Asking for the terms again shows the ordinary offer of the answer.
    mgr().setClientKnowNotEnoughEnergy(true);
    // Asking for the terms overrides the flag set just above, so the same answer now gives "Buy 30
    // for 120" and not "Low 30 buy 120 (100)".
    mgr().TryBuyEnergy();
    mgr().Handler2502(answer(SCMD2502::RESULT_HAS_ENERGY, 30));
    EXPECT_EQ(alerts.back().text, "Buy 30 for 120");
}
