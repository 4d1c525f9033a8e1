#pragma once
// The newcomer guide's controller: turns windows opening and closing, dungeons
// opening, dungeon maps loading and dungeon results into guide starts, starts
// the follow-ups of a guide's start and end, records each ended guide in the
// model and holds the dungeon walk while a dungeon guide chain is shown.
// Created once by the game root, before login.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/guide/GameBase/NewerGuide/model/GuideConfigVo.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace GameBase::NewerGuide {
namespace model {
class NewerGuideModel;
}

namespace controller {

class SingleGuide;

class NewerGuideController {
public:
    // The walk's pause and resume; tests count them.
    struct Walk {
        virtual ~Walk() = default;
        virtual void pause();
        virtual void start();
    };

    static constexpr int32_t RESUME_DELAY_MS = 500;

    static NewerGuideController& GetInstance();
    NewerGuideController();
    ~NewerGuideController();

    model::NewerGuideModel& model() { return *_Mgr; }
    void setWalk(std::shared_ptr<Walk> walk) { mWalk = std::move(walk); }

    void AddListener();
    void OnTriggerGuide(runtime::Event* event);
    void ProcessPanelOpen(int32_t key);
    void ProcessPanelClose(int32_t key);
    void ProcessCopyOpen(int32_t copyId);
    void ProcessEnterCopy();
    void LaunchANewGuide(const std::shared_ptr<model::GuideConfigVo>& row);
    void OnSingleGuideStart(SingleGuide& guide);
    void OnSingleGuideEnded(SingleGuide& guide);
    void OnAfterSingleEnd();
    static bool IsAnyGuideDisplayed();

    bool inCopyGuide() const { return _IsInCopyGuide; }
    bool listening() const { return mListening; }
    // The steps on screen, in launch order.
    std::vector<std::shared_ptr<SingleGuide>> shown() const;

    // Ends everything it registered and shows (tests, a full restart).
    void reset();

private:
    void dropHandlers();
    void onLogin();
    void launchFollowUp(const std::shared_ptr<model::GuideConfigVo>& row);
    void forget(SingleGuide& guide);

    std::unique_ptr<model::NewerGuideModel> _Mgr;
    std::shared_ptr<Walk> mWalk;
    bool _IsInCopyGuide = false;
    runtime::Subscriptions mTriggers;
    runtime::Subscription mLogin;
    runtime::Subscription mResume;
    struct Shown {
        std::shared_ptr<SingleGuide> step;
        std::shared_ptr<runtime::Subscriptions> subs;
    };
    std::vector<Shown> mSteps;
    bool mListening = false;
    std::weak_ptr<engine::display::DisplayObjectContainer> mLayerParent;
};

}  // namespace controller
}  // namespace GameBase::NewerGuide
