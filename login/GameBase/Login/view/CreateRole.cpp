/*
 * Runs the role creation form from entering the stage to leaving it. addToStage sets the layout,
 * onInitView then creates the two input fields over their placeholders, places them and binds the
 * events, and removeFromStage undoes this so the form can be shown again. Starting the game hands
 * the name and invitation text to mSend.
 */
#include "login/GameBase/Login/view/CreateRole.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/TouchEvent.h"
#include "login/GameBase/Login/model/RadomNameMgr.h"
#include "login/GameBase/Login/view/NameField.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"

namespace GameBase::Login::view {

using Config::LanguageConfig;

CreateRole::CreateRole() = default;
CreateRole::~CreateRole() = default;

void CreateRole::addToStage(engine::display::DisplayObjectContainer* container) {
    if (stage() || !container) return;
    // shared_from_this needs the form to be owned by a shared_ptr already.
    container->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    _uiRPath.reset();  // loaded afresh each time
    setUiRPath(LAYOUT);
}

void CreateRole::removeFromStage() {
    if (!stage()) return;
    removeFromParent();
    destory();
}

void CreateRole::onInitView() {
    createView();
    layout();
    addEvent();
}

void CreateRole::createView() {
    _playerName =
        NameField::over(getChildDeeply(NAME_PLACE), model::RadomNameMgr::getInstance().getRamdomName(), NAME_MAX_CHARS);
    _inviteTxt =
        NameField::over(getChildDeeply(INVITE_PLACE), LanguageConfig::Get(INVITE_START_TEXT), INVITE_MAX_CHARS);
    if (_inviteTxt) _inviteTxt->setRestrict(INVITE_RESTRICT);
    if (_skin) {
        if (_playerName) _skin->addChild(_playerName);
        if (_inviteTxt) _skin->addChild(_inviteTxt);
    }
    // The placeholders only mark the position from here on; their own text would show behind the
    // input fields.
    setText(NAME_PLACE, "");
    setText(INVITE_PLACE, "");
}

void CreateRole::layout() {
    NameField::placeAt(_playerName.get(), getChildDeeply(NAME_PLACE));
    NameField::placeAt(_inviteTxt.get(), getChildDeeply(INVITE_PLACE));
}

void CreateRole::addEvent() {
    bindTouchEvent(RANDOM_BUTTON, TouchFunction([this](engine::events::TouchEvent*) {
                       if (_playerName) _playerName->setText(model::RadomNameMgr::getInstance().getRamdomName());
                   }),
                   START_BUTTON, TouchFunction([this](engine::events::TouchEvent*) { onStartGame(); }));
    if (_inviteTxt)
        mFocus = _inviteTxt->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                              engine::events::EventListener([this] { onInputHandle(); }));
}

void CreateRole::delEvent() { mFocus = {}; }

void CreateRole::onInputHandle() {
    // Only the exact prompt text is emptied on focus, so a code already typed survives when the
    // player returns to the field.
    if (_inviteTxt && _inviteTxt->text() == LanguageConfig::Get(INVITE_CLEARED_TEXT)) _inviteTxt->setText("");
}

void CreateRole::onStartGame() {
    std::string invite = _inviteTxt ? _inviteTxt->text() : "";
    // The text that stands for no invitation is sent as an empty code and not as if the player had
    // typed it.
    if (invite == LanguageConfig::Get(NO_INVITE_TEXT)) invite.clear();
    mSend.start(_playerName ? _playerName->text() : "", invite);
}

// Both fields are dropped here because createView makes new ones at the next showing.
void CreateRole::destory() {
    dispose();
    delEvent();
    mSend.reset();
    if (_playerName) _playerName->removeFromParent();
    if (_inviteTxt) _inviteTxt->removeFromParent();
    _playerName.reset();
    _inviteTxt.reset();
}

}  // namespace GameBase::Login::view
