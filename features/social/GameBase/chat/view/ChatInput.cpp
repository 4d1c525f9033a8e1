/*
 * Lays an editable field over a layout label and decides what goes out when the player sends.
 * build comes first: until it has made the field, send returns false. _isInitTxt tells the hint
 * from typed text; the first focus sets it for good, so a player who then types the hint's very
 * words has them sent as they are.
 */
#include "features/social/GameBase/chat/view/ChatInput.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/events/EventDispatcher.h"
#include "display/text/TextField.h"
#include "features/social/GameBase/chat/ClientGM.h"
#include "features/social/GameBase/chat/model/ChatRandomWordMgr.h"
#include "platform/runtime/geom/Point.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"

namespace GameBase::chat::view {

void ChatInput::build(engine::text::TextField* label, engine::display::DisplayObjectContainer* holder,
                      const std::string& hint) {
    if (!label || !holder) return;
    mHint = hint;
    label->setText("");
    _txtInput = std::make_shared<textinput::controls::TextInput>();
    auto& editor = _txtInput->textEditorProperties();
    editor.setProperty("fontSize", label->fontSize());
    editor.setProperty("color", label->color());
    editor.setProperty("textAlign", label->hAlign());
    _txtInput->setText(hint);
    _txtInput->setWidth(label->width());
    _txtInput->setHeight(label->height());
    _txtInput->setMaxChars(MAX_CHARS);
    const auto at = label->localToGlobal(runtime::Point(0, 0));
    _txtInput->setX(at.x);
    _txtInput->setY(at.y);
    mSubs += _txtInput->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                         engine::events::EventListener([this] { focusIn(); }));
    holder->addChild(_txtInput);
}

void ChatInput::focusIn() {
    // Later focuses return here, so a half-typed line is kept.
    if (_isInitTxt) return;
    _isInitTxt = true;
    if (_txtInput) _txtInput->setText("");
}

bool ChatInput::send(const std::function<void(const std::string&)>& post) {
    if (!_txtInput) return false;
    std::string text = _txtInput->text();
    // An untouched field still holds the hint, which must not be posted as the player's words.
    if (text.empty() || (!_isInitTxt && text == mHint))
        text = model::ChatRandomWordMgr::getInstance()->getRandomSendWord();
    // Returns before the field is cleared, which is why a refused text stays in it.
    if (!ClientGM::filter(text)) return false;
    // Without phrases there is nothing to say: an empty line is never posted.
    if (text.empty()) return false;
    post(text);
    // The hint does not come back after sending: the field is left empty, and sending again takes
    // a phrase.
    _txtInput->setText("");
    return true;
}

void ChatInput::dispose() {
    // The listener captures this, so it ends before the field, which a caller of input() may still
    // hold.
    mSubs.clear();
    if (_txtInput) _txtInput->removeFromParent();
    _txtInput.reset();
}

}  // namespace GameBase::chat::view
