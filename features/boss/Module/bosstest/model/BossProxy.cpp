#include "features/boss/Module/bosstest/model/BossProxy.h"

#include "platform/runtime/lang/Error.h"

namespace Module::bosstest::model {

namespace {

std::shared_ptr<BossProxy>& bossProxySlot() {
    static std::shared_ptr<BossProxy> instance;
    return instance;
}

}  // namespace

std::shared_ptr<BossProxy> BossProxy::instance() {
    auto& instance = bossProxySlot();
    if (!instance) instance = std::make_shared<BossProxy>();
    return instance;
}

void BossProxy::resetInstance() {
    auto& instance = bossProxySlot();
    if (instance) instance->dispose();
    instance.reset();
}

BossProxy::BossProxy() {
    if (bossProxySlot()) throw runtime::Error("BossProxy is a singleton!");
}

}  // namespace Module::bosstest::model
