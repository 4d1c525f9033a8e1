#pragma once
// The treasures' controller: opens the strengthening page (118, pooled), the
// washing page (119) and the composition page (121, both made once and kept) on
// their window events, and sends the strengthening (1241) and washing (1242)
// requests. Their outcome comes back as the emblem controller's 1222 result and
// the bag's messages. The pages are made by the library that answers
// TreasureCtrlAsks (they need the equipment screens, which build on this one).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::itemCmd {
class SCMDItemAttri;
}

namespace Module::treasure::controller {

class TreasureCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TreasureCtrl, Shared, getInstance, Account)
public:
    using Attri = std::shared_ptr<Socket::itemCmd::SCMDItemAttri>;
    using Page = std::shared_ptr<GameBase::Main::view::ContentView>;
    static constexpr int32_t CMD_QIANGHUA = 1241;
    static constexpr int32_t CMD_WASH = 1242;

    TreasureCtrl();
    ~TreasureCtrl() override;
    std::string className() const override { return "TreasureCtrl"; }

    // Ending the singleton releases the pages too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    void addEventListeners();
    void showView();
    void showWashView();
    void showCpView();
    // Strengthens the treasure by consuming the items (world ids, in order).
    void request_qianghua(int32_t id, const std::vector<int32_t>& items);
    // Washes the treasure keeping the locked attributes; `confirmed` 1 when the
    // player agreed to re-roll a valuable attribute.
    void request_wash(int32_t id, int32_t type, const std::vector<Attri>& locked, int32_t confirmed);

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<TreasureCtrl>::endIfCurrent(this); }
    void dispose() override;

    const Page& strongView() const { return _view.page(); }
    const Page& washView() const { return _washView; }
    const Page& cpView() const { return _cpView; }

private:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    GameBase::Main::model::PooledPage<GameBase::Main::view::ContentView> _view;
    Page _washView;
    Page _cpView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::treasure::controller
