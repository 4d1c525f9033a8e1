#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The vocation awakening controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::vocationAwake::controller {

class VocationAwakeCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(VocationAwakeCtr, Shared, getInstance, Account)
public:
    VocationAwakeCtr();

    std::string className() const override { return "VocationAwakeCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<VocationAwakeCtr>::endIfCurrent(this); }

    // Asks for the awakening states.
    void toGetVocationAwakeList();
};

}  // namespace Module::vocationAwake::controller
