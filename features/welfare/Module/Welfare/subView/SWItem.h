#pragma once
// One goal-reward row: the goal's award (an item, a hero, or diamonds, wood
// or gold), its texts and the claim button, white and touchable while the
// award can be taken, grey before, hidden with the taken mark after.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Welfare::vo {
struct WelfareCfg;
}

namespace Module::Welfare::subView {

class SWItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_jl_list.ui";
    static constexpr int32_t FIXED_GRADE = 5;
    static constexpr int32_t FRAME_GRADE = 4;
    static constexpr uint32_t ACTIVE_COLOR = 0xFFFFFF;
    static constexpr uint32_t WAITING_COLOR = 0x999999;

    explicit SWItem(std::shared_ptr<vo::WelfareCfg> row);
    std::string className() const override { return "SWItem"; }

    // The icon path and grade of a row's award; an empty path for a kind without icon.
    struct Look {
        std::string icon;
        int32_t grade = 0;
    };
    static Look lookOf(const vo::WelfareCfg& row);

    void setInfo(std::shared_ptr<vo::WelfareCfg> row);
    const std::shared_ptr<vo::WelfareCfg>& vo() const { return _vo; }
    // The claim button (a tap that ended a list drag claims nothing).
    void onTouchHandler();

protected:
    void onInitView() override;

private:
    std::shared_ptr<vo::WelfareCfg> _vo;
};

}  // namespace Module::Welfare::subView
