#pragma once
// The scene's weather: the cloud and the leaf generators, started by a
// dungeon's weather mask and driven together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/weather/IWeather.h"
#include "battle/scene/weather/WeatherType.h"

namespace scene::weather {

class MinorWeather : public IWeather {
public:
    MinorWeather();
    // Stops the generators: the juggler would otherwise keep them running.
    ~MinorWeather() override;

    void init();
    uint32_t weatherType() const override { return WeatherType::ALL; }
    void setLayer(const std::shared_ptr<engine::display::Sprite>& foreground,
                  const std::shared_ptr<engine::display::Sprite>& background) override;
    void start() override;
    void stop() override;
    void pause() override;
    void clear() override;
    // Starts (stops) each generator whose kind the mask holds; the others stay as they are.
    void startGenerator(uint32_t mask);
    void stopGenerator(uint32_t mask);

    const std::vector<std::shared_ptr<IWeather>>& generators() const { return _weatherGenerators; }

private:
    std::vector<std::shared_ptr<IWeather>> _weatherGenerators;
};

}  // namespace scene::weather
