#pragma once
// What the guild pages share: the warning tip, the level gate of joining and
// founding, and the prompt field laid over a layout label.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::display {
class DisplayObjectContainer;
class Image;
}  // namespace engine::display
namespace GameBase::WindowMgr::view {
class PopContainer;
}
namespace engine::text {
class TextField;
}
namespace textinput::controls {
class TextInput;
}

namespace Module::Guild::view {

// Shows the modal "WarnTip" at its default place.
void warnTip(const std::string& text);
// One run of a coloured-text line; colour 0 keeps the line's own colour.
runtime::Value colorRun(const std::string& text, uint32_t color = 0);

// Sets a guild pop-up up: its style and key, a child window of the main view,
// a stage-size black dimmer at alpha 0.8 under its content (returned), and its layout.
std::shared_ptr<engine::display::Image> setUpGuildPopup(GameBase::WindowMgr::view::PopContainer& popup, int32_t style,
                                                        int32_t key, const char* layout);

// Joining and founding need the role level of system value 179; below it the
// warning tip names that level and the gate stays shut.
struct LevelGate {
    static constexpr int32_t SYS_LEVEL = 179;
    static constexpr int32_t TEXT_TOO_LOW = 1756;
    static bool passes();
};

// A text field over a layout label, showing a prompt until its first focus.
// A field still showing its prompt counts as empty: the prompt is never sent
// as the player's text.
class PromptField {
public:
    // The field takes the label's editor look, size and place (its own x and y,
    // or its top-left in stage coordinates) and joins `holder`; without a label
    // or holder there is no field.
    void build(engine::text::TextField* label, engine::display::DisplayObjectContainer* holder, int32_t maxChars,
               bool stagePosition);
    // Puts the prompt back: the next focus empties the field again.
    void reset(const std::string& prompt);
    // The typed text; "" while the prompt shows.
    std::string typed() const;
    bool touched() const { return _isInitTxt; }
    void focusIn();
    void dispose();

    const std::shared_ptr<textinput::controls::TextInput>& input() const { return mInput; }

private:
    std::shared_ptr<textinput::controls::TextInput> mInput;
    bool _isInitTxt = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::view
