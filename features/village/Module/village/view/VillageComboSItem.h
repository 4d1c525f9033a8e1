#pragma once
// A row of the combo catalogue's second list: one level of the chosen combo,
// the buildings it needs and its bonus, on a highlighted ground while that
// level is in force.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
struct VillageBuildComboVo;
}

namespace Module::village::view {

class VillageComboSItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Combo = std::shared_ptr<vo::VillageBuildComboVo>;
    static constexpr const char* LAYOUT = "village/village_combo_listsmall.ui";
    static constexpr const char* IN_FORCE = "Canvas109";
    static constexpr const char* NOT_IN_FORCE = "Canvas9";

    explicit VillageComboSItem(Combo vo = nullptr);
    std::string className() const override { return "VillageComboSItem"; }

    void setInfo(const Combo& vo);
    void choose(engine::events::TouchEvent* event);
    const Combo& vo() const { return _vo; }

protected:
    void onInitView() override;

private:
    Combo _vo;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _value = nullptr;
    ::common::uiComponents::Canvas* _bg = nullptr;
};

}  // namespace Module::village::view
