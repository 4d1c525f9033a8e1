#pragma once
// The achievements' controller: keeps the model current from 2900 to 2903,
// shows the success of a claim and the banner of a level just reached, has
// the welfare registry recount its badges after every change, and opens the
// achievements page on "evt_show_ui_300" (back to the content-view pool once
// it has closed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::chengjiu {
class SCMD2900;
class SCMD2901;
class SCMD2902;
class SCMD2903;
}  // namespace Socket::chengjiu

namespace Module::chengjiu {
class ChengJiu;
}

namespace Module::chengjiu::control {

class ChengJiuControl : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(ChengJiuControl, Shared, instance, Account, "instance error ChengJiuControl !")
public:
    // The success tip: TEXT_CLAIMED, the reward amount, TEXT_CLAIMED_END.
    static constexpr int32_t TEXT_CLAIMED = 1249;
    static constexpr int32_t TEXT_CLAIMED_END = 1250;
    // A finished row, and a row still in progress, when touched.
    static constexpr int32_t TEXT_FINISHED = 780;
    static constexpr int32_t TEXT_NOT_REACHED = 781;

    ChengJiuControl();

    std::string className() const override { return "ChengJiuControl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChengJiuControl>::endIfCurrent(this); }
    void dispose() override;

    // Starts its listeners; a second call adds nothing.
    void registListener();
    bool registered() const { return mRegistered; }

    void onInitHandle(const std::shared_ptr<Socket::chengjiu::SCMD2900>& m);
    void onUpdateHandle(const std::shared_ptr<Socket::chengjiu::SCMD2901>& m);
    void onGetItemHandle(const std::shared_ptr<Socket::chengjiu::SCMD2902>& m);
    void onUpdateChengJiu(const std::shared_ptr<Socket::chengjiu::SCMD2903>& m);
    // The banner for every record of `records` whose level was just reached, first to last.
    void showNowGetChengjiu(const std::vector<std::shared_ptr<Socket::chengjiu::SCMD2902>>& records);

    // A touched page row: a finished one shows TEXT_FINISHED, one in progress
    // TEXT_NOT_REACHED, and only a claimable one is claimed (2902).
    void claimRow(const model::vo::ChengJiuRowVo& row);

    // Opens the page (made, or taken from the pool, when none is held) and asks for the list.
    void onShowHandle();
    void OnChengJiuClosed();
    // The page held, or null.
    const std::shared_ptr<ChengJiu>& view() const { return _view; }
    void disposeViewResource() override;

private:
    void recount();
    std::shared_ptr<ChengJiu> _view;
    runtime::Subscription mClosed;
    bool mRegistered = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::chengjiu::control
