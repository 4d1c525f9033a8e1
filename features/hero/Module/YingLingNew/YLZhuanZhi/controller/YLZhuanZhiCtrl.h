#pragma once
// The job change controller: opens the job change page (window key 129) through
// the content view pool, sends the change (1564) and hands its answer to the
// hero store, which switches the hero and raises the change's effect event.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::yinglingCmd {
class SCMD1564;
}
namespace Module::YingLingNew::YLZhuanZhi::view {
class YLZhuanZhiView;
}

namespace Module::YingLingNew::YLZhuanZhi::controller {

class YLZhuanZhiCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLZhuanZhiCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the page too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    YLZhuanZhiCtrl();
    ~YLZhuanZhiCtrl() override;

    std::string className() const override { return "YLZhuanZhiCtrl"; }

    void showView();
    void zhuanZhi1564(int32_t heroId, int32_t cfgId);
    void handle1564(const std::shared_ptr<Socket::yinglingCmd::SCMD1564>& message);

    void disposeViewResource() override;
    // Also takes the socket handler off, so a new controller does not double it.
    void disposeStatic() override { ::common::Singleton<YLZhuanZhiCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::YLZhuanZhiView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::YLZhuanZhiView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_ZHUANZHI};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLZhuanZhi::controller
