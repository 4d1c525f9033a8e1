#pragma once
// The settings area's controller: opens the settings page (key 7) from the
// content-page pool and gives it back once it has left, opens the enter-game
// notices (1001, in the settings' style) and the bug report window (9010),
// sends the rename request (114) and takes its answer: the new name, a refresh
// of the player's data and a green floating word.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace GameBase::Login::view {
class EnterNoticePanel;
}
namespace Socket::loginCmd {
class SCMD114;
}
namespace Module::setting::view {
class SettingMainView;
class BugReportView;
}  // namespace Module::setting::view

namespace Module::setting::controller {

class SettingViewCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(SettingViewCtrl, Shared, getInstance, Account)
public:
    // The entry notices open in the settings' style.
    static constexpr int32_t NOTICE_STYLE = 2;
    static constexpr int32_t TEXT_RENAMED = 1653;
    static constexpr uint32_t RENAMED_COLOR = 0x00FF00;

    // Ending the singleton releases its windows too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    SettingViewCtrl();
    ~SettingViewCtrl() override;
    std::string className() const override { return "SettingViewCtrl"; }

    void showSettingView(const runtime::Value& param = runtime::Value());
    void OnViewClosed();
    void showEnterNoticeView(const runtime::Value& param = runtime::Value());
    void showBugReportView(const runtime::Value& param = runtime::Value());
    void ToChangeName(const std::string& name, int32_t isNoticeWorld);
    void handle114(const Socket::loginCmd::SCMD114& message);

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<SettingViewCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::SettingMainView>& view() const { return _view.page(); }
    const std::shared_ptr<view::BugReportView>& bugView() const { return _bugView; }
    const std::shared_ptr<GameBase::Login::view::EnterNoticePanel>& enterNoticeView() const { return _enterNoticeView; }

private:
    void addEventListeners();

    GameBase::Main::model::PooledPage<view::SettingMainView> _view{GameBase::WindowMgr::model::PopKey::SYSSETTING};
    std::shared_ptr<GameBase::Login::view::EnterNoticePanel> _enterNoticeView;
    std::shared_ptr<view::BugReportView> _bugView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::setting::controller
