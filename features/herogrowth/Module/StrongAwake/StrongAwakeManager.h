#pragma once
// Partial: its hint tables are not there yet, so no level has a hint; the growth feature completes it.
// The defeat hint's store.
#include <memory>

namespace Module::StrongAwake {

class StrongAwakeManager {
public:
    static StrongAwakeManager& getInstance();

    // True when a hint button fits the player's level.
    bool isNeedToStrong() const { return false; }
    // The player switched the hint off.
    bool isNotShow = false;
};

}  // namespace Module::StrongAwake
