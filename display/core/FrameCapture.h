#pragma once
// The picture of the engine's last frame as the window shows it, for screenshots:
// the back buffer (the engine's stage with the native layer drawn over it) at its
// place on the native stage, over the native stage's colour. Without a usable
// context the native display list alone is drawn over that colour.
#include <memory>

namespace runtime {
class BitmapData;
}

namespace engine::core {

class Engine;

class FrameCapture {
public:
    FrameCapture() = delete;
    // An opaque bitmap of the native stage's size.
    static std::shared_ptr<runtime::BitmapData> capture(const Engine& engine);
};

}  // namespace engine::core
