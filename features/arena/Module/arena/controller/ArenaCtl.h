#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The arena controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::arena::controller {

class ArenaCtl : public MVCBase::MGController {
    VELMORA_SINGLETON(ArenaCtl, Shared, instance, Account)
public:
    ArenaCtl();

    std::string className() const override { return "ArenaCtl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ArenaCtl>::endIfCurrent(this); }

    // Asks for the arena's base information.
    void init();
};

}  // namespace Module::arena::controller
