#pragma once
// The daily login award window (key 1000): the 30 days of the current cycle,
// one row each, scrolled to the first claimable day. It stays invisible until
// its list is built, rebuilds the list at every showing and redraws one row
// after a claim.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace GameBase::LoginAward::view {

class DailyAwardList;

class DailyAwardView : public WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "dailyaward/dailyaward.ui";
    static constexpr const char* ITEM_LAYOUT = "dailyaward/dailyawardItem.ui";
    static constexpr const char* ATLAS_PNG = "dailyaward/dailyaward.png";
    static constexpr const char* ATLAS_XML = "dailyaward/dailyaward.xml";
    static constexpr const char* ATLAS = "dailyaward";
    static constexpr int32_t STYLE = 1;
    static constexpr int32_t WIDTH = 960, HEIGHT = 640;
    // The newcomer guide's panel-closed trigger.
    static constexpr const char* PANEL_CLOSE = "PanelClose";

    DailyAwardView();
    ~DailyAwardView() override;
    std::string className() const override { return "DailyAwardView"; }

    void setIsPop(bool flag) override;
    void getDaySucess(int32_t day);
    void updateList();
    void dispose() override;

    DailyAwardList* awardList() const { return _awardList.get(); }

protected:
    void onInitView() override;

private:
    void itemTemplateLoaded();

    std::shared_ptr<DailyAwardList> _awardList;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::LoginAward::view
