#pragma once
// What both login screens share: background and logo fade in, a line asks for a
// touch, a touch opens the channel login; afterwards the screen hosts the login
// panel, the opening story and the role panels. Every isPop write takes the
// screen apart (and, when shown, builds it afresh). The channel screen
// (PlatFormLoginView) and its plain twin (LoginView) differ only in the hooks.
#include <cstdint>
#include <memory>
#include <string>

#include "login/GameBase/Login/view/ILoginView.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common {
class BitmapSprite;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace engine::animation {
class Tween;
}
namespace engine::text {
class TextField;
}

namespace GameBase::Login::view {

class CreateRole;
class LoginPanel;
class MobileTip;
class SelectRoleView;
class SelectServerPanel;
class StartMovieView;

class LoginScreen : public WindowMgr::view::PopContainer, public ILoginView {
public:
    static constexpr const char* BACKGROUND = "Assets/MainUI/login_bg.jpg";
    static constexpr const char* ATLAS_PNG = "login/login.png";
    static constexpr const char* ATLAS_XML = "login/login.xml";
    static constexpr const char* ATLAS = "login";
    static constexpr const char* LOGO = "LOGO";
    static constexpr int32_t STORY_SWITCH = 126;
    static constexpr int32_t ROLE_PANEL_SWITCH = 127;

    ~LoginScreen() override;

    bool isPop() const override { return PopContainer::isPop(); }
    void setIsPop(bool value) override;
    void onCreateRole() override;
    void openLogin() override;
    void showLoginPanel() override;
    WindowMgr::view::PopContainer* container() override { return this; }

    void init();
    void login();
    void destory();
    void startMovieEndHandler();
    void onSelectRole();

    const std::shared_ptr<LoginPanel>& loginView() const { return _loginView; }
    const std::shared_ptr<StartMovieView>& startMovieView() const { return _startMovieView; }
    const std::shared_ptr<common::BitmapSprite>& backImage() const { return _backImage; }
    const std::shared_ptr<common::uiComponents::BitmapEx>& logo() const { return _logo; }
    const std::shared_ptr<engine::text::TextField>& tip() const { return _tip; }
    // Which role selection panel stood last (0 none, 1 first, 5 second); the
    // panels themselves belong to the role screens.
    int32_t roleSelectShown() const { return _roleSelectShown; }

protected:
    LoginScreen(int32_t style, int32_t width, int32_t height);

    // Where the twins differ.
    virtual void placeLogoTexture() = 0;
    // The channel screen's logo tween reports both tweens when it completes
    // and the dim step re-arms the automatic login; the plain one does neither.
    virtual bool channelDim() const = 0;
    virtual void complete2(const std::shared_ptr<engine::animation::Tween>& first,
                           const std::shared_ptr<engine::animation::Tween>& second) = 0;
    virtual void onLogin(engine::events::Event* event) = 0;
    virtual void initMore() {}
    virtual void addMoreEvents() {}
    // Off the stage; forgotten too when the screen is taken apart.
    virtual void dropMorePanels(bool) {}

    void complete();
    void fadeOut();
    // The touch line (created once) in the bitmap font at the given size.
    void makeTip(int32_t textId, double fontSize);
    // A touch on background or logo logs in; each listens at most once.
    void listenForLogin();
    void removeTweens(const std::shared_ptr<engine::animation::Tween>& first,
                      const std::shared_ptr<engine::animation::Tween>& second);

    void loadinBgCompleted();
    void onLoaded();
    void fadeIn();
    void addEvent();
    void delEvent();
    void onSelectServer();
    void onMobileTips();
    void stopTweens();
    void removeStory();
    SelectRoleView* roleSelectPanel() const;
    runtime::Subscriptions& bus() { return mBus; }

    std::shared_ptr<LoginPanel> _loginView;
    std::shared_ptr<SelectServerPanel> _selectView;
    std::shared_ptr<CreateRole> _roleView;
    std::shared_ptr<SelectRoleView> _roleSelectView;
    std::shared_ptr<SelectRoleView> _roleSelectView5;
    std::shared_ptr<MobileTip> _mobileTip;
    std::shared_ptr<StartMovieView> _startMovieView;
    std::shared_ptr<common::BitmapSprite> _backImage;
    std::shared_ptr<common::uiComponents::BitmapEx> _logo;
    std::shared_ptr<engine::text::TextField> _tip;
    std::shared_ptr<engine::animation::Tween> _fadeTween;
    std::shared_ptr<engine::animation::Tween> _dimTween;
    std::shared_ptr<engine::animation::Tween> _logoTween;
    bool m_isCallLogin = false;
    int32_t _roleSelectShown = 0;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouch;
    runtime::Subscriptions mLife;  // last: voids load and tween completions first
};

}  // namespace GameBase::Login::view
