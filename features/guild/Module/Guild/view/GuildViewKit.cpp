/*
 * Gives the guild pages their shared pieces: tips and coloured text runs, the set-up of a pop-up,
 * a level check, and a text field standing over a layout label. The field's life runs from build
 * through reset with a prompt to the first focus and then typed, with one flag telling the prompt
 * from the player's own text. The level check reports its refusal through warnTip.
 */
#include "features/guild/Module/Guild/view/GuildViewKit.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/events/EventDispatcher.h"
#include "display/text/TextField.h"
#include "platform/runtime/geom/Point.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Guild::view {

namespace {
constexpr uint32_t POPUP_MASK_COLOR = 0xFF000000;
constexpr double POPUP_MASK_ALPHA = 0.8;
}  // namespace

void warnTip(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

runtime::Value colorRun(const std::string& text, uint32_t color) {
    return runtime::Value::object({{"text", text}, {"color", runtime::Value(color)}});
}

// The dimmer goes in at index 0 so that it stays behind the content. When no mask comes back, the
// pop-up is still set up and the caller gets null.
std::shared_ptr<engine::display::Image> setUpGuildPopup(GameBase::WindowMgr::view::PopContainer& popup, int32_t style,
                                                        int32_t key, const char* layout) {
    popup.setStyle(style);
    popup.setKey(key);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(
        GameBase::WindowMgr::model::PopKey::MAINVIEW, key);
    auto mask = GameBase::AssetsMgr::ColorImageMgr::getStageMask(POPUP_MASK_COLOR, POPUP_MASK_ALPHA);
    if (mask) popup.addChildAt(mask, 0);
    popup.setUiRPath(layout);
    return mask;
}

// A level equal to the needed one passes: with 30 needed, 30 goes through and 29 is refused with a
// tip naming 30. A refusal always shows the tip, so call this on a player's action and not as a
// silent query.
bool LevelGate::passes() {
    const int32_t needed = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_LEVEL).toInt();
    if (Config::AccountInfo::level >= needed) return true;
    warnTip(Config::LanguageConfig::substitute(TEXT_TOO_LOW, {runtime::Value(needed)}));
    return false;
}

// Neither the prompt nor the flag is set here; reset does both.
void PromptField::build(engine::text::TextField* label, engine::display::DisplayObjectContainer* holder,
                        int32_t maxChars, bool stagePosition) {
    if (!label || !holder) return;
    mInput = std::make_shared<textinput::controls::TextInput>();
    auto& editor = mInput->textEditorProperties();
    editor.setProperty("fontSize", label->fontSize());
    editor.setProperty("color", label->color());
    editor.setProperty("textAlign", label->hAlign());
    mInput->setMaxChars(maxChars);
    mInput->setWidth(label->width());
    mInput->setHeight(label->height());
    runtime::Point at(label->x(), label->y());
    // The label's own origin turned into stage coordinates, for a holder that does not share the
    // label's parent.
    if (stagePosition) at = label->localToGlobal(runtime::Point(0, 0));
    mInput->setX(at.x);
    mInput->setY(at.y);
    mSubs += mInput->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                      engine::events::EventListener([this] { focusIn(); }));
    holder->addChild(mInput);
}

void PromptField::reset(const std::string& prompt) {
    _isInitTxt = false;
    if (mInput) mInput->setText(prompt);
}

std::string PromptField::typed() const { return mInput && _isInitTxt ? mInput->text() : std::string(); }

// Only the first focus after a reset empties the field; later ones must keep what the player has
// typed.
void PromptField::focusIn() {
    if (_isInitTxt) return;
    _isInitTxt = true;
    if (mInput) mInput->setText("");
}

// The focus listener holds a bare this, so it is dropped before the field is let go.
void PromptField::dispose() {
    mSubs.clear();
    if (mInput) mInput->removeFromParent();
    mInput.reset();
}

}  // namespace Module::Guild::view
