#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"

#include "platform/runtime/lang/Error.h"

namespace Module::chengjiu::model {

namespace {

std::shared_ptr<ChengJiuProxy>& chengJiuProxySlot() {
    static std::shared_ptr<ChengJiuProxy> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ChengJiuProxy> ChengJiuProxy::instance() {
    auto& instance = chengJiuProxySlot();
    if (!instance) instance = std::make_shared<ChengJiuProxy>();
    return instance;
}

void ChengJiuProxy::resetInstance() {
    auto& instance = chengJiuProxySlot();
    if (instance) instance->dispose();
    instance.reset();
}

ChengJiuProxy::ChengJiuProxy() {
    if (chengJiuProxySlot()) throw runtime::Error("ChengJiuProxy is a singleton!");
}

}  // namespace Module::chengjiu::model
