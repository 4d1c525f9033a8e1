#pragma once
// The alchemy controller: the state (2700) and try (2701) requests and their
// replies, the page (key 78) and its help pop-up, and the critical hits of a
// try floating up one by one, newest first, while the page is out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::lianji {
class SCMD2700;
class SCMD2701;
class SCMD2701BaoJiInfo;
}  // namespace Socket::lianji
namespace Module::lianji::view {
class LianjiView;
class LianJinTipView;
}  // namespace Module::lianji::view

namespace Module::lianji::controller {

class LianJiCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(LianJiCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_ALCHEMY_STATE = 2700;
    static constexpr int32_t CMD_ALCHEMY_TRY = 2701;
    static constexpr int32_t PAGE_KEY = 78;
    static constexpr int32_t TIP_KEY = 364;
    // Critical hits float this far apart.
    static constexpr double FLOAT_GAP_MS = 200;
    static constexpr int32_t TEXT_HIT_NORMAL = 1855;
    static constexpr int32_t TEXT_HIT_BIG = 1856;
    static constexpr int32_t TEXT_HIT_SUPER = 1857;

    LianJiCtrl();
    ~LianJiCtrl() override;

    std::string className() const override { return "LianJiCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<LianJiCtrl>::endIfCurrent(this); }

    // Asks for the alchemy state.
    void requestLianJiInfo();
    // One try (1) or ten tries (2).
    void requestLianJi(int32_t type);
    void updateLianJiInfo(const std::shared_ptr<Socket::lianji::SCMD2700>& message);
    void handlerGet(const std::shared_ptr<Socket::lianji::SCMD2701>& message);
    // Floats the newest waiting hit and arms the next; with none waiting or the
    // page away, the queue is emptied.
    void show();
    // The floating word of one hit.
    static runtime::Value wordOf(const Socket::lianji::SCMD2701BaoJiInfo& hit);

    void openLianJiView();
    // The page went back to the pool: its floating words and their timer end with it.
    void pageGone();
    void showLianJinTipView();

    // True while the page is out for display.
    bool isShow() const { return _view.page() != nullptr; }
    size_t waiting() const { return tempArr.size(); }
    const std::shared_ptr<view::LianjiView>& view() const { return _view.page(); }
    const std::shared_ptr<view::LianJinTipView>& tipView() const { return _lianJinTipView; }

private:
    void cancelFloat();

    GameBase::Main::model::PooledPage<view::LianjiView> _view;
    std::shared_ptr<view::LianJinTipView> _lianJinTipView;
    std::vector<std::shared_ptr<Socket::lianji::SCMD2701BaoJiInfo>> tempArr;
    uint32_t unitime = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::lianji::controller
