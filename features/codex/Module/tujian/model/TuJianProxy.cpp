#include "features/codex/Module/tujian/model/TuJianProxy.h"

#include "platform/runtime/lang/Error.h"

namespace Module::tujian::model {

namespace {

std::shared_ptr<TuJianProxy>& tuJianProxySlot() {
    static std::shared_ptr<TuJianProxy> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TuJianProxy> TuJianProxy::instance() {
    auto& instance = tuJianProxySlot();
    if (!instance) instance = std::make_shared<TuJianProxy>();
    return instance;
}

void TuJianProxy::resetInstance() {
    auto& instance = tuJianProxySlot();
    if (instance) instance->dispose();
    instance.reset();
}

TuJianProxy::TuJianProxy() {
    if (tuJianProxySlot()) throw runtime::Error("TuJianProxy is a singleton!");
}

}  // namespace Module::tujian::model
