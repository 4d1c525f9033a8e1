#pragma once
// The home page's controller: opens the page when the content area asks for
// it, relays the new marks of its small icons and the title notice, asks for
// and chooses the current line-up (1562/1563) and toggles the line-up choice
// pop-up.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"

namespace Socket::title {
class SCMD4801;
}
namespace Socket::yinglingCmd {
class SCMD1562;
}
namespace runtime {
class Event;
}

namespace Module::mainpage::view {
class MainpageView;
class ZhengRongSelectView;
}  // namespace Module::mainpage::view

namespace Module::mainpage::controller {

class MainpageCtrl : public MVCBase::MGController {
public:
    static constexpr const char* MAINPAGE_NEW_TIP_STATUS_CHANGE = "MAINPAGE_NEW_TIP_STATUS_CHANGE";
    static constexpr const char* ZHENG_RONG_SELCT = "ZHENG_RONG_SELCT";
    static constexpr const char* UPDATE_ZHENGRONG = "UPDATE_ZHENGRONG";

    static std::shared_ptr<MainpageCtrl> getInstance();
    // Disposes and drops the controller with its page (tests).
    static void resetInstance();

    // Only the first instance listens: another one made outside getInstance() stays deaf.
    MainpageCtrl();
    ~MainpageCtrl() override;

    std::string className() const override { return "MainpageCtrl"; }

    void addEventListeners();
    void showView(runtime::Event* event = nullptr);
    void onNewTipStatusChange(runtime::Event* event);
    // 4801 has no fields, so its frame has no body: the handler takes no message.
    void handle4801();
    void showZhengRongSelectView(runtime::Event* event = nullptr);
    void toGetZhengRong();
    void toSelectZhengRong(int32_t id);
    void handler1562(const std::shared_ptr<Socket::yinglingCmd::SCMD1562>& message);

    void dispose() override;
    void disposeViewResource() override;
    void disposeStatic() override;

    const std::shared_ptr<view::MainpageView>& mainpageView() const { return _view; }
    const std::shared_ptr<view::ZhengRongSelectView>& zhengRongSelectView() const { return _yLZhongRongSelectView; }

private:
    std::shared_ptr<view::MainpageView> _view;
    std::shared_ptr<view::ZhengRongSelectView> _yLZhongRongSelectView;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace Module::mainpage::controller
