#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The market controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::market::controller {

class MarketCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MarketCtrl, Shared, getInstance, Account)
public:
    MarketCtrl();

    std::string className() const override { return "MarketCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MarketCtrl>::endIfCurrent(this); }

    // Asks for the market's goods table.
    void toGetMarketCfgList();
};

}  // namespace Module::market::controller
