/*
 * Keeps the level-up state; both setters store first and notify second, so listeners read the new
 * value. They notify even when the value is unchanged.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLShengJi::manager {

using Start::controller::YLCommonEvent;

// Looks into the singleton's slot directly instead of calling getInstance(), so the check itself
// creates nothing.
bool YLShengJiMrg::hasInstance() { return ::common::Singleton<YLShengJiMrg>::slot() != nullptr; }

YLShengJiMrg::YLShengJiMrg() = default;

void YLShengJiMrg::setCurMercId(Socket::MercId id) {
    mCurMercId = id;
    ::common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_LEVEL_ID_CHANGE);
}

void YLShengJiMrg::setXishengMerc(std::vector<Socket::MercId> ids) {
    mXishengMerc = std::move(ids);
    ::common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_XISHENG_CHANGE);
}

}  // namespace Module::YingLingNew::YLShengJi::manager
