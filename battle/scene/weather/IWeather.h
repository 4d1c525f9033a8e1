#pragma once
// A weather source drawn on a foreground and a background layer of the scene.
#include <cstdint>
#include <memory>

namespace engine::display {
class Sprite;
}

namespace scene::weather {

class IWeather {
public:
    virtual ~IWeather() = default;
    virtual uint32_t weatherType() const = 0;
    virtual void setLayer(const std::shared_ptr<engine::display::Sprite>& foreground,
                          const std::shared_ptr<engine::display::Sprite>& background) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void clear() = 0;
};

}  // namespace scene::weather
