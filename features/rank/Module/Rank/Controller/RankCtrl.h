#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The rankings' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Rank::Controller {

class RankCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(RankCtrl, Shared, getInstance, Account)
public:
    RankCtrl();

    std::string className() const override { return "RankCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<RankCtrl>::endIfCurrent(this); }
};

}  // namespace Module::Rank::Controller
