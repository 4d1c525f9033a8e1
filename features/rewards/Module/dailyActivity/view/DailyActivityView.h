#pragma once
// The day's activity schedule page (key 362): today's date and the list of the
// day's slots; while active it follows the model and the welfare notices, whose
// changes also ask again for the windows once the date has changed.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::text {
class TextField;
}

namespace Module::dailyActivity::view {

class DailyActivityList;

class DailyActivityView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "dailyActivity/dailyactivity.ui";
    static constexpr const char* ATLAS = "main";
    // The date line's month and day words.
    static constexpr int32_t TEXT_MONTH = 203;
    static constexpr int32_t TEXT_DAY = 204;

    DailyActivityView();
    ~DailyActivityView() override;
    std::string className() const override { return "DailyActivityView"; }

    void showLabel();
    void initList();
    void updateList();
    void dataBuilder();
    // Shows the page and announces it complete, so a pooled page is shown again.
    void popView();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    DailyActivityList* list() const { return m_list.get(); }
    bool isActive() const { return m_isActive; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void activityStateChange();

    std::shared_ptr<DailyActivityList> m_list;
    engine::text::TextField* m_label_txt = nullptr;
    common::uiComponents::BitmapEx* m_list_bg = nullptr;
    bool m_isActive = false;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::dailyActivity::view
