#pragma once
// The run controller's resource preload for tests that start dungeons: keeps
// the files each start asks for and loads nothing, so no run goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorControllerPreloadAsks.h"
#include "services/common/Seams/Seam.h"

namespace testsupport {

struct RecordingPreloads : GameBase::MinorFight::controller::MinorControllerPreloadAsks {
    explicit RecordingPreloads(std::vector<std::string>& files) : files(files) {}
    void preload(const std::vector<std::string>& list, std::function<void(double)>) override {
        files.insert(files.end(), list.begin(), list.end());
    }
    // Outlives the provider's use.
    std::vector<std::string>& files;
};

// Provides the recording preload, appending to `files`.
inline void recordPreloads(std::vector<std::string>& files) {
    ::common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerPreloadAsks>::provide(
        std::make_shared<RecordingPreloads>(files));
}

}  // namespace testsupport
