#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLShengJi::manager {

using Start::controller::YLCommonEvent;

namespace {

std::shared_ptr<YLShengJiMrg>& shengJiSlot() {
    static std::shared_ptr<YLShengJiMrg> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLShengJiMrg> YLShengJiMrg::getInstance() {
    auto& instance = shengJiSlot();
    if (!instance) instance = std::make_shared<YLShengJiMrg>();
    return instance;
}

bool YLShengJiMrg::hasInstance() { return shengJiSlot() != nullptr; }

void YLShengJiMrg::resetInstance() { shengJiSlot().reset(); }

YLShengJiMrg::YLShengJiMrg() {
    if (shengJiSlot()) throw runtime::Error("YLShengJiMrg is a singleton!");
}

void YLShengJiMrg::setCurMercId(Socket::MercId id) {
    mCurMercId = id;
    ::common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_LEVEL_ID_CHANGE);
}

void YLShengJiMrg::setXishengMerc(std::vector<Socket::MercId> ids) {
    mXishengMerc = std::move(ids);
    ::common::Events::GameDispatcher::sendNotify(YLCommonEvent::MERC_XISHENG_CHANGE);
}

}  // namespace Module::YingLingNew::YLShengJi::manager
