/*
 * Turns the role upgrade notice into a visible prompt. onRegist() makes the UpgradeView first and
 * subscribes second, so the view exists before a notice can come in. Each notice then passes
 * through onUpgradeHandle(), and teardown drops the subscription before the view.
 */
#include "mainscreen/GameBase/role/RoleMediator.h"

#include "core/Config/AccountInfo.h"
#include "mainscreen/GameBase/role/RoleRewardsAsks.h"
#include "mainscreen/GameBase/role/view/UpgradeView.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::role {

void RoleMediator::endSingleton() {
    dispose();
    view::UpgradeView::resetInstance();
}

RoleMediator::RoleMediator() = default;

void RoleMediator::onRegist() {
    if (mRegistered) return;
    mRegistered = true;
    init();
    addEvt();
}

void RoleMediator::init() { view::UpgradeView::instance(); }

void RoleMediator::addEvt() {
    mUpgrade = common::Events::GameDispatcher::addNotify(common::Events::MGEvents::Event_Role_Upgrade,
                                                         runtime::Listener(this, &RoleMediator::onUpgradeHandle));
}

void RoleMediator::delEvt() { mUpgrade.cancel(); }

RoleMediator::~RoleMediator() { mUpgrade.cancel(); }

// Events of another class are ignored. The reward lookup answers with the nearest reward level at
// or above the new one, hence the test for equality: with rewards at 10 and 15, reaching 12 yields
// 15 and shows the prompt, while reaching 15 ends here.
void RoleMediator::onUpgradeHandle(runtime::Event* event) {
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    if (!param) return;
    const int32_t newLevel = param->param.get("newLevel").toInt();
    // A level with a reward of its own gets the reward's screen, not this prompt.
    if (auto rewardLevel = common::Seams::Seam<RoleRewardsAsks>::ask().levelRewardLevel(newLevel);
        rewardLevel && *rewardLevel == newLevel)
        return;
    view::LevelUp record;
    record.roleName = Config::AccountInfo::nickName;
    record.oldLevel = param->param.get("oldLevel").toInt();
    record.newLevel = newLevel;
    auto prompt = view::UpgradeView::instance();
    prompt->setData(record);
    prompt->show();
}

void RoleMediator::dispose() {
    delEvt();
    mRegistered = false;
    MGController::dispose();
}

// The local copy keeps this object alive while the slot is emptied. An object that is not the
// current singleton leaves everything untouched.
void RoleMediator::disposeStatic() {
    auto instance = ::common::Singleton<RoleMediator>::slot();
    if (instance.get() != this) return;
    dispose();
    ::common::Singleton<RoleMediator>::slot().reset();
    view::UpgradeView::resetInstance();
}

}  // namespace GameBase::role
