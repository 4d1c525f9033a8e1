#pragma once
// The summon event page (key 350): the countdown to the event's end and the
// reward rows of every running activity. While it is the active page it
// redraws the countdown every frame and its rows on every answer about
// ranking 9 (its winner, the player's rank, the claimed flag).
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

namespace Module::YingLingNew::CallActivity::view::activity {

class YLCallActivityList;

class YLCallActivityView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 350;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/huodong.ui";
    static constexpr int32_t TEXT_CAPTION = 1309;
    static constexpr double LIST_X = 28, LIST_Y = 105;

    YLCallActivityView();
    ~YLCallActivityView() override;
    std::string className() const override { return "YLCallActivityView"; }

    void updateList();
    void showTime();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    YLCallActivityList* list() const { return m_list.get(); }
    const CallCountdown& countdown() const { return m_countdown; }
    bool isActive() const { return m_isActive; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void onDataUpdate(int32_t kind);
    void dataBuilder();

    std::shared_ptr<YLCallActivityList> m_list;
    std::shared_ptr<common::Consts::ColorTxt> m_label_txt;
    std::shared_ptr<common::Consts::ColorTxt> m_time_txt;
    CallCountdown m_countdown;
    bool m_isActive = false;
    common::Time::TimerManage::Callback mTimer;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::YingLingNew::CallActivity::view::activity
