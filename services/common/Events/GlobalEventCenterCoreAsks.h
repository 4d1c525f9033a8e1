#pragma once
// What the life cycle asks of the core library: the engine, the file loader
// whose failures it shows, the system, the texts, the log, the sound and the
// asset store.
#include <cstdint>
#include <string>

#include "services/common/Seams/Seam.h"

namespace runtime {
class EventDispatcher;
}
namespace engine::core {
class Engine;
}

namespace common::Events {

struct GlobalEventCenterCoreAsks {
    static constexpr const char* NAME = "GlobalEventCenterCoreAsks";
    virtual ~GlobalEventCenterCoreAsks() = default;

    virtual engine::core::Engine* engine() {
        Seams::unanswered(NAME, "engine");
        return nullptr;
    }
    virtual runtime::EventDispatcher* fileLoader() {
        Seams::unanswered(NAME, "fileLoader");
        return nullptr;
    }
    // The system the client runs on (the core's OS numbers); -1 for none known.
    virtual int32_t osType() {
        Seams::unanswered(NAME, "osType");
        return -1;
    }
    virtual std::string text(int32_t id) {
        Seams::unanswered(NAME, "text");
        return " ";
    }
    // Without the game log a line goes to the trace (GlobalEventCenter decides).
    virtual void log(const std::string& line, int32_t level) {
        (void)line, (void)level;
        Seams::unanswered(NAME, "log");
    }
    virtual void soundStart() { Seams::unanswered(NAME, "soundStart"); }
    virtual void soundStop() { Seams::unanswered(NAME, "soundStop"); }
    virtual void clearStackTexture() { Seams::unanswered(NAME, "clearStackTexture"); }
};

}  // namespace common::Events
