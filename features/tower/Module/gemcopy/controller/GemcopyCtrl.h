#pragma once
// The gem tower controller: opens the overview and the stage page (both under
// window key 75), sends the gem tower's and the automatic run's requests, puts
// their answers into GemCopyMgr, and decides a reset (free at once, else the
// spend tip, none at the very first stage).
#include <cstdint>
#include <memory>
#include <string>

#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"
#include "features/tower/Module/gemcopy/view/GemCopyView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::gemcopyCmd {
class SCMD2015;
class SCMD2015Info;
class SCMD2300;
class SCMD2301;
}  // namespace Socket::gemcopyCmd

namespace Module::gemcopy::controller {

class GemcopyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GemcopyCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_AUTO_BATTLE = 2015;
    static constexpr int32_t CMD_AUTO_START = 2016;
    static constexpr int32_t CMD_AUTO_AWARD = 2017;
    static constexpr int32_t CMD_STATE = 2300;
    static constexpr int32_t CMD_RESET = 2302;
    static constexpr int32_t AUTO_START = 1;
    static constexpr int32_t AUTO_CANCEL = 2;
    static constexpr int32_t TEXT_FIRST_STAGE = 689;
    static constexpr int32_t TEXT_FREE_RESET = 690;
    static constexpr const char* EVENT_GEMCOPY_CHANGE = "evtGemcopyChange";
    static constexpr const char* EVENT_GEMCOPY_RETURN_BTN = "evtGemcopyReturnBtn";

    GemcopyCtrl();
    ~GemcopyCtrl() override;

    std::string className() const override { return "GemcopyCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GemcopyCtrl>::endIfCurrent(this); }
    void disposeWhenLogout() { disposeViewResource(); }

    void openGemCopyMainBefore();
    void openGemCopy();
    // Ascending end time (equal ones keep no meaningful order).
    static int32_t sortFun(const Socket::gemcopyCmd::SCMD2015Info& first,
                           const Socket::gemcopyCmd::SCMD2015Info& second);
    void resetBount();
    void resetCallback(const std::string& button);
    // Asks for the automatic battle's floors.
    void reqAutoInfo();
    void startAuto();
    void cnacelAuto();
    void takeAutoAward();

    const std::shared_ptr<view::GemCopyView>& gemCopyView() const { return _view.page(); }
    const std::shared_ptr<view::GemCopyMainBeforeView>& beforeView() const { return _beforeView.page(); }

private:
    void handle2300(const std::shared_ptr<Socket::gemcopyCmd::SCMD2300>& msg);
    void handle2301(const std::shared_ptr<Socket::gemcopyCmd::SCMD2301>& msg);
    void handle2015(const std::shared_ptr<Socket::gemcopyCmd::SCMD2015>& msg);

    GameBase::Main::model::PooledPage<view::GemCopyView> _view;
    GameBase::Main::model::PooledPage<view::GemCopyMainBeforeView> _beforeView;
    bool _isUpdateBeforeView = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::gemcopy::controller
