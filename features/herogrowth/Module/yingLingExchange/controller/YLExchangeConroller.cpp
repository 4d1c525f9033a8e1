#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"

#include "net/Socket/ylexchange/CCMD1549.h"

namespace Module::yingLingExchange::controller {

YLExchangeConroller::YLExchangeConroller() = default;

void YLExchangeConroller::toFresh(int32_t type) {
    auto message = std::make_shared<Socket::ylexchange::CCMD1549>();
    message->a_type = Socket::Int8(type);
    send(message);
}

}  // namespace Module::yingLingExchange::controller
