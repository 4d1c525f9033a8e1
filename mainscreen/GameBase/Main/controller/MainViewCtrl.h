#pragma once
// The main screen's controller: made once when the player first enters the game,
// it starts the main window's event centre and creates every feature controller
// (MainHooks' registry), so the window keys, content types and server messages
// of the features have their listeners. openView("onLogin") shows the window and
// the default content: the first-data routine, the home page and a few more
// first requests. It lives as long as the process.
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace engine::events {
class Event;
}
namespace GameBase::Main::view {
class MainView;
}

namespace GameBase::Main::controller {

class MainViewEventCenter;

class MainViewCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MainViewCtrl, Shared, getInstance, Account)
public:
    // The argument of openView that runs the default content on a shown window.
    static constexpr const char* ON_LOGIN = "onLogin";
    // Content type 1 opens on the home page.
    static constexpr int32_t MAIN_CONTENT_TYPE = 1;
    // From this level on the enter-game notice window opens with the main screen.
    static constexpr int32_t NOTICE_LEVEL = 7;

    // getInstance() creates the controller on the first call and runs the registry once.
    void afterCreate();
    static bool hasInstance();
    // The main window; null without a controller or before the first openView.
    static std::shared_ptr<view::MainView> view();
    // resetInstance() disposes the window and drops the controller; the
    // registered controllers stay.
    void endSingleton();

    MainViewCtrl();
    ~MainViewCtrl() override;

    std::string className() const override { return "MainViewCtrl"; }

    // Shows the window. "onLogin" (or {param: "onLogin"}) on an existing window
    // runs the default content at once; the first call makes the window and runs
    // it on the window's "complete". Any other argument only brings the window up.
    void openView(const runtime::Value& param = runtime::Value()) override;
    // Runs the first-data routine, opens the home page, the enter-game notices
    // (level 7 and above) and sends the default content's requests; the argument
    // is ignored.
    virtual void showDefaultContent(const runtime::Value& param = runtime::Value());
    void disposeViewResource() override;
    void disposeStatic() override;

    virtual void registerControllers();
    virtual void addEventlisteners();

private:
    void onViewComplete(engine::events::Event* event);
    static bool isOnLogin(const runtime::Value& param);

    std::shared_ptr<view::MainView> _mainView;
    std::unique_ptr<MainViewEventCenter> _eventCenter;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Main::controller
