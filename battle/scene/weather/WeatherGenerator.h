#pragma once
// What the cloud and leaf generators share: the two layers, the live elements,
// the frame count on the main juggler and the pooled end of an element. Every
// TOP_UP_FRAMES-th frame on the juggler the generator may add elements. The
// pictures its elements showed wait in its spares for later elements (the
// pooled elements hold none), until clear() disposes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/weather/IWeather.h"
#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::display {
class DisplayObjectContainer;
}

namespace scene::weather {

class MinorWeatherElement;

class WeatherGenerator : public runtime::Object, public IWeather, public engine::animation::IAnimatable {
public:
    static constexpr int32_t TOP_UP_FRAMES = 100;
    static constexpr size_t MAX_ELEMENTS = 10;

    WeatherGenerator();
    ~WeatherGenerator() override;

    void setLayer(const std::shared_ptr<engine::display::Sprite>& foreground,
                  const std::shared_ptr<engine::display::Sprite>& background) override;
    void start() override;
    void stop() override;
    void pause() override;
    // Stops, disposes and drops every element (they do not go back to the pool)
    // and disposes the spare pictures.
    void clear() override;
    // Counts the frame; the elapsed time is not used.
    void advanceTime(double) override;

    // Takes the element out of the list and off its layer, recycles it and pools it.
    void recycleElement(const std::shared_ptr<MinorWeatherElement>& element);

    // A spare picture of that path (its texture's name), taken out of the spares; null when none.
    std::shared_ptr<common::uiComponents::BitmapEx> takePicture(const std::string& path);
    // A picture an ended element showed, for a later element.
    void keepPicture(std::shared_ptr<common::uiComponents::BitmapEx> picture);
    size_t sparePictures() const { return mSpares.size(); }

    const std::vector<std::shared_ptr<MinorWeatherElement>>& elementList() const { return _elementList; }
    int32_t frames() const { return n; }

protected:
    // Runs on every TOP_UP_FRAMES-th frame, given the elements on each layer.
    virtual void topUp(int32_t onForeground, int32_t onBackground) = 0;
    virtual void toPool(const std::shared_ptr<MinorWeatherElement>& element) = 0;
    bool hasRoom() const { return _elementList.size() < MAX_ELEMENTS; }
    // Puts the element on the layer when the layer is still there.
    static void show(const std::shared_ptr<MinorWeatherElement>& element,
                     const std::weak_ptr<engine::display::Sprite>& layer);

    std::weak_ptr<engine::display::Sprite> _foregroundLayer;
    std::weak_ptr<engine::display::Sprite> _backgroundLayer;
    std::vector<std::shared_ptr<MinorWeatherElement>> _elementList;
    int32_t n = 0;
    runtime::Subscription mInJuggler;

private:
    // Room for a full list's pictures of two paths, so keeping one allocates nothing.
    static constexpr size_t RESERVED_SPARES = 2 * MAX_ELEMENTS;
    std::vector<std::shared_ptr<common::uiComponents::BitmapEx>> mSpares;
};

}  // namespace scene::weather
