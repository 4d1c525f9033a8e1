#pragma once
// The text fields of the login forms: made over a place-marking child, with its
// size, the forms' editor look, and placed at that child's stage position.
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}
namespace textinput::controls {
class TextInput;
}

namespace GameBase::Login::view {

struct NameField {
    static constexpr double FONT_SIZE = 30;
    static constexpr uint32_t COLOR = 0xFFCD00;
    static constexpr const char* ALIGN = "center";

    // `maxChars` 0: no limit. Null when there is no place.
    static std::shared_ptr<textinput::controls::TextInput> over(engine::display::DisplayObject* place,
                                                                const std::string& text, int32_t maxChars);
    // Moves the field to the stage position of the place's top-left corner.
    static void placeAt(textinput::controls::TextInput* field, engine::display::DisplayObject* place);
};

}  // namespace GameBase::Login::view
