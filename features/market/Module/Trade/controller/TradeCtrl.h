#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The player trade controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Trade::controller {

class TradeCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TradeCtrl, Shared, getInstance, Account)
public:
    TradeCtrl();

    std::string className() const override { return "TradeCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TradeCtrl>::endIfCurrent(this); }
};

}  // namespace Module::Trade::controller
