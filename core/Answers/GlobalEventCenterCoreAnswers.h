#pragma once
// The core's answers to the life cycle: the engine, the file loader, the OS,
// the texts, the game log, the sound and the asset store.
#include "services/common/Events/GlobalEventCenterCoreAsks.h"

namespace velmora::answers {

class GlobalEventCenterCoreAnswers : public common::Events::GlobalEventCenterCoreAsks {
public:
    engine::core::Engine* engine() override;
    runtime::EventDispatcher* fileLoader() override;
    int32_t osType() override;
    std::string text(int32_t id) override;
    void log(const std::string& line, int32_t level) override;
    void soundStart() override;
    void soundStop() override;
    void clearStackTexture() override;
};

}  // namespace velmora::answers
