#pragma once
// The starting-hero screen with three heroes on a turning carousel. Its name
// field drops the old text a native editor may hand back together with newly
// composed characters.
#include <memory>

#include "login/GameBase/Login/view/SelectRoleView.h"

namespace common::Consts {
class RotateHelper;
}

namespace GameBase::Login::view {

class SelectRole : public SelectRoleView {
public:
    static constexpr const char* LAYOUT = "login/login_select_role.ui";
    static constexpr int32_t START_TEXT = 1400;
    static constexpr uint32_t START_GREY = 0x999999;
    static constexpr uint32_t START_WHITE = 0xFFFFFF;
    static constexpr double CAROUSEL_SCALE = 0.8;
    static constexpr double BLINK_DELAY_MS = 15;

    static inline bool IsInFuncOnTextChg = false;

    SelectRole();
    ~SelectRole() override;

    void createView() override;
    void OnTextChg();
    void blick();
    void destory() override;

    std::string className() const override { return "SelectRole"; }

protected:
    std::string layoutPath() const override { return LAYOUT; }
    void placeCards() override;
    void showChosen(int32_t position, const model::SelectRoleCfg& row) override;
    void setStartEnabled(bool enabled) override;
    void beforeStart() override;

private:
    std::shared_ptr<common::Consts::RotateHelper> _rotateHelper;
    int32_t _PlayerNameLen = 0;
    runtime::Subscriptions mLater;
};

}  // namespace GameBase::Login::view
