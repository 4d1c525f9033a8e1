#pragma once
// Direct account entry: account and password fields over the login screen. Its
// login puts both into the account record and starts the connection; the
// password lives in memory only and is forgotten once the login has used it or
// the panel closes.
#include <memory>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace textinput::controls {
class TextInput;
}

namespace GameBase::Login::view {

class EnterPanel : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "login/login_denglu.ui";
    static constexpr const char* ACCOUNT_PLACE = "_N_canvas_zhsrk";
    static constexpr const char* PASSWORD_PLACE = "_N_canvas_mmsrk";
    static constexpr const char* LOGIN_BUTTON = "_N_btn_denglubtn";
    static constexpr const char* REGISTER_BUTTON = "_N_btn_zhucebtn";
    static constexpr const char* CREATE_ACCOUNT = "createAccound";
    static constexpr int32_t PASSWORD_MAX_CHARS = 18;
    static constexpr int32_t EMPTY_FIELD_TEXT = 1108;
    static constexpr uint32_t WARNING_COLOR = 0xFF0000;

    EnterPanel();
    ~EnterPanel() override;

    void addToStage(engine::display::DisplayObjectContainer* container);
    void removeFromStage();
    void createView();
    void addEvent();
    void delEvent() {}
    void onLogin();
    void dispose() override;

    textinput::controls::TextInput* input1() const { return _input1.get(); }
    textinput::controls::TextInput* input2() const { return _input2.get(); }

    std::string className() const override { return "EnterPanel"; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<textinput::controls::TextInput> _input1;
    std::shared_ptr<textinput::controls::TextInput> _input2;
};

}  // namespace GameBase::Login::view
