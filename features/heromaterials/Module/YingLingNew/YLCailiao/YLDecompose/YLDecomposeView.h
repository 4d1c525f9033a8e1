/*
 * Ties a filtered hero list, a count label and a select-all button to one shared pick list. The
 * page itself stores only the select-all mode and the handles of its confirmations; the filter
 * number sits in YLFilterPage and the picks in YLCailiaoMgr. Every route that changes the picks or
 * the filter ends in updateList.
 */
#pragma once
// The decomposition page (content key 51): every owned hero narrowed by four
// filters; the player picks heroes one by one or with select-all and breaks
// them down (1523). The picks are shared with the hero bag's tab.
#include <cstdint>
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLFilterPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLCailiao::YLDecompose {

class YLDecomposeView : public YLFilterPage {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    static constexpr int32_t KEY = 51;
    static constexpr const char* LAYOUT = "yingling/yingling_cailiao_2.ui";
    static constexpr double LIST_X = 26, LIST_Y = 75;
    // These four are language table ids, not display text.
    static constexpr int32_t TEXT_FILTER_BUILT = 87;
    static constexpr int32_t TEXT_FILTER_PICKED = 88;
    static constexpr int32_t TEXT_FILTER_BUTTON = 1580;
    static constexpr int32_t TEXT_LOCKED = 1680;
    // Buttons "_btn1" to "_btn4" on the filter panel.
    static constexpr int32_t FILTERS = 4;
    static constexpr const char* COUNT_HEAD = "当前选中:";
    static constexpr const char* COUNT_TAIL = "人";

    YLDecomposeView();
    std::string className() const override { return "YLDecomposeView"; }

    void updateList() override;
    // Toggles one hero; null, non-decomposable and locked heroes leave the picks unchanged.
    void clickCard(const Merc& merc);
    void selectAll();
    // Replaces the whole pick list, so single picks are lost in both directions.
    void setSelectType(bool on);
    void decompose();
    bool selectAllOn() const { return _selectAll; }
    ::common::uiComponents::Scale9Button* selectButton() const { return _selectBtn; }
    engine::text::TextField* countText() const { return _selectNum; }

    void onActive() override;
    void dispose() override;

protected:
    void onInitView() override;
    void listen(runtime::Subscriptions& bus) override;

private:
    // Both controls stay null until onInitView has run, and also when the layout has no such name.
    engine::text::TextField* _selectNum = nullptr;
    ::common::uiComponents::Scale9Button* _selectBtn = nullptr;
    // Survives deactivation; onActive reapplies it.
    bool _selectAll = false;
    // Kept apart from mTouches so that confirmations can be dropped on their own.
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::YingLingNew::YLCailiao::YLDecompose
