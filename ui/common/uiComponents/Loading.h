#pragma once
// The busy indicator: a spinner in the middle of the screen over a nearly
// invisible full-screen layer that swallows touches. Showing is not counted:
// one Hide ends any number of Show calls.
#include <memory>

#include "display/display/Sprite.h"

namespace engine::display {
class Image;
}
namespace common::Display {
class EffectMovie;
}

namespace common::uiComponents {

class Loading : public engine::display::Sprite {
public:
    static constexpr const char* SPINNER_PATH = "Assets/MainUI/loading.atf";
    static constexpr int32_t FRAME_RATE = 12;

    // Makes the one indicator once the stage exists; later calls do nothing.
    static void Init();
    static bool inited() { return sInstance != nullptr; }
    static void Show();
    static void Hide();
    static bool isPlaying();
    // Drops the indicator (tests; a fresh start).
    static void resetInstance();

    Loading();
    ~Loading() override;

    // Nothing until the spinner's atlas has loaded (a Show before is lost).
    void Play();
    void Stop();

    const std::shared_ptr<Display::EffectMovie>& spinner() const { return _ProgressEff; }

    std::string className() const override { return "Loading"; }

private:
    std::shared_ptr<engine::display::Image> _Bg;
    std::shared_ptr<Display::EffectMovie> _ProgressEff;
    bool _IsPlaying = false;

    static inline std::shared_ptr<Loading> sInstance;
};

}  // namespace common::uiComponents
