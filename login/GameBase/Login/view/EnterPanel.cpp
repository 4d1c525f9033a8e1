/*
 * Shows an account field and a password field and passes what was typed to the login controller.
 * addToStage sets the layout path; onInitView then writes the captions, and createView lays the
 * two inputs over their placeholders, fills them and binds the buttons. A tap on the login button
 * goes through onLogin, which turns empty fields away before it touches the shared account record.
 * removeFromStage ends in dispose, which drops both fields, so each build makes new ones.
 */
#include "login/GameBase/Login/view/EnterPanel.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/view/NameField.h"
#include "platform/runtime/system/CredentialStore.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"

namespace GameBase::Login::view {

using Config::AccountInfo;

EnterPanel::EnterPanel() = default;
EnterPanel::~EnterPanel() = default;

// Does nothing while the panel is on a stage or without a container. shared_from_this needs the
// panel to be owned by a shared_ptr.
void EnterPanel::addToStage(engine::display::DisplayObjectContainer* container) {
    if (stage() || !container) return;
    _uiRPath.reset();  // built anew after each removal
    setUiRPath(LAYOUT);
    container->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
}

void EnterPanel::removeFromStage() {
    delEvent();
    removeFromParent();
    dispose();
}

void EnterPanel::onInitView() {
    setText("_N_label_zhanghaotext", Config::LanguageConfig::Get(1392));
    setText("_N_label_mimatext", Config::LanguageConfig::Get(1393));
    setText(LOGIN_BUTTON, Config::LanguageConfig::Get(1394));
    setText(REGISTER_BUTTON, Config::LanguageConfig::Get(1395));
    setText("_N_btn_before", Config::LanguageConfig::Get(1396));
    createView();
}

void EnterPanel::createView() {
    _input1 = NameField::over(getChildDeeply(ACCOUNT_PLACE), "", 0);
    _input2 = NameField::over(getChildDeeply(PASSWORD_PLACE), "", PASSWORD_MAX_CHARS);
    if (_input2) _input2->setDisplayAsPassword(true);
    if (_skin) {
        if (_input1) _skin->addChild(_input1);
        if (_input2) _skin->addChild(_input2);
    }
    setText("_N_label_zhxxtext", "");
    setText("_N_label_nichengtext", "");
    // Comes before the fields are filled, because the account field takes its text from
    // AccountInfo::userName. Without a stored password the second field starts empty.
    AccountInfo::readSDCard();
    if (_input1) _input1->setText(AccountInfo::userName);
    if (_input2) _input2->setText(runtime::CredentialStore::get(AccountInfo::PASSWORD_ENTRY).value_or(""));
    addEvent();
}

void EnterPanel::addEvent() {
    bindTouchEvent(
        LOGIN_BUTTON, TouchFunction([this](engine::events::TouchEvent*) { onLogin(); }), REGISTER_BUTTON,
        TouchFunction([](engine::events::TouchEvent*) { common::Events::GameDispatcher::sendNotify(CREATE_ACCOUNT); }));
}

void EnterPanel::onLogin() {
    std::string account = _input1 ? _input1->text() : "";
    std::string password = _input2 ? _input2->text() : "";
    // One empty field is enough to stop: an account "abc" without a password brings the warning
    // and leaves AccountInfo as it was.
    if (account.empty() || password.empty()) {
        common::Events::GameDispatcher::sendNotify(
            common::Events::EffectMessage::FlutterWordEffect,
            runtime::Value::object({{"txt", Config::LanguageConfig::Get(EMPTY_FIELD_TEXT)},
                                    {"delay", 2},
                                    {"alpha", 0},
                                    {"color", WARNING_COLOR}}));
        return;
    }
    // login() takes no arguments, so both values must be in the record before the call.
    AccountInfo::userName = account;
    AccountInfo::passWord = password;
    controller::LoginController::GetInstance().login();
}

void EnterPanel::dispose() {
    ModuleBaseView::dispose();
    if (_input1) _input1->removeFromParent();
    if (_input2) {
        // Blanked before the release: the field is shared, and another holder could keep it and
        // its text alive.
        _input2->setText("");
        _input2->removeFromParent();
    }
    _input1.reset();
    _input2.reset();
}

}  // namespace GameBase::Login::view
