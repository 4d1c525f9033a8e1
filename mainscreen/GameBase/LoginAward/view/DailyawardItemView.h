#pragma once
// One day of the daily award window, built from the class template
// "welfare_qd_list": the day's caption, up to three goods with icon, count and
// name, and the claim state (claimed mark, claim button, or a grey button for
// a day still ahead). Redrawing changes the state only.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/LoginAward/model/DWItemVo.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class Event;
}

namespace GameBase::LoginAward::view {

class DailyawardItemView : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* TEMPLATE = "welfare_qd_list";
    static constexpr const char* SLOT = "_B_item_";
    static constexpr int32_t SLOTS = 3;
    static constexpr int32_t TEXT_DAY_BEFORE = 1099, TEXT_DAY_AFTER = 1100;
    static constexpr uint32_t ENABLED_COLOR = 0xFFFFFF, WAITING_COLOR = 0x999999;

    explicit DailyawardItemView(const model::DWItemVo& record);
    ~DailyawardItemView() override;
    void dispose() override;
    std::string className() const override { return "DailyawardItemView"; }

    void update(const model::DWItemVo& record);
    DisplayObjectContainer* getItem(const std::string& name) const;
    const model::DWItemVo& data() const { return _data; }

private:
    void slotTouched(engine::events::Event* event);

    model::DWItemVo _data;
    runtime::Subscriptions mSlotTouches;
};

}  // namespace GameBase::LoginAward::view
