// The settings controller over the loopback peer: the rename request's bytes,
// the answer's name, refresh and floating word (the page closed), and the
// windows it opens on the bus events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/view/BugReportView.h"
#include "features/settings/Module/setting/view/SettingMainView.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"
#include "net/Socket/loginCmd/SCMD114.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/settings/support/SettingsEnv.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

using common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::setting::controller::SettingViewCtrl;

namespace {

// Records what the controller announces on the bus: the event types in order of arrival, and the
// last parameter that was a map.
class SettingController : public settingstest::SettingsEnv {
protected:
    void SetUp() override {
        SettingsEnv::SetUp();
        if (!ready()) return;
        writeLayouts();
        ASSERT_TRUE(connect());
        ctrl = SettingViewCtrl::getInstance();
        // The filter on maps keeps word from being overwritten by an event whose parameter is
        // something else, so it holds the floating word's settings.
        for (const char* type : {"userDataUpdate", "FlutterWordEffect"})
            subs += GameDispatcher::addNotify(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                  heard.push_back(e->type());
                                                  if (e->param.isMap()) word = e->param;
                                              }));
    }
    void TearDown() override {
        // The listeners capture this, so they are dropped before the controller and the world go.
        subs.clear();
        ctrl.reset();
        SettingsEnv::TearDown();
    }

    std::shared_ptr<SettingViewCtrl> ctrl;
    runtime::Subscriptions subs;
    std::vector<std::string> heard;
    runtime::Value word;
};

TEST_F(SettingController, TheRenameGoesOutAndItsAnswerRenamesThePlayerWithThePageClosed) {
    ctrl->ToChangeName("Ann Lee", 1);
    ctrl->ToChangeName("\xE5\xBC\xA0\xE4\xB8\x89", 0);  // 张三
    auto frames = sent(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, 114);
    // The name's length comes first in two bytes, followed by the name and then the second
    // argument as one byte. The length counts UTF-8 bytes, not characters: "Ann Lee" gives 7, and
    // the two Chinese characters below give 6.
    EXPECT_EQ(frames[0].second, (std::vector<uint8_t>{0, 7, 'A', 'n', 'n', ' ', 'L', 'e', 'e', 1}));
    EXPECT_EQ(frames[1].second, (std::vector<uint8_t>{0, 6, 0xE5, 0xBC, 0xA0, 0xE4, 0xB8, 0x89, 0}));

    // Starts from a different name so that the change made by the answer can be seen.
    Config::AccountInfo::nickName = "Old";
    auto answer = std::make_shared<Socket::loginCmd::SCMD114>();
    answer->a_newNickName = "Brenna";
    session().peer().send(114, answer);
    // The answer arrives through the loop, so the test waits until both events have been heard
    // before it looks at their effects.
    ASSERT_TRUE(until([&] { return heard.size() >= 2; }));
    // No page exists at this point, which shows that the answer is handled without one.
    EXPECT_FALSE(ctrl->view());
    EXPECT_EQ(Config::AccountInfo::nickName, "Brenna");
    // Comparing the whole list checks the order too: the data update comes before the floating
    // word, and no third event slipped in.
    EXPECT_EQ(heard, (std::vector<std::string>{"userDataUpdate", "FlutterWordEffect"}));
    EXPECT_EQ(word.get("txt").toString(), "t1653");
    EXPECT_EQ(word.get("color").toUint(), 0x00FF00u);
    EXPECT_EQ(word.get("sy").toInt(), 500);
    EXPECT_EQ(word.get("ty").toInt(), 350);
    EXPECT_EQ(word.get("fontSize").toInt(), 26);
    EXPECT_DOUBLE_EQ(word.get("delay").toNumber(), 0.7);
    EXPECT_TRUE(word.get("bold").toBoolean());
}

TEST_F(SettingController, BusEventsOpenThePageTheNoticesAndOneBugReportWindow) {
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::SYSSETTING), runtime::Value::null());
    ASSERT_TRUE(ctrl->view());
    EXPECT_EQ(ctrl->view()->key(), PopKey::SYSSETTING);

    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::ENTER_GAME_NOTICE), runtime::Value::null());
    ASSERT_TRUE(ctrl->enterNoticeView());
    EXPECT_EQ(ctrl->enterNoticeView()->style(), SettingViewCtrl::NOTICE_STYLE);

    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::BUG_REPORT), runtime::Value::null());
    // Keeps a copy of the pointer, so the comparison after the second event tells whether the
    // controller reused this window.
    auto first = ctrl->bugView();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isPop());
    // Takes the window down without the controller. The next event must then bring the same window
    // up again.
    first->setIsPop(false);
    step();
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::BUG_REPORT), runtime::Value::null());
    EXPECT_EQ(ctrl->bugView(), first);
    EXPECT_TRUE(first->isPop());
}

}  // namespace
