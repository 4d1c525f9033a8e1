#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The fairies' controller.
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Fairy::controller {

class FairyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(FairyCtrl, Shared, getInstance, Account)
public:
    FairyCtrl();

    std::string className() const override { return "FairyCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<FairyCtrl>::endIfCurrent(this); }
};

}  // namespace Module::Fairy::controller
