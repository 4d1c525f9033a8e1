#pragma once
// The touch rules all push buttons share: a press begins on the button, a finger
// that strays more than MAX_DRAG_DIST stage pixels outside its bounds cancels it,
// and a release while pressed asks for the click sound and triggers.
#include <cstdint>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class TouchEvent;
}

namespace common::uiComponents::utils {

class ButtonTouch {
public:
    ButtonTouch() = delete;

    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr int32_t CLICK_SOUND_ID = 30;
    static constexpr const char* SOUND_ID = "soundId";

    enum class Step { NONE, PRESS, CANCEL, RELEASE };

    // Sets the mouse cursor, then what the event's touch on the button asks for.
    // A selected button only releases, without a pressed look or a drag test.
    static Step read(engine::display::DisplayObject& button, engine::events::TouchEvent* event, bool enabled,
                     bool useHandCursor, bool isDown, bool selected = false);
    // "PlaySoundEffect" {soundId: 30} on the bus.
    static void requestClickSound();
};

}  // namespace common::uiComponents::utils
