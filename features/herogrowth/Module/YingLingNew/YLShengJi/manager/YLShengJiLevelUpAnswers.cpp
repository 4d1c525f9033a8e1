/*
 * Passes level-up questions and answers on to YLShengJiMrg, but only while that state exists.
 * Without it the reads give 0 or an empty list and the writes do nothing.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiLevelUpAnswers.h"

#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLShengJi::manager {

Socket::MercId YLShengJiLevelUpAnswers::curMercId() {
    return YLShengJiMrg::hasInstance() ? YLShengJiMrg::getInstance()->curMercId() : 0;
}

std::vector<Socket::MercId> YLShengJiLevelUpAnswers::xishengMerc() {
    return YLShengJiMrg::hasInstance() ? YLShengJiMrg::getInstance()->xishengMerc() : std::vector<Socket::MercId>{};
}

void YLShengJiLevelUpAnswers::setResult(int32_t result) {
    if (!YLShengJiMrg::hasInstance()) return;
    // Stored before the event goes out, so a listener reading SJ_RESULT gets the new value.
    YLShengJiMrg::getInstance()->SJ_RESULT = result;
    ::common::Events::GameDispatcher::sendNotify(YLShengJiMrg::SJ_RESULT_CHANGE);
}

void YLShengJiLevelUpAnswers::clearXisheng() {
    if (YLShengJiMrg::hasInstance()) YLShengJiMrg::getInstance()->setXishengMerc({});
}

}  // namespace Module::YingLingNew::YLShengJi::manager
