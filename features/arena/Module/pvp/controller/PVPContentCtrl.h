#pragma once
// Opens plunder's windows: the main window, kept for the process and shown at
// the tab of the window event (1900 targets, 1901 attack reports, 1902 defence
// reports, 1903 weekly award), and the fight result pop-up (1904) on
// "SHOW_PVP_RESULT". The main window is never pooled: its bus listeners come
// and go with each showing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::pvp::view {
class PVPMainView;
class PVPResultView;
}  // namespace Module::pvp::view

namespace Module::pvp::controller {

class PVPContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(PVPContentCtrl, Shared, getInstance, Account)
public:
    // Tabs of the main window.
    static constexpr int32_t TAB_ROB = 0;
    static constexpr int32_t TAB_ATTACK = 1;
    static constexpr int32_t TAB_DEFEND = 2;
    static constexpr int32_t TAB_AWARD = 3;

    PVPContentCtrl();
    ~PVPContentCtrl() override;
    // Ending the singleton lets go of both windows too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    std::string className() const override { return "PVPContentCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<PVPContentCtrl>::endIfCurrent(this); }

    void showPVPRobView();
    void showPVPAtkReportView();
    void showPVPDefReportView();
    void showPVPWeekAwardView();
    void OnViewClosed();
    // Opens the result pop-up with the fight's result and leaves the scene.
    void showPvpResult(const runtime::Value& result);

    const std::shared_ptr<view::PVPMainView>& mainView() const { return _view; }
    // The result pop-up, made on first demand.
    const std::shared_ptr<view::PVPResultView>& pvpResultView();

private:
    void showTab(int32_t tab);

    std::shared_ptr<view::PVPMainView> _view;
    std::shared_ptr<view::PVPResultView> _resultView;
    runtime::Subscription mClosed;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::pvp::controller
