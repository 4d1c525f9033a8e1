#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"

#include "net/Socket/ylexchange/CCMD1549.h"
#include "platform/runtime/lang/Error.h"

namespace Module::yingLingExchange::controller {

namespace {

std::shared_ptr<YLExchangeConroller>& yLExchangeConrollerSlot() {
    static std::shared_ptr<YLExchangeConroller> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLExchangeConroller> YLExchangeConroller::getInstance() {
    auto& instance = yLExchangeConrollerSlot();
    if (!instance) instance = std::make_shared<YLExchangeConroller>();
    return instance;
}

void YLExchangeConroller::resetInstance() {
    auto& instance = yLExchangeConrollerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLExchangeConroller::YLExchangeConroller() {
    if (yLExchangeConrollerSlot()) throw runtime::Error("YLExchangeConroller is a singleton!");
}

void YLExchangeConroller::disposeStatic() {
    auto instance = yLExchangeConrollerSlot();
    if (instance.get() != this) return;
    dispose();
    yLExchangeConrollerSlot().reset();
}

void YLExchangeConroller::toFresh(int32_t type) {
    auto message = std::make_shared<Socket::ylexchange::CCMD1549>();
    message->a_type = Socket::Int8(type);
    send(message);
}

}  // namespace Module::yingLingExchange::controller
