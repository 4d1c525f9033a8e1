#pragma once
// The settings page (content key 7): the player's head picture with buttons to
// change it, rename and read the entry notices above, and one of three lower
// panels: the other settings, the head pictures or the rename panel. While in
// use it watches the stage for the log gesture (four fingers moving, two on
// Windows), which shows or hides the on-screen log and keeps that for the next
// start.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events

namespace Module::setting::view {

class ChangeNamePanel;
class HeadSelectPanel;
class OtherSetPanel;

class SettingMainView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 7;
    static constexpr const char* LAYOUT = "setting/settingmain.ui";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Player/Head/";
    static constexpr const char* LOG_FLAG = "Log/LogFlag";
    static constexpr int32_t TEXT_CHANGE_HEAD = 355;
    static constexpr int32_t TEXT_HEAD_BACK = 357;
    static constexpr int32_t TEXT_NOTICES = 1439;
    // Panels of the lower part.
    static constexpr int32_t MODE_OTHER = 0;
    static constexpr int32_t MODE_HEAD = 1;
    static constexpr int32_t MODE_RENAME = 2;
    // The gesture looks at touches at most this often, and wants this many moving fingers.
    static constexpr int32_t GESTURE_INTERVAL_MS = 100;
    static constexpr int32_t GESTURE_FINGERS = 4;
    static constexpr int32_t GESTURE_FINGERS_WINDOWS = 2;
    static constexpr int32_t OS_WINDOWS = 3;

    SettingMainView();
    ~SettingMainView() override;
    std::string className() const override { return "SettingMainView"; }

    static std::string headPath(int32_t id) { return HEAD_FOLDER + std::to_string(id) + ".png"; }

    void changeHeadhandler();
    void showSelectHead(int32_t mode);
    void changeheadBtnTouchHandler();
    void backBtnTouchHandler();
    void sureClickHandler();
    void closeChangeNameHandler();
    void showNoticeTouchHandler();
    void showChangeNameTouchHandler();
    void OnStageTouch(engine::events::Event* event);
    static void EnableLogPermamently(bool on);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    // Shows the page (the pool calls it through the page type), then brings the head picture and list up to date.
    void popView();

    HeadSelectPanel* selectPanel() const { return _selectPanel.get(); }
    OtherSetPanel* otherSetPanel() const { return _otherSetPanel.get(); }
    ChangeNamePanel* changeNamePanel() const { return _changeNamePanel.get(); }
    // The panel shown below, -1 before the first.
    int32_t mode() const { return mMode; }
    // The picture path the head image shows.
    const std::string& shownHead() const { return mShownHead; }
    bool watchingStage() const { return mStageTouch.active(); }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void headButtonTouchHandler();
    void addPanel(const std::shared_ptr<GameBase::WindowMgr::view::ModuleBaseView>& panel);

    std::shared_ptr<HeadSelectPanel> _selectPanel;
    std::shared_ptr<OtherSetPanel> _otherSetPanel;
    std::shared_ptr<ChangeNamePanel> _changeNamePanel;
    std::optional<int32_t> _lastStageTouchTime;
    int32_t mMode = -1;
    // What the change-head button does now: open the head panel, or revert in it.
    bool mHeadButtonReverts = false;
    std::string mShownHead;
    runtime::Subscription mStageTouch, mNameClosed, mHeadChange, mSure;
};

}  // namespace Module::setting::view
