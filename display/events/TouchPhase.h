#pragma once

namespace engine::events {

// The phases of a touch, compared by string equality.
class TouchPhase {
public:
    TouchPhase() = delete;
    // Over the stage without being pressed (mouse pointer), or just created.
    static constexpr const char* HOVER = "hover";
    static constexpr const char* BEGAN = "began";
    static constexpr const char* MOVED = "moved";
    // Down, but without an update in this batch.
    static constexpr const char* STATIONARY = "stationary";
    // Lifted, released or cancelled in this batch.
    static constexpr const char* ENDED = "ended";
};

}  // namespace engine::events
