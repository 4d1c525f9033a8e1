#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The emblems' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::emblem::Controller {

class EmblemCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(EmblemCtrl, Shared, getInstance, Account)
public:
    EmblemCtrl();

    std::string className() const override { return "EmblemCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<EmblemCtrl>::endIfCurrent(this); }
};

}  // namespace Module::emblem::Controller
