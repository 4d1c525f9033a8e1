/*
 * Takes a new nickname and leads it through a balance check, a check for an empty name and a price
 * confirmation before the request goes out. toChangeNameTouchHandler starts that chain and keeps
 * the name in newNickName; tipHide ends it when the tip reports its button. The announce choice is
 * held in SettingManager. Hint and input are separate objects, which the two focus handlers keep
 * in step.
 */
#include "features/settings/Module/setting/view/ChangeNamePanel.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/events/Event.h"
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "login/GameBase/Login/view/NameField.h"
#include "platform/runtime/lang/Utf8.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::setting::view {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::TouchHandlerTable;
using model::SettingManager;

std::string ChangeNamePanel::withoutWhiteSpace(const std::string& text) { return runtime::withoutWhiteSpace(text); }

ChangeNamePanel::ChangeNamePanel() { setUiRPath(LAYOUT); }

ChangeNamePanel::~ChangeNamePanel() { mInputSubs.clear(); }

const TouchHandlerTable* ChangeNamePanel::touchHandlers() const {
    // One table serves all panels. It extends the parent's entries, and its names must match the
    // controls bound in onInitView plus "TouchHandler".
    static const TouchHandlerTable table =
        TouchHandlerTable(ModuleBaseView::touchHandlers())
            .add("_N_canvas_choseTouchHandler", &ChangeNamePanel::toNoticeWorldHandler)
            .add("_N_btn_yesTouchHandler", &ChangeNamePanel::toChangeNameTouchHandler)
            .add("_N_btn_noTouchHandler", &ChangeNamePanel::toCloseTouchHandler);
    return &table;
}

void ChangeNamePanel::onInitView() {
    // Without this placeholder no input is made, and _nameInput stays null; later uses check for
    // that and treat the name as empty.
    if (auto* place = getChildDeeply("_N_canvas_input")) {
        _nameInput = GameBase::Login::view::NameField::over(place, "", MAX_CHARS);
        _nameInput->setX(place->x());
        _nameInput->setY(place->y());
        if (auto* holder = place->parent()) holder->addChild(_nameInput);
        using textinput::events::InputEventType;
        // Both listeners capture a raw this, which is why the destructor clears mInputSubs.
        mInputSubs += _nameInput->addEventListener(InputEventType::FOCUS_IN,
                                                   engine::events::EventListener([this] { focusInHandler(); }));
        mInputSubs += _nameInput->addEventListener(InputEventType::FOCUS_OUT,
                                                   engine::events::EventListener([this] { focusOutHandler(); }));
    }
    setText("_N_label_input", HINT);
    _noticeWordCanvas = getChildDeeply("_N_canvas_gou");
    if (_noticeWordCanvas) {
        _noticeWordCanvas->setVisible(false);
        // The tick is only a display: the touch is bound to _N_canvas_chose, and the tick must not
        // take it.
        _noticeWordCanvas->setTouchable(false);
    }
    bindTouchEvent("_N_canvas_chose", "_N_btn_yes", "_N_btn_no");
}

void ChangeNamePanel::focusInHandler() { setText("_N_label_input", ""); }

void ChangeNamePanel::focusOutHandler() {
    // A name of nothing but white space counts as empty: after typing two spaces the hint returns
    // and the spaces are removed, so that they do not sit under it. Any other text is left as
    // typed.
    if (!_nameInput || !withoutWhiteSpace(_nameInput->text()).empty()) return;
    setText("_N_label_input", HINT);
    _nameInput->setText("");
}

void ChangeNamePanel::toNoticeWorldHandler() {
    auto& store = SettingManager::getInstance();
    // Any nonzero value turns to 0 and 0 turns to 1, so the stored choice stays 0 or 1. The tick
    // is then drawn from the stored value.
    store.isNoticWorld = store.isNoticWorld != 0 ? 0 : 1;
    if (_noticeWordCanvas) _noticeWordCanvas->setVisible(store.isNoticWorld != 0);
}

void ChangeNamePanel::toChangeNameTouchHandler() {
    // The balance comes before the name, so a player with too few diamonds sees the purchase offer
    // even when the field is empty. A balance of 99 is stopped here, and exactly 100 passes.
    if (Config::AccountInfo::diamond < PRICE) {
        auto self = std::static_pointer_cast<ChangeNamePanel>(shared_from_this());
        // The alert can be answered after the panel is gone. A weak pointer lets the callback do
        // nothing then, without keeping the panel alive. shared_from_this needs the panel to be
        // owned by a shared_ptr.
        std::weak_ptr<ChangeNamePanel> weak = self;
        Alert::show(
            LanguageConfig::Get(TEXT_LOW_BALANCE), Alert::OK | Alert::CANCEL,
            [weak](::common::uiComponents::CloseEvent* answer) {
                if (auto panel = weak.lock()) panel->GoCharge(answer);
            },
            true, 370, 200,
            runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_TO_CHARGE)},
                                    {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_NOT_NOW)}}));
        return;
    }
    // The name is fixed here, before the confirmation, so editing the field while the tip is open
    // does not change what is sent. " a b " becomes "ab".
    newNickName = withoutWhiteSpace(_nameInput ? _nameInput->text() : "");
    if (newNickName.empty()) {
        Alert::show(LanguageConfig::Get(TEXT_EMPTY_NAME), Alert::OK, nullptr, true, 370, 200);
        return;
    }
    using Module::sysTips::tips::SaleTip;
    std::weak_ptr<ChangeNamePanel> weak = std::static_pointer_cast<ChangeNamePanel>(shared_from_this());
    // The callback is boxed into the tip's parameters under its exact CallBack type and, as above,
    // holds the panel only weakly.
    SaleTip::CallBack onClose = [weak](const std::string& button) {
        if (auto panel = weak.lock()) panel->tipHide(button);
    };
    ::common::uiComponents::manager::TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object({{"type", runtime::Value(CURRENCY)},
                                {"money", runtime::Value(PRICE)},
                                {"callBack", runtime::Value::box(std::move(onClose))}}),
        true, -1, -1);
}

void ChangeNamePanel::tipHide(const std::string& button) {
    // Any button other than OK ends the rename without a request. The announce choice is read only
    // now, so a tick changed while the tip was open counts.
    if (button != Module::sysTips::tips::SaleTip::OK_BUTTON) return;
    controller::SettingViewCtrl::getInstance()->ToChangeName(newNickName, SettingManager::getInstance().isNoticWorld);
}

void ChangeNamePanel::GoCharge(::common::uiComponents::CloseEvent* event) {
    // Only an OK answer that carries a parameter opens the purchase page; cancelling or a missing
    // event leaves the panel as it is.
    if (!event || event->detail != Alert::OK || event->param.isNullish()) return;
    ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(CHARGE_CONTENT), runtime::Value(CHARGE_TAB));
}

// The panel does not remove itself; it sends a notification and leaves the closing to whoever
// listens.
void ChangeNamePanel::toCloseTouchHandler() {
    ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::CHANGE_NAME_CLOSE), runtime::Value::null());
}

}  // namespace Module::setting::view
