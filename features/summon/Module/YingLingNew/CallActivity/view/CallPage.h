#pragma once
// What the event page and the ranking page share: the countdown label redrawn
// every frame while the page is active, the manager listeners the page adds
// while active, the page's list listening only while the page is out of the
// pool, and the data step that refreshes the list when the page shows.
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/CallCountdown.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Time/TimerManage.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents::LMList {
class LMList;
}
namespace engine::text {
class TextField;
}

namespace Module::YingLingNew::CallActivity::view {

class CallPage : public GameBase::Main::view::ContentView {
public:
    ~CallPage() override;

    void showTime() { m_countdown.tick(); }
    virtual void updateList() = 0;
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const CallCountdown& countdown() const { return m_countdown; }
    bool isActive() const { return m_isActive; }

    // A coloured-text label over the layout's field (null without the field or its parent).
    static std::shared_ptr<common::Consts::ColorTxt> labelOver(engine::text::TextField* field);

protected:
    // The page class sets its layout path itself: a layout the loader holds is
    // built at once, and its onInitView must be the page class's.
    explicit CallPage(int32_t key);

    // The page's list, once built.
    virtual common::uiComponents::LMList::LMList* pageList() const = 0;
    // Adds the page's manager listeners to `events` (while the page is active).
    virtual void listenModel(runtime::Subscriptions& events) = 0;
    // The countdown shows on this label from now on.
    void countdownOn(engine::text::TextField* field);

    CallCountdown m_countdown;

private:
    void addEvents();

    std::shared_ptr<common::Consts::ColorTxt> m_time_txt;
    bool m_isActive = false;
    common::Time::TimerManage::Callback mTimer;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::YingLingNew::CallActivity::view
