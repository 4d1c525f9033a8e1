#pragma once
// What the boot entry asks of the engine shell (the program): start the game's
// engine on the native stage once the boot is complete.
#include "services/common/Seams/Seam.h"

namespace runtime {
class Stage;
}

struct GameLoaderAsks {
    static constexpr const char* NAME = "GameLoaderAsks";
    virtual ~GameLoaderAsks() = default;

    // Only asked when provided: without the shell the hand-over is only logged.
    virtual void startEngine(runtime::Stage& nativeStage) {
        (void)nativeStage;
        common::Seams::unanswered(NAME, "startEngine");
    }
};
