#pragma once
// What the UI library's push buttons add to the engine's button rules
// (`engine::display::ButtonBase`): the click sound asked for as a release triggers.
#include <cstdint>

#include "display/events/Tap.h"

namespace common::uiComponents::utils {

class ButtonTouch {
public:
    ButtonTouch() = delete;

    static constexpr double MAX_DRAG_DIST = engine::events::Tap::MAX_DRAG_DIST;
    static constexpr int32_t CLICK_SOUND_ID = 30;
    static constexpr const char* SOUND_ID = "soundId";

    // "PlaySoundEffect" {soundId: 30} on the bus.
    static void requestClickSound();
};

}  // namespace common::uiComponents::utils
