#pragma once
// The mail page's controller: opens the page (window 8) on its window event,
// taking it from the content-page pool or making it, returns it to the pool
// once flown out, and hands it the display records the mail model makes;
// records that come while no page is out of the pool are dropped.
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::mail::model::vo {
class MailTitleInfo;
}
namespace Module::mail::view {
class MailView;
}

namespace Module::mail::control {

class MailViewCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(MailViewCtrl, Shared, getInstance, Account, "Duplicate MailViewCtrl")
public:
    using Titles = std::vector<std::shared_ptr<model::vo::MailTitleInfo>>;
    static constexpr int32_t KEY = 8;

    // Brings up the mail model, so every mail handler listens before the first request.
    MailViewCtrl();
    ~MailViewCtrl() override;

    std::string className() const override { return "MailViewCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MailViewCtrl>::endIfCurrent(this); }

    void addEventListeners();
    void openMailView();
    // The page, taken from the pool or made when none is held.
    view::MailView& view();
    const std::shared_ptr<view::MailView>& heldView() const { return _view.page(); }
    void updateMailListView(const Titles& titles);

private:
    GameBase::Main::model::PooledPage<view::MailView> _view{KEY};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::mail::control
