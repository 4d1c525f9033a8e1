#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The cave controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::cave::controller {

class CaveCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(CaveCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_CAVE_STATE = 5200;

    CaveCtrl();

    std::string className() const override { return "CaveCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<CaveCtrl>::endIfCurrent(this); }

    // Asks for the cave state.
    void reqCaveInfo();
};

}  // namespace Module::cave::controller
