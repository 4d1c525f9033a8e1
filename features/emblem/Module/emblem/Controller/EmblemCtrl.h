#pragma once
// The emblems' controller: opens the five emblem pages from the view pool on
// their window events (91 wearing, 92 strengthening, 93 advance, 94 transfer,
// 101 rising star) and the set-bonus tip (136, made once and kept), sends the
// strengthen, advance and rising-star requests, and turns the server's advance
// answer into "EMBLEM_ITEM_ADVANCE_RESULT".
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
namespace Socket::itemCmd {
class SCMD1222;
}
namespace Module::emblem::wear {
class EmblemWearView;
}
namespace Module::emblem::strong {
class EmblemPopupView;
class EmblemStrongView;
}  // namespace Module::emblem::strong
namespace Module::emblem::advance {
class EmblemAdvanceView;
}
namespace Module::emblem::trans {
class EmblemTransView;
}
namespace Module::emblem::upstar {
class EmblemUpstarView;
}

namespace Module::emblem::Controller {

class EmblemCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(EmblemCtrl, Shared, getInstance, Account)
public:
    // Strengthen (a bare int32 body: the world id), advance, rise a star.
    static constexpr int32_t CMD_QH = 1221;
    static constexpr int32_t CMD_ADVANCE = 1222;
    static constexpr int32_t CMD_UPSTAR = 1224;

    // Ending the singleton releases the pages too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    EmblemCtrl();
    ~EmblemCtrl() override;
    std::string className() const override { return "EmblemCtrl"; }

    void addEventListeners();
    void showView();
    void showStrongView();
    void showAdvanceView();
    void showTransView();
    void showUpstarView();
    // Payload {level, num}: the tier to describe and how many emblems count for it.
    void showEmblemPopView(const runtime::Value& data);

    void do_qh(int32_t id);
    void do_advance(int32_t id, int32_t protect, int32_t buy);
    void do_upstar(int32_t id, int32_t buy);
    void handle1222(const std::shared_ptr<Socket::itemCmd::SCMD1222>& message);

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<EmblemCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<wear::EmblemWearView>& wearView() const { return _wearView.page(); }
    const std::shared_ptr<strong::EmblemStrongView>& strongView() const { return _strongView.page(); }
    const std::shared_ptr<advance::EmblemAdvanceView>& advanceView() const { return _advanceView.page(); }
    const std::shared_ptr<trans::EmblemTransView>& transView() const { return _transView.page(); }
    const std::shared_ptr<upstar::EmblemUpstarView>& upstarView() const { return _upstarView.page(); }
    const std::shared_ptr<strong::EmblemPopupView>& popupView() const { return _emblemPop; }

private:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    GameBase::Main::model::PooledPage<wear::EmblemWearView> _wearView{PopKey::UI_EMBLEM};
    GameBase::Main::model::PooledPage<strong::EmblemStrongView> _strongView{PopKey::UI_EMBLEM_STRONG};
    GameBase::Main::model::PooledPage<advance::EmblemAdvanceView> _advanceView{PopKey::UI_EMBLEM_ADVANCE};
    GameBase::Main::model::PooledPage<trans::EmblemTransView> _transView{PopKey::UI_EMBLEM_TRANS};
    GameBase::Main::model::PooledPage<upstar::EmblemUpstarView> _upstarView{PopKey::UI_EMBLEM_UPSTAR};
    std::shared_ptr<strong::EmblemPopupView> _emblemPop;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::emblem::Controller
