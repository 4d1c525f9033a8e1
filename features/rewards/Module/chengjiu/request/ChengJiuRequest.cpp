#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"

#include "platform/runtime/lang/Error.h"

namespace Module::chengjiu::request {

namespace {

std::shared_ptr<ChengJiuRequest>& chengJiuRequestSlot() {
    static std::shared_ptr<ChengJiuRequest> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ChengJiuRequest> ChengJiuRequest::instance() {
    auto& instance = chengJiuRequestSlot();
    if (!instance) instance = std::make_shared<ChengJiuRequest>();
    return instance;
}

void ChengJiuRequest::resetInstance() {
    auto& instance = chengJiuRequestSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ChengJiuRequest::ChengJiuRequest() {
    if (chengJiuRequestSlot()) throw runtime::Error("ChengJiuRequest is a singleton!");
}

void ChengJiuRequest::disposeStatic() {
    auto instance = chengJiuRequestSlot();
    if (instance.get() != this) return;
    dispose();
    chengJiuRequestSlot().reset();
}

void ChengJiuRequest::requestInitData() { send(CMD_ACHIEVEMENTS); }

}  // namespace Module::chengjiu::request
