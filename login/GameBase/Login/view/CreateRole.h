#pragma once
// The role creation form: a role name (a random one to start with) and an
// optional invitation code; its start sends the role creation without a
// starting hero of its own (the one chosen before, if any).
#include <memory>

#include "login/GameBase/Login/view/RoleCreationSend.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace textinput::controls {
class TextInput;
}

namespace GameBase::Login::view {

class CreateRole : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "login/login_chuangjian.ui";
    static constexpr const char* NAME_PLACE = "_N_label__nichengtext";
    static constexpr const char* INVITE_PLACE = "_N_label__yqmsrtext";
    static constexpr const char* RANDOM_BUTTON = "_N_bitmap__suijibtn";
    static constexpr const char* START_BUTTON = "_N_btn_kaishibtn";
    static constexpr int32_t NAME_MAX_CHARS = 8;
    static constexpr int32_t INVITE_MAX_CHARS = 6;
    static constexpr const char* INVITE_RESTRICT = "^ ";
    static constexpr int32_t INVITE_START_TEXT = 1103;
    static constexpr int32_t INVITE_CLEARED_TEXT = 1104;
    static constexpr int32_t NO_INVITE_TEXT = 1107;

    CreateRole();
    ~CreateRole() override;

    void addToStage(engine::display::DisplayObjectContainer* container);
    void removeFromStage();
    void createView();
    void layout();
    void addEvent();
    void delEvent();
    void onStartGame();
    void onInputHandle();
    void destory();

    textinput::controls::TextInput* playerName() const { return _playerName.get(); }
    textinput::controls::TextInput* inviteTxt() const { return _inviteTxt.get(); }
    const RoleCreationSend& sender() const { return mSend; }

    std::string className() const override { return "CreateRole"; }

protected:
    void onInitView() override;

private:
    void onSelectHandle(engine::events::TouchEvent* event);

    std::shared_ptr<textinput::controls::TextInput> _playerName;
    std::shared_ptr<textinput::controls::TextInput> _inviteTxt;
    RoleCreationSend mSend;
    runtime::Subscription mFocus;
};

}  // namespace GameBase::Login::view
