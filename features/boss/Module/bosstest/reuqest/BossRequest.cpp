#include "features/boss/Module/bosstest/reuqest/BossRequest.h"

#include "platform/runtime/lang/Error.h"

namespace Module::bosstest::reuqest {

namespace {

std::shared_ptr<BossRequest>& bossRequestSlot() {
    static std::shared_ptr<BossRequest> instance;
    return instance;
}

}  // namespace

std::shared_ptr<BossRequest> BossRequest::instance() {
    auto& instance = bossRequestSlot();
    if (!instance) instance = std::make_shared<BossRequest>();
    return instance;
}

void BossRequest::resetInstance() {
    auto& instance = bossRequestSlot();
    if (instance) instance->dispose();
    instance.reset();
}

BossRequest::BossRequest() {
    if (bossRequestSlot()) throw runtime::Error("BossRequest is a singleton!");
}

void BossRequest::disposeStatic() {
    auto instance = bossRequestSlot();
    if (instance.get() != this) return;
    dispose();
    bossRequestSlot().reset();
}

void BossRequest::isOpenNewRequest() { send(CMD_OPEN_NEW); }

}  // namespace Module::bosstest::reuqest
