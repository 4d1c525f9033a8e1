#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The hero codex controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::tujian2::controller {

class Tujian2Ctrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_CHAPTER_CODEX = 3010;

    static std::shared_ptr<Tujian2Ctrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "Tujian2Ctrl is a singleton!" while the instance exists.
    Tujian2Ctrl();

    std::string className() const override { return "Tujian2Ctrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the heroes collected in the chapter codex.
    void req_info();
};

}  // namespace Module::tujian2::controller
