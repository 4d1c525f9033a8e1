#pragma once
// One falling diamond of the diamond draw: an image it adds to a parent
// container and moves a little each frame, round and round from the top,
// until it is told to stop and passes the bottom edge.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObjectContainer;
}
namespace common::uiComponents {
class Canvas;
}

namespace Module::Welfare::components {

class DropEffect {
public:
    static constexpr double WIDTH_RANGE = 640;
    static constexpr double START_Y = -100;
    static constexpr double BOTTOM = 640;
    static constexpr double WRAP = 660;
    static constexpr double MAX_DELAY = 80;

    DropEffect(engine::display::DisplayObjectContainer* parent, double speed, const std::string& style, int32_t width,
               int32_t height, double scale);
    ~DropEffect();
    DropEffect(const DropEffect&) = delete;
    DropEffect& operator=(const DropEffect&) = delete;

    void Drop();
    void stop() { _stopFlag = true; }
    void removeItem();
    bool dropOver() const { return _dropOver; }
    const std::shared_ptr<common::uiComponents::Canvas>& item() const { return _item; }

private:
    std::shared_ptr<common::uiComponents::Canvas> _item;
    int32_t _speed = 0;
    bool _stopFlag = false;
    bool _dropOver = false;
    engine::display::DisplayObjectContainer* _parent = nullptr;
    double _delay = 0;
    double _counter = 0;
};

}  // namespace Module::Welfare::components
