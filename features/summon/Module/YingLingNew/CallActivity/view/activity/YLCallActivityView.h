#pragma once
// The summon event page (key 350): the countdown to the event's end and the
// reward rows of every running activity. While it is the active page it
// redraws the countdown every frame and its rows on every answer about
// ranking 9 (its winner, the player's rank, the claimed flag).
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/CallPage.h"

namespace Module::YingLingNew::CallActivity::view::activity {

class YLCallActivityList;

class YLCallActivityView : public CallPage {
public:
    static constexpr int32_t KEY = 350;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/huodong.ui";
    static constexpr int32_t TEXT_CAPTION = 1309;
    static constexpr double LIST_X = 28, LIST_Y = 105;

    YLCallActivityView();
    ~YLCallActivityView() override;
    std::string className() const override { return "YLCallActivityView"; }

    void updateList() override;
    // Reads the event's end moment each time the page becomes active.
    void onActive() override;

    YLCallActivityList* list() const { return m_list.get(); }

protected:
    void onInitView() override;
    common::uiComponents::LMList::LMList* pageList() const override;
    void listenModel(runtime::Subscriptions& events) override;

private:
    std::shared_ptr<YLCallActivityList> m_list;
    std::shared_ptr<common::Consts::ColorTxt> m_label_txt;
};

}  // namespace Module::YingLingNew::CallActivity::view::activity
