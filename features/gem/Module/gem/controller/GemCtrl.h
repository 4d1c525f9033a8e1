#pragma once
// The gems' controller: opens the inlay page (window key 68) and the
// composition page (69) from the view pool on their window events and gives
// them back once they have left, shows the set-bonus tip (120, made once and
// kept), and inlays a gem in a hero (1524) or takes one off (1525). Both
// requests first change the hero's own stats record (attack, defence, health
// and its gem list) and, for an inlay, the bag, so the pages show the change
// before the server's hero and bag messages confirm it.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace runtime {
class Value;
}
namespace Module::gem::view {
class GemView;
class GemPopupView;
}  // namespace Module::gem::view
namespace Module::gem::composeView {
class GemCpView;
}

namespace Module::gem::controller {

class GemCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GemCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_WEAR = 1524;
    static constexpr int32_t CMD_TAKEOFF = 1525;

    // Ending the singleton releases the pages and the tip too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    GemCtrl();
    ~GemCtrl() override;

    std::string className() const override { return "GemCtrl"; }

    void addEventListeners();
    void showView();
    void showCPView();
    // Payload {level, num}: the tier to describe and how many gems count for it.
    void showGemPop(const runtime::Value& data);
    void OnGemViewClosed();
    void OnGemCpViewClosed();

    // Nothing changes and nothing is sent when the hero has no stats record or
    // the gem no definition; holes and kinds are the callers' test.
    void wear(int32_t heroId, int32_t gemId);
    void takeoff(int32_t heroId, int32_t gemId);

    // Both pages; the tip stays.
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GemCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::GemView>& view() const { return _view.page(); }
    const std::shared_ptr<composeView::GemCpView>& cpView() const { return _cpView.page(); }
    const std::shared_ptr<view::GemPopupView>& gemPop() const { return _gemPop; }

private:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    GameBase::Main::model::PooledPage<view::GemView> _view{PopKey::UI_GEM};
    GameBase::Main::model::PooledPage<composeView::GemCpView> _cpView{PopKey::UI_GEM_CP};
    std::shared_ptr<view::GemPopupView> _gemPop;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::gem::controller
