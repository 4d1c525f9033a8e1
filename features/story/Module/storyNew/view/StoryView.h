#pragma once
// The story dialogue (window 11): speech lines over a darkened screen. A line
// slides in from its side, decelerating, may shake, and waits for a touch; the
// next touch moves the shown lines up, fading them, and after a short pause
// slides the next line in. The chain ends at a line id without a row: the
// view leaves the screen and tells the walk to go on ("STEP_COMPLETE").
// All motion is counted in frames of the skin's "enterFrame".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace Module::storyNew::model {
class StoryChat;
class StoryMgr;
}  // namespace Module::storyNew::model

namespace Module::storyNew::view {

class StoryItem;

class StoryView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 11;
    static constexpr const char* LAYOUT = "story/story_main.ui";
    static constexpr const char* HINT_LABEL = "_N_lable_jx";
    static constexpr int32_t TEXT_HINT = 316;
    static constexpr uint32_t BACKDROP = 0xB9000000;
    static constexpr double STAGE_MIDDLE = 320;
    static constexpr int32_t SHAKE_FRAMES = 8;
    static constexpr double SHAKE_RANGE = 10;
    static constexpr double PAUSE_MS = 100;

    StoryView();
    ~StoryView() override;
    std::string className() const override { return "StoryView"; }

    // Nothing while the layouts load. True: on top of the tips layer and the
    // story of the manager's id starts; false: off the screen, "STEP_COMPLETE".
    void setIsPop(bool value) override;
    void showStory();
    void do_show();
    void touchHandler(engine::events::Event* event);
    void addEvent();
    void removeTouchEvent();
    // Takes the shown lines off and starts an empty stack; motion under way stops.
    void resetArg();
    void drawBg();
    void dispose() override;

    // The animation steps.
    void popout();
    void do_popout(engine::events::Event* event = nullptr);
    void finish_popout();
    void shack();
    void do_shack(engine::events::Event* event = nullptr);
    void moveup();
    void do_moveup(engine::events::Event* event = nullptr);

    // Tests and pictures.
    bool ready() const { return mReady; }
    bool touchOn() const { return mTouch.active(); }
    const std::vector<std::shared_ptr<StoryItem>>& stack() const { return _stack; }
    const std::shared_ptr<StoryItem>& currentObj() const { return _currentObj; }
    int32_t currentId() const { return _currentId; }

    std::shared_ptr<model::StoryMgr> storyMgr;
    double X = 32;
    double Y = 470;
    double MissY = 200;
    double NextY = 350;
    int32_t MoveUpSpeed = 20;
    int32_t popjudge = 50;
    int32_t Xoffset = 50;
    double PopoutSpeed = 160;
    double lessSpeed = 20;
    double a = 14;

protected:
    void onInitView() override;

private:
    void init1();
    void init2();
    bool isLeft(const StoryItem& line) const;
    double restX(const StoryItem& line) const;
    void stopMotion();

    std::vector<std::shared_ptr<StoryItem>> _stack;
    int32_t _currentId = 0;
    std::shared_ptr<StoryItem> _currentObj;
    std::shared_ptr<model::StoryChat> _currentChat;
    int32_t _moveCounter = 0;
    int32_t _shakeCounter = 0;
    std::shared_ptr<engine::display::Image> _img;
    bool mReady = false;
    runtime::Subscription mFrame;
    runtime::Subscription mTouch;
    uint32_t mPause = 0;
    runtime::Subscriptions mLife;
};

}  // namespace Module::storyNew::view
