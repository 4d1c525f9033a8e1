#pragma once
// The rename panel: a new name of at most seven characters (code points), an
// announce tick, and the rename button: with fewer than 100 diamonds an alert
// offers the diamond page; a name that is only white space gets an alert; any
// other asks to confirm the 100-diamond cost and then sends the request.
// White space is taken out anywhere in the name, the ideographic space U+3000
// included.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class CloseEvent;
}
namespace textinput::controls {
class TextInput;
}

namespace Module::setting::view {

class ChangeNamePanel : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "setting/changename.ui";
    static constexpr const char* HINT = "输入昵称";
    static constexpr int32_t MAX_CHARS = 7;
    static constexpr int32_t PRICE = 100;
    // The price's currency in the spend tip: diamonds.
    static constexpr int32_t CURRENCY = 3;
    // The content page of the diamond purchase, and its tab.
    static constexpr int32_t CHARGE_CONTENT = 5;
    static constexpr int32_t CHARGE_TAB = 46;
    static constexpr int32_t TEXT_LOW_BALANCE = 1138;
    static constexpr int32_t TEXT_TO_CHARGE = 1139;
    static constexpr int32_t TEXT_NOT_NOW = 1140;
    static constexpr int32_t TEXT_EMPTY_NAME = 1105;

    ChangeNamePanel();
    ~ChangeNamePanel() override;
    std::string className() const override { return "ChangeNamePanel"; }

    // The name with every white-space character removed (UTF-8 in and out).
    static std::string withoutWhiteSpace(const std::string& text);

    void focusInHandler();
    void focusOutHandler();
    void toNoticeWorldHandler();
    void toChangeNameTouchHandler();
    void tipHide(const std::string& button);
    void GoCharge(::common::uiComponents::CloseEvent* event);
    void toCloseTouchHandler();

    textinput::controls::TextInput* nameInput() const { return _nameInput.get(); }
    engine::display::DisplayObject* noticeWordCanvas() const { return _noticeWordCanvas; }
    std::string newNickName;

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    std::shared_ptr<textinput::controls::TextInput> _nameInput;
    engine::display::DisplayObject* _noticeWordCanvas = nullptr;
    runtime::Subscriptions mInputSubs;
};

}  // namespace Module::setting::view
