#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero codex controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::tujian2::controller {

class Tujian2Ctrl : public MVCBase::MGController {
    VELMORA_SINGLETON(Tujian2Ctrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_CHAPTER_CODEX = 3010;

    Tujian2Ctrl();

    std::string className() const override { return "Tujian2Ctrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<Tujian2Ctrl>::endIfCurrent(this); }

    // Asks for the heroes collected in the chapter codex.
    void req_info();
};

}  // namespace Module::tujian2::controller
