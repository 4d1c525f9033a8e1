// The bug report window: the hint in the report field until it is touched,
// the 9010 frame with the three fields as typed, the thank-you tip and the
// close, the numbers kept between openings, and nothing of it in any log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/view/BugReportView.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/NetLog.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/settings/support/SettingsEnv.h"
#include "textinput/controls/TextInput.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using common::uiComponents::manager::TipsManager;
using GameBase::WindowMgr::model::PopKey;
using Module::setting::controller::SettingViewCtrl;
using Module::setting::view::BugReportView;
using Bytes = std::vector<uint8_t>;

namespace {

// Both log sinks feed one list, so a single loop can check that typed data reached neither the
// trace nor the network log.
class BugReport : public settingstest::SettingsEnv {
protected:
    World world() const override {
        World w = SettingsEnv::world();
        w.uiLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        SettingsEnv::SetUp();
        if (!ready()) return;
        writeLayouts();
        ASSERT_TRUE(connect());
        ctrl = SettingViewCtrl::getInstance();
        // Each setter returns the handler it replaces, which TearDown needs. The new handlers
        // capture this and so must not outlive the fixture.
        previousTrace = runtime::setTraceHandler([this](const std::string& line) { lines.push_back(line); });
        previousNet =
            Socket::setNetSink([this](Socket::NetChannel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sinks go back first, so nothing logged during the rest of the teardown is written
        // into this fixture. The controller pointer is released before the base takes the world
        // down.
        runtime::setTraceHandler(previousTrace);
        Socket::setNetSink(previousNet);
        ctrl.reset();
        SettingsEnv::TearDown();
    }
    // Opens the window through the bus event rather than a direct call. The fields are null until
    // the layout is built, hence the wait. The controller holds the window, so the returned
    // reference is good for as long as the controller keeps it.
    BugReportView& openWindow() {
        common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::BUG_REPORT), runtime::Value::null());
        EXPECT_TRUE(ctrl->bugView());
        EXPECT_TRUE(until([&] { return ctrl->bugView()->contentField() != nullptr; }));
        step();
        return *ctrl->bugView();
    }
    // A string as the frame carries it: two length bytes, high byte first, then the characters.
    // "555" becomes 0, 3, '5', '5', '5'.
    static Bytes text(const std::string& s) {
        Bytes b{static_cast<uint8_t>(s.size() >> 8), static_cast<uint8_t>(s.size())};
        b.insert(b.end(), s.begin(), s.end());
        return b;
    }

    std::shared_ptr<SettingViewCtrl> ctrl;
    std::vector<std::string> lines;
    runtime::TraceHandler previousTrace;
    Socket::NetSink previousNet;
};

TEST_F(BugReport, TheReportGoesOutAsTypedThanksAndClosesAndNothingOfItIsLogged) {
    auto& window = openWindow();
    ASSERT_TRUE(window.telField() && window.qqField());
    EXPECT_EQ(window.contentField()->maxChars(), 100);
    EXPECT_EQ(window.telField()->maxChars(), 15);
    EXPECT_EQ(window.qqField()->maxChars(), 15);
    EXPECT_EQ(window.contentField()->text(), "t352");
    // Called directly in place of a real touch on the field. The first call takes the hint away,
    // and the second, further down, must leave typed text alone.
    window.onFocusIn();
    EXPECT_EQ(window.contentField()->text(), "");
    window.contentField()->setText("The shop froze");
    window.onFocusIn();  // typed text stays
    EXPECT_EQ(window.contentField()->text(), "The shop froze");
    window.telField()->setText("13800138000");
    window.qqField()->setText("87654321");

    tap(tour::HeadlessTap::findNamed(&window, "_N_btn_fs"));
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, 9010);
    // The body is a zero byte and then the three strings in field order: 1 + (2 + 14) + (2 + 11) +
    // (2 + 8) = 40 bytes. The whole body is compared, so extra or reordered bytes fail.
    Bytes body{0};
    for (const char* field : {"The shop froze", "13800138000", "87654321"}) {
        Bytes t = text(field);
        body.insert(body.end(), t.begin(), t.end());
    }
    EXPECT_EQ(frames[0].second, body);
    EXPECT_EQ(TipsManager::showing().kind, Module::sysTips::tips::WarnTip::NAME);
    EXPECT_EQ(TipsManager::showing().content.toString(), "t353");
    EXPECT_FALSE(window.isPop());
    // Covers the lines collected since SetUp, including those from sending the frame, and prints
    // the offending line on failure.
    for (const auto& line : lines)
        for (const char* secret : {"13800138000", "87654321", "The shop froze"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(BugReport, ReopeningResetsTheReportAndKeepsTheNumbers) {
    auto& window = openWindow();
    window.telField()->setText("555");
    window.qqField()->setText("777");
    // Closes the window without sending. The step afterwards lets the loop run before the peer is
    // checked to have got nothing.
    tap(tour::HeadlessTap::findNamed(&window, "_N_btn_gb"));
    EXPECT_FALSE(window.isPop());
    step();
    EXPECT_TRUE(session().peer().received().empty());

    auto& again = openWindow();
    // The addresses are equal, so the controller showed the same window again and did not build a
    // second one. The report is back to its hint while the two numbers are as typed.
    EXPECT_EQ(&again, &window);
    EXPECT_EQ(again.contentField()->text(), "t352");
    EXPECT_EQ(again.telField()->text(), "555");
    EXPECT_EQ(again.qqField()->text(), "777");

    // Sent untouched, the report is the hint itself.
    tap(tour::HeadlessTap::findNamed(&again, "_N_btn_fs"));
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    // Same layout as a typed report, with the hint as its first string: 1 + 6 + 5 + 5 = 17 bytes.
    Bytes body{0};
    for (const char* field : {"t352", "555", "777"}) {
        Bytes t = text(field);
        body.insert(body.end(), t.begin(), t.end());
    }
    EXPECT_EQ(frames[0].second, body);
}

TEST_F(BugReport, TheEntryNoticesOpenInTheSettingsStyleAndCloseOnConfirm) {
    common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::ENTER_GAME_NOTICE), runtime::Value::null());
    auto panel = ctrl->enterNoticeView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->style(), SettingViewCtrl::NOTICE_STYLE);
    engine::display::DisplayObject* confirm = nullptr;
    // The button exists only once the layout is built. The condition stores what it finds, so
    // confirm is not null after the assertion passes.
    ASSERT_TRUE(until([&] { return (confirm = tour::HeadlessTap::findNamed(panel.get(), "_btnConfirm")) != nullptr; }));
    EXPECT_TRUE(panel->stage());
    // panel still holds the notice after the tap, so it can be asked whether it has left the
    // stage.
    tap(confirm);
    EXPECT_FALSE(panel->stage());
}

}  // namespace
