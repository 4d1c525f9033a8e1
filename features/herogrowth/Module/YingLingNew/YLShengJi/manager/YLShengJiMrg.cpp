#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLShengJi::manager {

using Start::controller::YLCommonEvent;
using Start::model::YLStartManager;

namespace {

std::shared_ptr<YLShengJiMrg>& shengJiSlot() {
    static std::shared_ptr<YLShengJiMrg> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLShengJiMrg> YLShengJiMrg::getInstance() {
    auto& instance = shengJiSlot();
    if (!instance) {
        instance = std::make_shared<YLShengJiMrg>();
        // The hero library comes first in the build order and reaches this state through its hooks.
        YLStartManager::levelUp = {
            [] { return getInstance()->curMercId(); },
            [] { return getInstance()->xishengMerc(); },
            [](int32_t result) {
                getInstance()->SJ_RESULT = result;
                ::common::Events::GameDispatcher::sendNotify(SJ_RESULT_CHANGE);
            },
            [] { getInstance()->setXishengMerc({}); },
        };
    }
    return instance;
}

void YLShengJiMrg::resetInstance() {
    shengJiSlot().reset();
    YLStartManager::levelUp = {};
}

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
