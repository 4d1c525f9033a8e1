#pragma once
// Partial: the main screen makes it at start, its dispose() is the first-data reset; the feature completes it.
// The hero exchange controller; dispose() is the first-data reset.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::yingLingExchange::controller {

class YLExchangeConroller : public MVCBase::MGController {
    VELMORA_SINGLETON(YLExchangeConroller, Shared, getInstance, Account)
public:
    YLExchangeConroller();

    std::string className() const override { return "YLExchangeConroller"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLExchangeConroller>::endIfCurrent(this); }

    // Asks for the offered heroes of a refresh type.
    void toFresh(int32_t type);
};

}  // namespace Module::yingLingExchange::controller
