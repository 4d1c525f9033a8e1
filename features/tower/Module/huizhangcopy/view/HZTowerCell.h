#pragma once
// One half of the emblem tower page's floor column: up to five floor icons
// (the current floor lit) joined by dots. Cell 0 holds the first half of the
// big level's floors, cell 1 the second.
#include <array>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/cycle/CyclePanelCell.h"

namespace Module::huizhangcopy::view {

class HZTowerCell : public ::common::uiComponents::cycle::CyclePanelCell {
public:
    static constexpr const char* LAYOUT = "copy/copy_tower.ui";
    static constexpr const char* FLOOR_CURRENT = "copyemblem_icon_bz02";
    static constexpr const char* FLOOR_OTHER = "copyemblem_icon_bz01";
    static constexpr const char* DOT = "copy_dot";
    static constexpr int32_t FLOORS = 5;
    static constexpr int32_t DOTS = 8;

    HZTowerCell();
    std::string className() const override { return "HZTowerCell"; }
    void updateView();
    void towerChange();
    void removeEvent() override;
    // The picture name each floor icon was given (for checks).
    const std::array<std::string, FLOORS>& iconNames() const { return mIconNames; }

protected:
    void onInitView() override;

private:
    std::array<std::string, FLOORS> mIconNames;
    runtime::Subscriptions mModel;
};

}  // namespace Module::huizhangcopy::view
