#pragma once
// The controller of growth transfers between heroes: opens the transfer page
// (window key 114) through the content view pool, pools it again once it has
// gone back, and sends the transfer (1541), which has no answer of its own: the
// page learns the outcome from the hero store's changes.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::YLDeliver::view {
class YLDeliverView;
}

namespace Module::YingLingNew::YLDeliver::controller {

class YLDeliverCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLDeliverCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the page too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    YLDeliverCtrl();
    ~YLDeliverCtrl() override;

    std::string className() const override { return "YLDeliverCtrl"; }

    void addEventListeners();
    void showView();
    void OnViewClosed();
    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<YLDeliverCtrl>::endIfCurrent(this); }
    void dispose() override;

    // Sends the transfer from hero `giveId` to hero `takeId`. The flags come in
    // the page's order (level with breakthroughs and stars first), which is not
    // the order they travel in.
    void req_deliver(int32_t takeId, int32_t giveId, int32_t normal, int32_t aoyi, int32_t lead, int32_t talent,
                     int32_t advance, int32_t vocationAwake, int32_t autoBuy);

    const std::shared_ptr<view::YLDeliverView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::YLDeliverView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_DELIVER};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLDeliver::controller
