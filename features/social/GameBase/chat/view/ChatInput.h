#pragma once
// The chat line field of the guild and world chat pages: laid over a layout
// label (its look, size and place), at most 60 characters, showing a hint until
// the first focus. Sending takes the typed text, or a random phrase for an empty
// or untouched field; a developer command stays in the field and is not posted,
// nor is an empty phrase.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace engine::text {
class TextField;
}
namespace textinput::controls {
class TextInput;
}

namespace GameBase::chat::view {

class ChatInput {
public:
    static constexpr int32_t MAX_CHARS = 60;

    // Takes the label (its text cleared) and puts the field into `holder`; no label, no field.
    void build(engine::text::TextField* label, engine::display::DisplayObjectContainer* holder,
               const std::string& hint);
    // Posts what the field holds (see above); true when something went out.
    bool send(const std::function<void(const std::string&)>& post);
    void dispose();

    bool touched() const { return _isInitTxt; }
    const std::shared_ptr<textinput::controls::TextInput>& input() const { return _txtInput; }

private:
    void focusIn();

    std::shared_ptr<textinput::controls::TextInput> _txtInput;
    std::string mHint;
    bool _isInitTxt = false;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::chat::view
